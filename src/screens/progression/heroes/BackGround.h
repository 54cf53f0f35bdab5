#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "model/state/Records.h"
#include "ui/MessageManager.h"

class Image;
class PropItem;
class Text;

/// The upper half of the hero page and the equipment page: a hero, its figures and the six equipment slots.
/// It may be filled before or after its own start.
class BackGround : public Component, public IMessageHandler {
 public:
  static void Describe(Schema<BackGround>& s);

  /// Shows the hero on duty and what it wears; with `isCreate` its model is made anew as well.
  void Init(bool isCreate);
  /// Shows any hero, owned or not, with the weapon that it would hold. The other slots stay as they are.
  void UpdateShow(const std::string& roleId);
  void CreateModel(const std::string& roleID);
  /// Pops in the slots of these numbers (`EquipmentType` values).
  void TweenEquipend(const std::vector<int>& data);
  /// Opens the information on a piece.
  void EventClick(int64_t equipment);
  /// Opens the attribute sheet of the hero shown.
  void ButtonClick();

  void OnCreate() override;
  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  /// `Init` after a change of equipment, which leaves the hero that the page has selected on show.
  void Refresh(bool isCreate);
  void ShowHero(RoleInfoPtr hero);
  void ShowSlot(int index);
  void ShowWeapon(int64_t uid);
  void PopIn(int index);

  Ref<Text> mRoleName;
  Ref<Text> mRoleLevel;
  Ref<Image> mRoleWaponeType;
  Ref<Text> mCombatEffectiveness;
  Ref<Node> mRoleParent;
  Ref<Node> mRecasting;
  // One entry for each slot, in the order of `EquipmentType`.
  std::vector<Ref<Node>> mEquippedParent;
  std::vector<Ref<PropItem>> mObject;
  std::vector<Ref<Node>> mRedDots;
  /// Each text's parent is its badge.
  std::vector<Ref<Text>> mEquipmentLevel;
  /// The scales that the layout gave to the slots.
  std::vector<Vec3> mParentList;

  RoleInfoPtr mRoleInfo;
  int64_t mCurWeaponUID = 0;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "ui/BaseDialog.h"

class BackGround;
class Group;
class Image;
class RadarChart;
class RoleUIAttribute;
class RoleUIItem;
class RoleUITalent;

/// The page of the hero tab: a card for every hero, and all about the selected one.
class CharacterDialog : public BaseDialog {
 public:
  static void Describe(Schema<CharacterDialog>& s);

  /// The order of the cards: ready to unlock, on duty, owned, locked; within each by rising quality.
  static std::vector<std::string> CardOrder();

  void ButtonClick(const std::string& name);
  void OnStart() override;

 private:
  void InitRoleUI();
  void InitRoleAttribute();
  void InitRoleList();
  void InstantiateRoleUIItem(const std::string& id);
  void FadeIn();
  void UpdateRed();
  /// Selects a hero; its card lights itself up afterwards.
  void ChangeRoleCallBack(const std::string& id);
  void HideOtherWarRole(const std::string& roleID);
  void PutOnDuty();
  /// For the tutorial, which comes here when a hero is ready to unlock.
  void UnlockFirstCard();

  Ref<BackGround> mBackGround;
  Ref<Image> mMartialImg;
  Ref<RoleUIAttribute> mAttributeObjs;
  Ref<RoleUITalent> mTalentsObj;
  Ref<RoleUIItem> mRoleItemObj;
  Ref<Node> mRoleParent;
  Ref<Node> mSwitchObj;
  Ref<RadarChart> radarChart;
  Ref<Group> mAnimRoot1;
  Ref<Group> mAnimRoot2;

  std::string mCurrentRoleId;
  OrderedMap<std::string, Ref<RoleUIItem>> mRoleDic;
};

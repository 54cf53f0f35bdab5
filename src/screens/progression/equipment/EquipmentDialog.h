#pragma once

#include <string>
#include <vector>

#include "screens/progression/equipment/Pieces.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class BackGround;
class Group;
class PropItem;

/// The equipment tab: the hero on duty above a bag of spare pieces and strengthening materials.
class EquipmentDialog : public BaseDialog, public IMessageHandler {
 public:
  /// The spare pieces as the bag lists them.
  struct Bag {
    /// By slot, then by score.
    PieceList wearable;
    /// Weapons that the hero on duty cannot hold, by score.
    PieceList otherWeapons;
  };

  static void Describe(Schema<EquipmentDialog>& s);
  static Bag EquipmentSort();

  void OnStart() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  void Init();
  void UpdateInterface();
  void AddPiece(int64_t uid, bool isGreyed);
  void AddMaterials();
  void EventClick(PropItem& cell);
  void ButtonClick(const std::string& name);
  void QuickEquip();

  Ref<Group> mAnimRoot;
  Ref<BackGround> mBackGroundScript;
  /// The cell of pieces and materials alike.
  Ref<PropItem> mEquipment;
  Ref<Node> mEquipmentParent;
  Ref<Node> mObjParent;
  Ref<Node> mNoEquipment;
  Ref<Node> mNoProp;
};

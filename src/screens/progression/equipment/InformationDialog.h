#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "model/state/Records.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Image;
class PropItem;
class SuitPanel;
class Text;
struct Static_Equip_t;

/// The details of one piece of equipment, in one of two forms:
/// - "PropInformation" (a `GoodsInfoPtr`) describes a piece on offer, without any action;
/// - "EquipmentInformation" (an `EquipmentInfoPtr`) is an owned piece, to be worn, strengthened or recast. With
///   "EquipmentInformationIsMask" false it is a weapon that the hero on duty cannot hold.
class InformationDialog : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<InformationDialog>& s);

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  void Load();
  void Init(const GoodsInfoPtr& info);
  void Init(bool canWear);
  void HeadInit(const EquipmentInfo& piece, const Static_Equip_t& row);
  void BodyInit(const EquipmentInfo& piece, const Static_Equip_t& row);
  void SuitInit(const EquipmentInfo& piece, const Static_Equip_t& row);
  void ShowAffixPlaceholders(int quality);
  void ShowAffixLine(int index, std::string text, int quality);
  void EndInit();
  void ShowStrengthenCost(const EquipmentSlotInfo& slot);
  void InitRecasting();

  void ButtonClick(const std::string& name);
  void Strengthen();
  void Wear();
  void RecastingBtnClick();

  Ref<Node> Head;
  Ref<PropItem> mPropItem;
  /// The name of the slot.
  Ref<Image> mEquipment;
  Ref<Text> mEquipmentTroughLevel;
  Ref<Text> mPropItemName;
  Ref<Text> mPropAttributeText;
  Ref<Image> mPropAttributeImage;
  Ref<Text> mPropAttributeNumText;
  /// Marks a recast piece.
  Ref<Node> mRemaionImage;

  Ref<Node> Body;
  Ref<Text> mPropScore;
  Ref<Text> mEquipmentDes;
  /// The affix lines: each text lies in its frame.
  std::vector<Ref<Text>> mEntry;
  std::vector<Ref<Image>> mCiTiaoImage;
  Ref<SuitPanel> Suit;

  Ref<Node> End;
  Ref<Node> mCostArea;
  Ref<Text> mStrengthenGold;
  Ref<Text> mNeedPropNum;
  Ref<Image> mPropImage;
  Ref<Node> mStrengthenButton;
  Ref<Node> mMaxLevelText;
  Ref<Node> mReplaceButton;
  Ref<Image> mReplaceButtonImage;
  /// "Replace" and "wear".
  std::vector<SpritePtr> mReplaceButtonSprite;
  Ref<Node> mNotWearText;

  Ref<Node> mAllRecastingObjs;
  Ref<Node> mAttributeObj;
  Ref<Text> mAttributeTxt;
  Ref<Text> mRemainTxt;
  Ref<Text> mCastHummerTxt;

  /// Null for a piece on offer.
  EquipmentInfoPtr mEquipmentInfo;
};

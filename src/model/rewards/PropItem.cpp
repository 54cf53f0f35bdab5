/*
 * Fills one cell with a material, an owned piece or an empty hero slot, and passes taps on to the
 * screen. Materials come in as goods entries and report their id, while owned pieces are looked up
 * by UID through ShowPiece and report that UID. The Init methods choose the frame and the stars to
 * suit each case.
 */
#include "model/rewards/PropItem.h"

#include "data/rules/TextRules.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/Stars.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/EngineHelper.h"

namespace {

// Searches the slots for the piece, since the answer is kept there; None means that it is not
// worn.
EquipmentType SlotWearing(int64_t uid) {
  for (const auto& [type, slot] : UserModel::Instance->mEquipmentSlotInfos) {
    if (slot->equipmentUID == uid) return type;
  }
  return EquipmentType::None;
}

}  // namespace

void PropItem::Describe(Schema<PropItem>& s) {
  s.Field("mHighLight", &PropItem::mHighLight);
  s.Field("mPropIcon", &PropItem::mPropIcon);
  s.Field("mPropLevel", &PropItem::mPropLevel);
  s.Field("mPropBg", &PropItem::mPropBg);
  s.Field("mMaskAndClick", &PropItem::mMaskAndClick);
  s.Field("mPropNum", &PropItem::mPropNum);
  s.Field("mStars", &PropItem::mStars);
  s.Field("mRedDot", &PropItem::mRedDot);
  s.Action("ButtonClick", &PropItem::ButtonClick);
}

void PropItem::Init(const GoodsInfoPtr& info, PropAction callBack) {
  mID = info->ID;
  mPropCallback = std::move(callBack);
  const bool isPiece = info->type == GoodsType::Equip;
  // Whatever is not equipment is looked up as a prop, so other kinds of goods find no picture of
  // their own here.
  EngineHelper::UpdateSprite(GoodsLook::Of(isPiece ? GoodsType::Equip : GoodsType::Props, mID).icon, mPropIcon);
  ShowQualityFrame(info->quality, mPropBg);
  mStars->SetStars(isPiece ? info->level : 0);
  mPropNum->SetActive(!isPiece && info->count != 0);
  mPropNum->text = GameFunction::GetScienceNumberByNormalFront(info->count);
  // Hides the parent node of the level text, so the text set next stays unseen until
  // ShowLevel(true).
  ShowLevel(false);
  ShowLevelText(info->level);
}

void PropItem::Init(int64_t uid, PieceAction callBack, bool isShow) {
  if (!ShowPiece(uid, std::move(callBack))) return;
  const EquipmentType slot = isShow ? SlotWearing(uid) : EquipmentType::None;
  // Unworn pieces, and calls without isShow, end here with the ordinary frame.
  if (slot == EquipmentType::None) return ShowQualityFrame(mEquipmentInfo->quality, mPropBg);
  ShowWornFrame(mEquipmentInfo->quality);
  if (slot != EquipmentType::Weapon) mStars->SetStarsStatic(mEquipmentInfo->level);
}

void PropItem::InitCharacter(int64_t uid, PieceAction callBack) {
  if (ShowPiece(uid, std::move(callBack))) return ShowWornFrame(mEquipmentInfo->quality);
  // Drops the action of a piece shown here before, so that tapping the empty slot does not report
  // it.
  mCallBack = nullptr;
  mStars->CloseStars();
  ShowWornFrame(1);
  EngineHelper::UpdateSprite("UI/EquipUI/kongcao_wuqi", mPropIcon);
}

bool PropItem::ShowPiece(int64_t uid, PieceAction callBack) {
  mEquipmentInfo = UserModel::Instance->mEquipmentInfos.Get(uid);
  // Leaves before the picture, stars and action change, so the caller decides how a missing piece
  // looks. mEquipmentInfo is null by then.
  if (!mEquipmentInfo) return false;
  mPropID = uid;
  mID = mEquipmentInfo->ID;
  mCallBack = std::move(callBack);
  EngineHelper::UpdateSprite(GoodsLook::Of(GoodsType::Equip, mID).icon, mPropIcon);
  mStars->SetStars(mEquipmentInfo->level);
  ShowLevelText(mEquipmentInfo->level);
  return true;
}

void PropItem::ShowWornFrame(int quality) {
  EngineHelper::UpdateSprite("Common/QualityUI/daoju_icon_bar" + std::to_string(quality), mPropBg);
  // Gives the background the size of its new sprite, which the ordinary frame does not do.
  mPropBg->SetNativeSize();
}

// A stored level of 3 is shown as 15.
void PropItem::ShowLevelText(int level) { mPropLevel->text = std::to_string(level * kShownPerLevel); }

void PropItem::ShowLevel(bool show) { mPropLevel->GetNode()->Parent()->SetActive(show); }

void PropItem::ButtonClick() {
  PlayClickSound();
  // Copies, because the screen may fill this cell anew from inside the callback.
  if (const PieceAction callBack = mCallBack) callBack(mPropID);
  if (const PropAction callBack = mPropCallback) callBack(std::string(mID));
}

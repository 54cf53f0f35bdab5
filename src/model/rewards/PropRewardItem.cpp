/*
 * Shows one reward in a cell and opens its details on a tap. The Init methods take goods, a talent
 * or a choice, and most of them keep a shared goods entry that they also adjust: time props turn
 * into gold or drawings, and missing quality is filled in from the tables. A hero already unlocked
 * first shows its card and, after an animation, becomes fragments. Nothing is granted here; the
 * changes concern only what is displayed.
 */
#include "model/rewards/PropRewardItem.h"

#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/IdleWorth.h"
#include "data/rules/TextRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/motion/Skeleton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/Stars.h"
#include "model/state/BattleData.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

// The number shown once the card of an unlocked hero has turned into fragments.
constexpr int kFragmentsOfOwnedHero = 50;
constexpr float kBurstDelay = 0.2f;
constexpr float kHalfTurnTime = 2;

int64_t TotalCount(const GoodsList& goods) {
  int64_t total = 0;
  // Null entries count as 0, so a missing amount of idle gold, wrapped in a list, gives a total of
  // 0.
  for (const GoodsInfoPtr& entry : goods) total += entry ? entry->count : 0;
  return total;
}

/// A prop that stands for minutes of idle income becomes the gold or drawings that it is worth now.
void ConvertTimeProp(GoodsInfo& info, bool withCount) {
  const Static_Prop_t* row = info.type == GoodsType::Props ? StaticProp::GetProps(info.ID) : nullptr;
  if (!row) return;
  const auto kind = static_cast<PropType>(row->Type);
  const bool isGold = kind == PropType::TimeGold || kind == PropType::DropChapterGold;
  if (!isGold && kind != PropType::TimeDraw && kind != PropType::DropChapterDraw) return;
  // Replaces the id in the entry itself, so the icon, the frame and a later tap all use gold or
  // drawings. Drawings of several kinds end up as one generic entry: 3 and 4 make 7.
  info.ID = isGold ? Constant::Gold_ID : Constant::Drawing_ID;
  if (withCount) info.count = TotalCount(isGold ? GoodsList{IdleWorth::Gold(*row)} : IdleWorth::Drawings(*row));
}

}  // namespace

void PropRewardItem::Describe(Schema<PropRewardItem>& s) {
  s.Field("mContentIcon", &PropRewardItem::mContentIcon);
  s.Field("mBgIcon", &PropRewardItem::mBgIcon);
  s.Field("mCountTxt", &PropRewardItem::mCountTxt);
  s.Field("mNewObj", &PropRewardItem::mNewObj);
  // May be absent, which is why Init tests mLightObj before it starts the hero light.
  s.Optional("mLightObj", &PropRewardItem::mLightObj);
  s.Optional("mLightSpin", &PropRewardItem::mLightSpin);
  s.Field("stars", &PropRewardItem::stars);
  s.Field("mChooseObj", &PropRewardItem::mChooseObj);
  s.Field("mChooseImgObj", &PropRewardItem::mChooseImgObj);
  s.Field("IsClick", &PropRewardItem::IsClick);
  s.Action("ButtonShowDetailClick", &PropRewardItem::ButtonShowDetailClick);
}

void PropRewardItem::Init(const GoodsInfoPtr& info, bool isCommonPanel) {
  // A null entry becomes a blank one, so the code below can rely on an object. A given entry is
  // shared with the caller, who sees the id, count, quality and level written here.
  mCurrentGoodInfo = info ? info : std::make_shared<GoodsInfo>();
  GoodsInfo& goods = *mCurrentGoodInfo;
  // Comes before the icon is chosen, because it may change the id that the icon depends on.
  ConvertTimeProp(goods, true);
  ShowIconAndFrame(goods);
  mCountTxt->SetActive(goods.type != GoodsType::Equip && goods.type != GoodsType::Role);
  stars->SetActive(goods.type == GoodsType::Equip);
  mNewObj->SetActive(goods.type == GoodsType::Treasure && goods.isNew);
  switch (goods.type) {
    case GoodsType::Props: UpdateShowUI(goods.count); break;
    case GoodsType::Equip:
      // Stars start at 1, and the raised level is written back to the entry.
      goods.level = std::max(goods.level, 1);
      stars->SetStars(goods.level);
      break;
    case GoodsType::Role:
      if (isCommonPanel && mLightObj) ShowHeroLight();
      break;
    case GoodsType::Treasure: mCountTxt->text.clear(); break;
    default: mCountTxt->text = "+10";
  }
}

void PropRewardItem::InitMsg(const GoodsInfoPtr& info) {
  // Init switches the count and the stars on by type, so hiding them has to come afterwards.
  Init(info);
  HideCount();
  HideLvObj();
}

void PropRewardItem::InitDes(const GoodsInfoPtr& info, bool isClick) {
  IsClick = isClick;
  mCurrentGoodInfo = info;
  HideCount();
  HideLvObj();
  // The count is hidden in this view, so its worth is not worked out. The entry must not be null.
  ConvertTimeProp(*info, false);
  ShowIconAndFrame(*info);
}

void PropRewardItem::Init(const std::string& ID) { InitDes(MakeGoods(GoodsType::Props, ID, 0), false); }

void PropRewardItem::InitMartial(const std::string& id) {
  const auto* talent = StaticChapterAbility::GetChapterAbility(id);
  if (!talent) return Log::Error("there is no talent {}", id);
  // A stored talent id takes precedence over a choice or goods when the cell is tapped.
  mMartialId = id;
  HideCount();
  ShowQualityFrame(talent->Quality, mBgIcon);
  EngineHelper::UpdateSprite("Common/Skill/" + talent->Icon, mContentIcon);
}

void PropRewardItem::InitCatPray(const std::string& id, bool isFirst, ChooseAction returnIDAction) {
  InitDes(MakeGoods(GoodsType::Props, id, 0), true);
  mChooseObj->SetActive(true);
  // Marks the choice that is selected at the start. A tap later sets only this cell's own mark, so
  // clearing the others with HideShowChooseImg is up to the caller.
  mChooseImgObj->SetActive(isFirst);
  mPrayId = id;
  mReturnChooseIDAction = std::move(returnIDAction);
}

void PropRewardItem::ShowCount() { mCountTxt->SetActive(true); }
void PropRewardItem::ShowLv() { stars->SetActive(true); }
void PropRewardItem::HideCount() { mCountTxt->SetActive(false); }
void PropRewardItem::HideLvObj() { stars->SetActive(false); }
void PropRewardItem::HideShowChooseImg() { mChooseImgObj->SetActive(false); }
void PropRewardItem::UpdateShowUI(int64_t count) {
  mCountTxt->text = GameFunction::GetScienceNumberByNormalFront(count);
}

void PropRewardItem::ShowIconAndFrame(GoodsInfo& info) {
  const GoodsLook look = GoodsLook::Of(info.type, info.ID);
  // An unknown item leaves the picture and frame as they are.
  if (look.icon.empty()) return;
  // A quality already set wins over the table: 0 with 4 in the table becomes 4, but 5 stays 5.
  if (info.quality == 0) info.quality = look.quality;
  ShowQualityFrame(info.quality, mBgIcon);
  EngineHelper::UpdateSprite(look.icon, mContentIcon);
}

void PropRewardItem::ShowHeroLight() {
  mLightObj->SetActive(true);
  // Ends the turning left from an earlier use of the cell, or two endless tweens would rotate the
  // light together.
  mLightTweener.Kill();
  mLightTweener = Tweens::RotateBy(mLightObj, -180, kHalfTurnTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  // A hero still locked keeps its card and the turning light; only an unlocked one goes on to the
  // burst.
  if (!GameFunction::RoleIsUnlocked(mCurrentGoodInfo->ID)) return;
  Delay(kBurstDelay, [this] {
    mLightSpin->SetActive(true);
    // Played once and not looped, so that its completion can start the change into fragments.
    mLightSpin->SetAnimation(0, "animation", false);
    mLightSpin->completed.Listen(this, [this](const std::string&) { TurnIntoFragments(); });
  });
}

void PropRewardItem::TurnIntoFragments() {
  // Removed first, so that this listener does not run again when the animation is played anew.
  mLightSpin->completed.Forget(this);
  mLightSpin->SetActive(false);
  const auto* role = StaticRole::GetRole(mCurrentGoodInfo->ID);
  if (!role) return;
  // As the type is now Props, the Init below does not reach the hero light again. The quality is
  // left alone, so a nonzero one keeps the hero's frame around the fragments.
  mCurrentGoodInfo->type = GoodsType::Props;
  mCurrentGoodInfo->ID = role->Fragment;
  mCurrentGoodInfo->count = kFragmentsOfOwnedHero;
  // Passes a copy of the pointer, because Init assigns to the very member it would otherwise refer
  // to.
  Init(GoodsInfoPtr(mCurrentGoodInfo));
}

void PropRewardItem::ButtonShowDetailClick() {
  if (!IsClick) return;
  if (!mMartialId.empty()) {
    const auto talent = std::make_shared<BattleTalentData>();
    talent->Init(mMartialId);
    DialogManager::Instance->CreateDialog(Constant::TalentDetailDialog, {{"Data", talent}});
  } else if (!mPrayId.empty()) {
    mChooseImgObj->SetActive(true);
    if (mReturnChooseIDAction) mReturnChooseIDAction(mPrayId);
  } else if (!mCurrentGoodInfo->ID.empty()) {
    OpenDetail(mCurrentGoodInfo);
  }
}

void PropRewardItem::OpenDetail(const GoodsInfoPtr& info) {
  if (info->type == GoodsType::None) {
    Log::Error("未进行赋值的空类型");
  } else if (info->type == GoodsType::Equip) {
    // Equipment has its own dialog, so it must be tested before the range check below would catch
    // it.
    DialogManager::Instance->CreateDialog(Constant::InformationDialog, {{"PropInformation", info}});
  } else if (info->type <= GoodsType::Treasure) {
    DialogManager::Instance->CreateDialog(Constant::PropDetailMsgDialog, {{"goodInfo", info}});
  }
}

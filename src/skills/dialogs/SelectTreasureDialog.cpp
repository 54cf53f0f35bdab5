/*
 * Runs the treasure shop, from painting the offers to buying, restocking and showing a mix. Money,
 * offers and the hero's treasures live in the battle: a purchase or a restock changes them there,
 * saves the battle and then calls RefreshTreasure, which deals the offers out to the cards again.
 * The cards find the shop through their parent when they need a repaint or the coin dialog. A mix
 * takes another path: OnUpdate looks for a flag on the hero and starts PlayMix when it is set.
 */
#include "skills/dialogs/SelectTreasureDialog.h"

#include <cmath>

#include "battle/flow/CurrentBattle.h"
#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/rules/AdvertRules.h"
#include "data/tables/ChapterTables.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "skills/build/GuideOffers.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/BuildLooks.h"
#include "skills/dialogs/SelectTalentDialog.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

/// A discount is named by the tenths of the price that are left.
constexpr float kTenths = 10;

// Distance of the ingredients from the middle at the start, one on each side. The three times
// below follow one another, so a whole mix takes 1 + 1 + 2 = 4 seconds.
constexpr float kIngredientOffset = 300;
constexpr float kMeetTime = 1;
constexpr float kBrewTime = 1;
constexpr float kResultTime = 2;

/// Shows the ingredient at `x` and sends it to the middle.
void SendToMiddle(TreasureItem& slot, const char* id, float x) {
  slot.Init(MakeTreasure(id));
  slot.SetActive(true);
  slot.GetNode()->SetAnchoredPosition({x, 0});
  // InBack first draws the ingredient a little further out, then pulls it in. The move lasts
  // kMeetTime, the same time that PlayMix waits before it hides both.
  Tweens::AnchoredMoveX(slot.GetNode(), 0, kMeetTime).SetEase(Ease::InBack);
}

}  // namespace

void SelectTreasureItem::Describe(Schema<SelectTreasureItem>& s) {
  s.Base<TreasureFace>();
  s.Field("mLockObject", &SelectTreasureItem::mLockObject);
  s.Field("mTreasureObject", &SelectTreasureItem::mTreasureObject);
  s.Field("mSoldObject", &SelectTreasureItem::mSoldObject);
  s.Field("mDiscountObject", &SelectTreasureItem::mDiscountObject);
  s.Field("mCanLevelUpObject", &SelectTreasureItem::mCanLevelUpObject);
  s.Field("mTextDescribe", &SelectTreasureItem::mTextDescribe);
  s.Field("mTextPrice", &SelectTreasureItem::mTextPrice);
  s.Field("mTextDiscount", &SelectTreasureItem::mTextDiscount);
  s.Action("OnClick", &SelectTreasureItem::OnClick);
}

void SelectTreasureItem::Init(BattleTreasurePtr offer) {
  mBattleTreasureData = offer;
  mLockObject->SetActive(!offer);
  mTreasureObject->SetActive(offer != nullptr);
  mSoldObject->SetActive(offer && offer->mIsAlreadySell);
  // A locked card stops here and keeps its old texts, since the fields below can only be filled
  // from an offer.
  if (!offer) return;
  Show(*offer);
  mTextDescribe->text = GetDesByLevel(*offer, offer->mCurTreasureLevel);
  BuildLooks::ShowPrice(mTextPrice, offer->GetCostMoney());
  mDiscountObject->SetActive(offer->mIsDiscount);
  // Rounded up to a whole tenth: 0.75 of the price left gives 7.5 and shows as 8.
  mTextDiscount->text = std::to_string(ToInt(std::ceil(offer->mDiscountNum * kTenths)));
  mCanLevelUpObject->SetActive(!offer->mIsAlreadySell && Hero().CanLevelUpTreasure(*offer));
}

void SelectTreasureItem::OnClick(const std::string& name) {
  if (!mBattleTreasureData) return;
  PlayClickSound();
  if (name == "SelectTreasure") {
    Buy();
  } else if (name == "Detail") {
    DialogManager::Instance->CreateDialog(
        Constant::TreasureDetailDialog,
        {{"Data", mBattleTreasureData}, {"Dialog", GetComponentInParent<SelectTreasureDialog>()}, {"Buy", true}});
  }
}

// Checks come before any change, so a sold offer, a full set of slots or too little money leaves
// the battle as it was. The local pointer stays on this offer even though RefreshTreasure, at the
// end, calls Init on this very card and sets its member anew.
void SelectTreasureItem::Buy() {
  const BattleTreasurePtr offer = mBattleTreasureData;
  if (offer->mIsAlreadySell) return;
  SelectTreasureDialog& shop = *GetComponentInParent<SelectTreasureDialog>();
  const BuyTreasureResult result = Battle().CanBuyTreasure(*offer);
  if (result == BuyTreasureResult::NO_POS) return DialogManager::Instance->ShowTip("槽位已满！");
  if (result == BuyTreasureResult::NO_MONEY) return shop.OpenCoinDialog();
  // Reported before the purchase, so that the level is read as it stood on the offer.
  DataAnalyticsManager::Instance->BuyTreasure(offer->mTreasureId, offer->mCurTreasureLevel, Battle().mCurWave);
  Battle().BuyTreasure(offer);
  Battle().SaveBattleInfo();
  shop.RefreshTreasure();
}

void SelectTreasureDialog::Describe(Schema<SelectTreasureDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mTreasureList", &SelectTreasureDialog::mTreasureList);
  s.Field("mCurTreasureList", &SelectTreasureDialog::mCurTreasureList);
  s.Field("mTextTreasureMoney", &SelectTreasureDialog::mTextTreasureMoney);
  s.Field("mTextRefreshPrice", &SelectTreasureDialog::mTextRefreshPrice);
  s.Field("mComposeObject", &SelectTreasureDialog::mComposeObject);
  s.Field("mComposeItem1", &SelectTreasureDialog::mComposeItem1);
  s.Field("mComposeItem2", &SelectTreasureDialog::mComposeItem2);
  s.Field("mComposeResultItem", &SelectTreasureDialog::mComposeResultItem);
  s.Field("mTextComposeResult", &SelectTreasureDialog::mTextComposeResult);
  s.Field("mComposeEffectObject", &SelectTreasureDialog::mComposeEffectObject);
  s.Field("mComposeBurst", &SelectTreasureDialog::mComposeBurst);
  s.Action("OnClick", &SelectTreasureDialog::OnClick);
  s.Action("StartGuideEvent", &SelectTreasureDialog::StartGuideEvent);
}

void SelectTreasureDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  const auto& hero = Battle().mPlayerData;
  // The exchange clears the flag as it reads it, so one mix starts one animation and not a new one
  // at each update.
  if (!hero || !std::exchange(hero->mIsMixTreasure, false)) return;
  StopAllRoutines();
  // Mix types count from 1 and the table from 0: type 1 plays entry 0. A type of 0 would read
  // before the table. A mix that is still playing is stopped first, and PlayMix sets its objects
  // back to their starting state.
  StartRoutine(PlayMix(kTreasureMixes[hero->mMixTreasureType - 1]));
}

void SelectTreasureDialog::RefreshTreasure() {
  mTextTreasureMoney->text = std::to_string(Battle().mTreasureMoney);
  BuildLooks::ShowPrice(mTextRefreshPrice, Battle().GetRefreshTreasureNeedMoney());
  const BattleTreasureList& offers = Battle().mCanSelectTreasureDataList;
  // Cards beyond the end of the offers get null and show as locked: with 2 offers and 3 cards, the
  // third is locked.
  for (int i = 0; i < Count(mTreasureList); ++i) mTreasureList[i]->Init(i < Count(offers) ? offers[i] : nullptr);
  TreasureItem::ShowOwnedTreasures(mCurTreasureList);
}

void SelectTreasureDialog::OnClick(const std::string& name) {
  PlayClickSound();
  if (name == "Refresh") {
    PayForRefresh();
  } else if (name == "RefreshAd") {
    // The new offers are drawn inside the callback and not at the tap. This way costs no coins and
    // leaves a pending lesson refresh for PayForRefresh.
    GameFunction::ShowRewardAd(DataConstant::Battle_Refresh_Treasure,
                               Guard([this] { Restock(Battle().GetRefreshTreasureList()); }));
  } else if (name == "Close") {
    Leave();
  }
}

void SelectTreasureDialog::StartGuideEvent(const std::string& guideID) {
  if (guideID == "GuideStart") {
    Restock(GuideOffers::GetFirstRefreshGuideTreasureList());
    BuildLooks::DealCards(mTreasureList);
  } else if (guideID == "GuideRefresh") {
    // Nothing changes on screen yet; the next paid refresh uses the flag up and brings the
    // lesson's second list.
    mIsGuideRefresh = true;
  }
}

void SelectTreasureDialog::OpenCoinDialog() {
  DialogManager::Instance->CreateDialog(Constant::AddAncientCoinsDialog, {{"SelectTreasureDialog", this}});
}

// The price is read once, before the money changes, so the sum checked is the sum taken. With too
// little money the coin dialog opens instead, and the lesson flag stays set for the next try.
void SelectTreasureDialog::PayForRefresh() {
  const int price = Battle().GetRefreshTreasureNeedMoney();
  if (Battle().mTreasureMoney < price) return OpenCoinDialog();
  // A refresh is reported through the same call as a purchase, with -1 in place of the treasure's
  // id and level.
  DataAnalyticsManager::Instance->BuyTreasure("-1", -1, Battle().mCurWave);
  Battle().ChangeTreasureMoney(-price);
  const bool isLesson = std::exchange(mIsGuideRefresh, false);
  Restock(isLesson ? GuideOffers::GetSecondRefreshGuideTreasureList() : Battle().GetRefreshTreasureList());
  BuildLooks::DealCards(mTreasureList);
}

void SelectTreasureDialog::Restock(BattleTreasureList offers) {
  // The list is replaced before the save and the repaint, as both come from the battle's state and
  // would otherwise work with the old offers.
  Battle().mCanSelectTreasureDataList = std::move(offers);
  Battle().SaveBattleInfo();
  RefreshTreasure();
}

void SelectTreasureDialog::Leave() {
  if (!GetParameter<bool>("IsOpenByTalent")) {
    Battle().Resume();
  } else if (auto* talentChoice = parameters.GetObject<SelectTalentDialog>("SelectTalentDialog")) {
    // The talent choice stays open beneath the shop and its treasure display may be out of date by
    // now, so it is repainted before the shop closes.
    talentChoice->RefreshTreasurePaint();
  }
  CloseDialog();
  Battle().NotifyGuideNext();
}

// `mix` is a reference, and it is read only before the first wait; a use after a co_await would
// need the entry to outlive the pause. The result is filled in at the start but stays hidden until
// the brewing is over.
Routine SelectTreasureDialog::PlayMix(const TreasureMix& mix) {
  const BattleTreasurePtr result = MakeTreasure(mix.result);
  mComposeObject->SetActive(true);
  mComposeResultItem->Init(result);
  mTextComposeResult->text = result->mTreasureName;
  mComposeResultItem->SetActive(false);
  mComposeEffectObject->SetActive(false);
  mComposeBurst->SetActive(false);
  SendToMiddle(*mComposeItem1, mix.first, -kIngredientOffset);
  SendToMiddle(*mComposeItem2, mix.second, kIngredientOffset);
  co_await Seconds(kMeetTime);

  mComposeItem1->SetActive(false);
  mComposeItem2->SetActive(false);
  mComposeEffectObject->SetActive(true);
  co_await Seconds(kBrewTime);

  mComposeResultItem->SetActive(true);
  mComposeBurst->SetActive(true);
  mComposeBurst->SetAnimation(0, "animation", false);
  co_await Seconds(kResultTime);

  mComposeObject->SetActive(false);
}

/*
 * Sells openings of the mystery box and plays them. Open1 and Open10 check the player's keys and
 * diamonds and meet in OpenPaid, while LookAds reaches the same request through an advert; both
 * ways end in WaitSpin, which plays the animation, lists the goods and refreshes the page. The
 * flag mIsOpen keeps a second paid opening from starting while one plays. For the tutorial, a
 * guided opening also notes whether it brought the hero named in the configuration.
 */
#include "screens/features/shop/MysteryBoxPanel.h"

#include <algorithm>

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RedDots.h"
#include "engine/motion/Skeleton.h"
#include "engine/widgets/Text.h"
#include "model/api/ShopApi.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "screens/features/shop/ShopSupport.h"
#include "ui/AudioManager.h"

namespace {

// The page's own limits, which apply beside the configured ones of the game API.
constexpr int kAdvertOpensPerDay = 5;
constexpr int64_t kDiamondsForOne = 100;
// This and the price of one serve the checks made before a request; the labels take their prices
// from the configuration.
constexpr int64_t kDiamondsForTen = 900;

constexpr int kBulkOpens = 10;
constexpr float kOpeningSeconds = 1.4f;
constexpr float kSharePromptDelay = 1.5f;

int64_t Keys() { return UserModel::Instance->PropCount(Constant::BoxKey_ID); }
int64_t Diamonds() { return UserModel::Instance->PropCount(Constant::Diamond_ID); }
// Can reach zero or less, so callers compare it with zero; the label that prints it is shown only
// while it is positive.
int AdvertOpensLeft() { return kAdvertOpensPerDay - UserModel::Instance->mShopGoodsBoxAdsTimes; }

// A box without a record counts as not opened today.
bool WasOpenedToday() {
  const ShopBoxInfoPtr box = UserModel::Instance->mShopBoxs.Get(ShopBoxType::Goods);
  return box && box->dayOpenTimes > 0;
}

std::string GuideHero() { return StaticConfig::GetDataById("ShopBoxFirstGoods10GetRole"); }

/// A hero among the goods that the player has not unlocked: its fragments came whole.
bool BringsNewHero(const GoodsList& goods, const std::string& heroID) {
  return !GameFunction::RoleIsUnlocked(heroID) && std::ranges::any_of(goods, [&](const GoodsInfoPtr& entry) {
    return entry->type == GoodsType::Role && entry->ID == heroID;
  });
}

/// Each price shares a holder with its icon.
void ShowPrice(Text& label, std::string price, bool isShown) {
  label.text = std::move(price);
  label.GetNode()->Parent()->SetActive(isShown);
}

}  // namespace

void MysteryBoxPanel::Describe(Schema<MysteryBoxPanel>& s) {
  s.Field("mOpenBoxCostDiamond1", &MysteryBoxPanel::mOpenBoxCostDiamond1);
  s.Field("mOpenBoxCostDiamond10", &MysteryBoxPanel::mOpenBoxCostDiamond10);
  s.Field("mOpenBoxCostKey1", &MysteryBoxPanel::mOpenBoxCostKey1);
  s.Field("mOpenBoxCostKey10", &MysteryBoxPanel::mOpenBoxCostKey10);
  s.Field("mAdsCostNum", &MysteryBoxPanel::mAdsCostNum);
  s.Field("mDimondFloorTimes", &MysteryBoxPanel::mDimondFloorTimes);
  s.Field("mGoods1AdsButton", &MysteryBoxPanel::mGoods1AdsButton);
  s.Field("mGoods1Button", &MysteryBoxPanel::mGoods1Button);
  s.Field("mObject", &MysteryBoxPanel::mObject);
  s.Field("mGoodsBoxRed", &MysteryBoxPanel::mGoodsBoxRed);
  s.Field("mOpeningSpin", &MysteryBoxPanel::mOpeningSpin);
}

void MysteryBoxPanel::InitGoodsBox() {
  ShowPrices();
  // The promise goes only when both hold: every hero is unlocked and every hero is at the highest
  // level.
  mObject->SetActive(!(GameFunction::RoleIsAllUnlock() && GameFunction::RoleIsAllMaxLevel()));
  ShopSupport::ShowOpensToGuarantee(*mDimondFloorTimes, ShopBoxType::Goods, "ShopBoxGoodsFloorsCount");
}

void MysteryBoxPanel::ShowPrices() {
  const int64_t keys = Keys();
  // One opening is paid by key first, then by advert, then by diamonds, and exactly one of the
  // three prices is shown. With no keys and 2 adverts used, the advert button shows "3/5". With 3
  // keys, one opening shows "3/1", while ten still show the diamond price, as keys pay for ten
  // only from 10 upward.
  const bool isByAdvert = keys <= 0 && AdvertOpensLeft() > 0;
  mGoods1AdsButton->SetActive(isByAdvert);
  mGoods1Button->SetActive(!isByAdvert);

  const int priceOfOne = StaticConfig::GetIntDataById("ShopBoxGoods1Price");
  const float priceOfTen = Constant::Shop_Secret_Discount * StaticConfig::GetFloatDataById("ShopBoxGoods10Price");
  ShowPrice(*mAdsCostNum, fmt::format("{}/{}", AdvertOpensLeft(), kAdvertOpensPerDay), isByAdvert);
  ShowPrice(*mOpenBoxCostKey1, fmt::format("{}/1", keys), keys > 0);
  ShowPrice(*mOpenBoxCostDiamond1, std::to_string(priceOfOne), keys <= 0 && !isByAdvert);
  ShowPrice(*mOpenBoxCostKey10, fmt::format("{}/{}", keys, kBulkOpens), keys >= kBulkOpens);
  ShowPrice(*mOpenBoxCostDiamond10, fmt::format("{}", priceOfTen), keys < kBulkOpens);
}

void MysteryBoxPanel::UpdateRed() { mGoodsBoxRed->SetActive(GameFunction::ShopBoxIsRed(ShopBoxType::Goods)); }

void MysteryBoxPanel::Open1() {
  // All three conditions must hold for a refusal: the day's first opening is requested whatever
  // the player holds, and the API decides on it.
  if (Diamonds() < kDiamondsForOne && Keys() < 1 && WasOpenedToday()) return ShopSupport::ShowDiamondShortage();
  OpenPaid(1, false);
}

void MysteryBoxPanel::Open10(bool isGuide) {
  // Keys and diamonds are not added together: 9 keys with 850 diamonds are refused, though either
  // 10 keys or 900 diamonds would do.
  if (Diamonds() < kDiamondsForTen && Keys() < kBulkOpens) return ShopSupport::ShowDiamondShortage();
  OpenPaid(kBulkOpens, isGuide);
}

void MysteryBoxPanel::OpenPaid(int openTimes, bool isGuide) {
  if (!mIsOpen) return;
  ApiHelper::OpenShopGoodsBox(openTimes, false, isGuide, [this, isGuide](ApiErrCode code, const GoodsList& goods) {
    if (code != ApiErrCode::Ok) return;
    // Once set, the flag stays set, so a later guided opening without the hero does not clear it.
    if (isGuide) mHasBroughtGuideHero = mHasBroughtGuideHero || BringsNewHero(goods, GuideHero());
    mIsOpen = false;
    StartRoutine(WaitSpin(goods));
    // The goods are captured by value, because the reference passed to the callback does not last
    // until the timer fires.
    StartSchedulerOnce([goods] { ShopSupport::PromptShareIfRare(goods); }, kSharePromptDelay);
  });
}

bool MysteryBoxPanel::HasBroughtGuideHero() const {
  // The unlock state is asked afresh, so the answer turns false as soon as the player unlocks the
  // hero.
  return mHasBroughtGuideHero && !GameFunction::RoleIsUnlocked(GuideHero());
}

void MysteryBoxPanel::LookAds() {
  if (AdvertOpensLeft() <= 0) return;
  const auto playOpening = Guard([this](ApiErrCode code, const GoodsList& goods) {
    if (code == ApiErrCode::Ok) StartRoutine(WaitSpin(goods));
  });
  GameFunction::ShowRewardAd(DataConstant::Shop_Open_Goods_Box,
                             [playOpening] { ApiHelper::OpenShopGoodsBox(1, true, false, playOpening); });
}

// The goods are taken by value, since the routine goes on after its caller has returned.
Routine MysteryBoxPanel::WaitSpin(GoodsList goods) {
  Node* stage = mOpeningSpin->GetNode()->Parent();
  stage->SetActive(true);
  mOpeningSpin->SetAnimation(0, "animation", false);
  AudioManager::Instance->PlaySound("Sound/Shop_OpenBox");
  co_await Seconds(kOpeningSeconds);
  stage->SetActive(false);
  PropsCommonDialog::Open(goods);
  // Redraws prices, advert count and guarantee from the state after the opening, before paid
  // openings are allowed again.
  InitGoodsBox();
  mIsOpen = true;
}

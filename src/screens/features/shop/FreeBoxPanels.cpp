/*
 * Drives the shop's free boxes. The three advert boxes share one path: InitBox writes the contents
 * that the subclass supplies and then the cooldown, while OpenForAdvert checks the box, shows an
 * advert, sends the request and draws the panel again. The timed box needs no advert and asks the
 * API directly. The panels read cooldowns and charges from UserModel at each call and run no timer
 * of their own, so their owner must keep calling UpdateBoxCoolTime and GratisBox.
 */
#include "screens/features/shop/FreeBoxPanels.h"

#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/RedDots.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/ShopApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "screens/features/shop/ShopSupport.h"
#include "ui/EngineHelper.h"
#include "util/Utils.h"

namespace {

// Pairs the advert placement of a box with the request that opens it, so the two cannot be mixed
// up between boxes.
struct AdvertOpening {
  const char* placement;
  void (*open)(const ApiHelper::GoodsCallback&);
};

// A type without a case of its own gets the diamond box's advert and request, so a new kind of
// advert box needs its own case here.
AdvertOpening OpeningOf(ShopBoxType boxType) {
  switch (boxType) {
    case ShopBoxType::Gold: return {DataConstant::Shop_Open_Gold_Box, ApiHelper::OpenShopGoldBox};
    case ShopBoxType::Draw: return {DataConstant::Shop_Open_Draw_Box, ApiHelper::OpenShopDrawBox};
    default: return {DataConstant::Shop_Open_Diamond_Box, ApiHelper::OpenShopDiamondBox};
  }
}

/// "150~180" for the amounts "150;160;180", or the one amount when they are all alike.
std::string AmountRange(std::string_view amounts) {
  const auto list = Utils::ParseList<int>(amounts);
  // Taking the minimum and maximum of an empty range is undefined, so an empty list has to leave
  // first, with an empty text.
  if (list.empty()) return {};
  const auto [least, most] = std::ranges::minmax(list);
  return least == most ? std::to_string(least) : fmt::format("{}~{}", least, most);
}

}  // namespace

void AdvertBoxPanel::Describe(Schema<AdvertBoxPanel>& s) {
  s.Field("mBoxType", &AdvertBoxPanel::mBoxType);
  s.Field("mCoolTime", &AdvertBoxPanel::mCoolTime);
  s.Field("mOpenTimes", &AdvertBoxPanel::mOpenTimes);
  s.Field("mRed", &AdvertBoxPanel::mRed);
}

void AdvertBoxPanel::InitBox() {
  ShowContents();
  UpdateBoxCoolTime();
}

void AdvertBoxPanel::UpdateBoxCoolTime() {
  const ShopBoxInfoPtr box = UserModel::Instance->mShopBoxs.Get(mBoxType);
  const int64_t mostCharges = StaticConfig::GetLongDataById("ShopBoxCDMaxHoarding");
  // With a limit of 3, a box holding 1 charge shows "1/3" and its countdown, and a box holding 3
  // shows "3/3" with the countdown hidden. A box without a record counts as not charging: it shows
  // one charge and a zero time, and the visibility of the countdown is left alone.
  const bool isCharging = box && box->cumulativeTimes < mostCharges;
  mCoolTime->text = "冷却:" + Utils::GetTimeHMS(isCharging ? box->coolTime : 0);
  if (box) mCoolTime->SetActive(isCharging);
  mOpenTimes->text = fmt::format("{}/{}", box ? box->cumulativeTimes : 1, mostCharges);
  mRed->SetActive(GameFunction::ShopBoxIsRed(mBoxType));
}

void AdvertBoxPanel::OpenForAdvert() {
  if (!ApiHelper::IsOpenShopBox(mBoxType)) return;
  // Runs after the request has been answered. On an error the panel stays as it was; on success
  // InitBox also rewrites the contents, since an opening can change the count to the guarantee.
  const auto showReward = Guard([this](ApiErrCode code, const GoodsList& goods) {
    if (code != ApiErrCode::Ok) return;
    PropsCommonDialog::Open(goods);
    InitBox();
  });
  const AdvertOpening opening = OpeningOf(mBoxType);
  // The advert's callback holds copies of the opening and the reply handler, so it does not depend
  // on the locals of this call.
  GameFunction::ShowRewardAd(opening.placement, [opening, showReward] { opening.open(showReward); });
}

void DiamondBoxPanel::Describe(Schema<DiamondBoxPanel>& s) {
  s.Base<AdvertBoxPanel>();
  s.Field("mDiamondBoxMinCount", &DiamondBoxPanel::mDiamondBoxMinCount);
  s.Field("mDiamondBoxMaxCount", &DiamondBoxPanel::mDiamondBoxMaxCount);
  s.Field("mDiamondBoxFloorTimes", &DiamondBoxPanel::mDiamondBoxFloorTimes);
  s.Field("mDiamondBoxFloorCount", &DiamondBoxPanel::mDiamondBoxFloorCount);
}

// The range comes back through the two out-parameters. If the guaranteed tier has no row, its
// amount label keeps its old text.
void DiamondBoxPanel::ShowContents() {
  int least = 0;
  int most = 0;
  StaticQuality::GetShopDiamondBoxCount(least, most);
  mDiamondBoxMinCount->text = std::to_string(least);
  mDiamondBoxMaxCount->text = std::to_string(most);
  ShopSupport::ShowOpensToGuarantee(*mDiamondBoxFloorTimes, mBoxType, "ShopDiamondFloorsCount");
  // The guaranteed opening still draws one amount of its tier, so the promise names them all rather than one drawn
  // afresh on each visit.
  if (const auto* guaranteed = StaticQuality::GetQuality(StaticConfig::GetIntDataById("ShopDiamondFloors"))) {
    mDiamondBoxFloorCount->text = AmountRange(guaranteed->DiamondQualityWeight);
  }
}

void IncomeBoxPanel::Describe(Schema<IncomeBoxPanel>& s) {
  s.Base<AdvertBoxPanel>();
  s.Field("mBoxDes", &IncomeBoxPanel::mBoxDes);
}

void IncomeBoxPanel::ShowContents() {
  // The subclass serves two box types, and whatever is not the gold box takes the name of the
  // drawing prop.
  const char* constant = mBoxType == ShopBoxType::Gold ? "ShopGoldProp" : "ShopDrawingProp";
  if (const auto* worth = StaticProp::GetProps(StaticConfig::GetDataById(constant))) mBoxDes->text = worth->Name;
}

void TimedBoxPanel::Describe(Schema<TimedBoxPanel>& s) {
  s.Field("mBoxImage", &TimedBoxPanel::mBoxImage);
  s.Field("BoxImage", &TimedBoxPanel::BoxImage);
  s.Field("mBoxDesText", &TimedBoxPanel::mBoxDesText);
  s.Field("mRewardIcon", &TimedBoxPanel::mRewardIcon);
  s.Field("mRewardCount", &TimedBoxPanel::mRewardCount);
  s.Field("mTimeBG", &TimedBoxPanel::mTimeBG);
  s.Field("mQiPaoObj", &TimedBoxPanel::mQiPaoObj);
  s.Field("mBoxButton", &TimedBoxPanel::mBoxButton);
  s.Field("mOnHookRed", &TimedBoxPanel::mOnHookRed);
}

void TimedBoxPanel::GratisBox() {
  const auto* box = StaticTimeBox::GetBox(UserModel::Instance->mShopOnHookBoxID);
  // The whole panel is switched in both directions, so a later call shows it again once the
  // player's state names a known box.
  SetActive(box != nullptr);
  if (!box) return;

  const int64_t secondsLeft = UserModel::Instance->mShopOnHookBoxCoolTime;
  const bool isReady = secondsLeft <= 0;
  // Index 0 is the ready picture and 1 the cooling one; `at` throws if the panel was set up with
  // fewer than two.
  mBoxImage->overridePicture = BoxImage.at(isReady ? 0 : 1);
  mTimeBG->SetActive(!isReady);
  mQiPaoObj->SetActive(isReady);
  mBoxButton->SetActive(isReady);
  mOnHookRed->SetActive(isReady);
  mBoxDesText->text = Utils::GetTimeMS(secondsLeft);
  const auto rewardType = static_cast<GoodsType>(Utils::IntParseByString(box->RewardType));
  EngineHelper::UpdateSprite(GoodsLook::Of(rewardType, box->RewardID).icon, mRewardIcon);
  mRewardCount->text = box->RewardCount;
}

void TimedBoxPanel::Open() {
  // Success calls GratisBox straight away, so the panel follows the new state without waiting for
  // the owner's next tick. An error changes nothing on the page.
  ApiHelper::OpenShopOnHookBox([this](ApiErrCode code, const GoodsList& goods) {
    if (code != ApiErrCode::Ok) return;
    PropsCommonDialog::Open(goods);
    GratisBox();
  });
}

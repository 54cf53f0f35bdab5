/*
 * Holds three dialogs: one offers a resource for an advert, one offers stamina for an advert, and
 * one leads to the fishing scene. For a resource, OnStart looks up the offer and either shows it
 * or turns the player down. A claim then passes through the advert, CountAndGrant and Grant. These
 * helpers stand outside the dialog and receive the display as a function, so granting does not
 * depend on the dialog.
 */
#include "screens/features/offers/OfferDialogs.h"

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/UnlockRules.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/api/FeatureApi.h"
#include "model/api/ResourceApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/MessageManager.h"
#include "ui/SceneChange.h"

namespace {

using ShowGrant = std::function<void(const GoodsList& granted)>;

void Grant(const ResourceOffer& offer, const ShowGrant& show) {
  // The goods are granted before the messages go out, so that listeners can already find them. An
  // offer shown as the treasure tree's resource also refreshes the aura and counts towards its own
  // adverts.
  show(ApiHelper::GrantAll(offer.goods));
  MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_EQUIPMENT);
  if (offer.shownID != Constant::TreasureTree_ID) return;
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_AURA_UPDATE);
  ApiHelper::TreasureUpdateCoinAdsTimes();
}

void CountAndGrant(const ResourceOffer& offer, const ShowGrant& show) {
  // Offers exempt from the daily limit skip the count. For the others, goods are granted only once
  // the count has been accepted.
  if (offer.isIgnoreTimes) return Grant(offer, show);
  // The callback borrows both arguments by reference, so it may run only before they go out of
  // scope.
  ApiHelper::ResourceNotEnough([&](ApiErrCode code) {
    if (code == ApiErrCode::Ok) Grant(offer, show);
  });
}

std::string Shortage(const std::string& propsID) { return GoodsLook::Of(GoodsType::Props, propsID).name + "不足"; }

}  // namespace

void GettheresourceDialog::Describe(Schema<GettheresourceDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("rewardItem", &GettheresourceDialog::rewardItem);
  s.Field("mPropName", &GettheresourceDialog::mPropName);
  s.Field("mPropCount", &GettheresourceDialog::mPropCount);
  s.Field("mAdsCount", &GettheresourceDialog::mAdsCount);
  s.Action("ButtonClick", &GettheresourceDialog::ButtonClick);
}

void GettheresourceDialog::OnStart() {
  const auto propsID = GetParameter<std::string>("Gettheresource");
  if (propsID.empty()) return;
  mOffer = ResourceOffer::For(propsID);
  if (mOffer.Total() <= 0) return TurnDown(propsID);
  // The title names the prop that was asked for, while Init shows the one in the offer's shownID.
  mPropName->text = Shortage(propsID);
  Init();
}

void GettheresourceDialog::Init() {
  rewardItem->Init(mOffer.shownID);
  mPropCount->text = std::to_string(mOffer.Total());
  mAdsCount->text = fmt::format("{}/{}", mOffer.timesLeft, mOffer.dailyLimit);
  // The parent is hidden, not just the text, so whatever surrounds the count goes too.
  mAdsCount->GetNode()->Parent()->SetActive(!mOffer.isIgnoreTimes);
}

void GettheresourceDialog::TurnDown(const std::string& propsID) {
  DialogManager::Instance->AddTipDialog(Shortage(propsID));
  CloseDialog();
  GetNode()->Destroy();  // It has not been seen, so it needs no closing animation.
}

void GettheresourceDialog::ButtonClick(const std::string& type) {
  if (type == "close") ClickClose();
  if (type == "ReceiveReward") ReceiveReward();
}

void GettheresourceDialog::ReceiveReward() {
  // A dialog that is already being destroyed, or an offer with no goods, must not start an advert.
  if (GetDestroy() || mOffer.goods.empty()) return;
  const ShowGrant show = Guard([this](const GoodsList& granted) {
    PropsCommonDialog::Open(granted);
    CloseDialog();
  });
  // The offer is copied because the advert may end after the dialog has gone. In that case only
  // the guarded display is lost.
  GameFunction::ShowRewardAd(DataConstant::Insufficient_Ads, [offer = mOffer, show] { CountAndGrant(offer, show); });
}

void PhysicalIsNotEnoughDialog::Describe(Schema<PhysicalIsNotEnoughDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mAddPhysical", &PhysicalIsNotEnoughDialog::mAddPhysical);
  s.Action("ButtonClick", &PhysicalIsNotEnoughDialog::ButtonClick);
}

void PhysicalIsNotEnoughDialog::OnStart() {
  mAddPhysical->text = "+" + StaticConfig::GetDataById("AdsAddPhysical");
  DataAnalyticsManager::Instance->OnRewardVideoButtonShow(DataConstant::RewardVideo_Physical);
}

void PhysicalIsNotEnoughDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "close") CloseDialog();
  if (parameter == "addPhysical") AddPhysicalForAdvert();
}

void PhysicalIsNotEnoughDialog::AddPhysicalForAdvert() {
  // On failure the dialog stays open. The action given to the advert holds only this guarded
  // result, so stamina is still requested if the dialog has closed meanwhile.
  const auto showResult = Guard([this](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    CloseDialog();
    DialogManager::Instance->AddTipDialog("体力以恢复");
  });
  GameFunction::ShowRewardAd(DataConstant::Recover_Physical, [showResult] { ApiHelper::AddPhysical(showResult); });
}

void GettheresourceAdsDialog::Describe(Schema<GettheresourceAdsDialog>& s) {
  s.Base<BaseDialog>();
  s.Action("ButtonClick", &GettheresourceAdsDialog::ButtonClick);
  s.Action("Close", &GettheresourceAdsDialog::Close);
}

void GettheresourceAdsDialog::ButtonClick() {
  // While fishing is not open, the player stays in the present scene.
  if (!GameFunction::IsUIOpen(UIName::Fish, true)) return;
  LeaveForScene(Constant::FishScene);
}

/*
 * Shows the reward already rolled for the advert box, its countdown and the next collection bonus,
 * and hands the reward over after an advert. Everything on display is read from UserModel when the
 * dialog starts; only the countdown is refreshed afterwards. A tap on "receive" leads from the
 * advert to the API call and then to the reward popup, and the dialog closes only if that call
 * succeeds. The opener's callback is read once at the start and then either run on "close" or
 * passed to the popup.
 */
#include "screens/features/adverts/AdsRewardDialog.h"

#include "data/DataConstant.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/ContentRules.h"
#include "data/rules/RewardRules.h"
#include "data/rules/TaskRules.h"
#include "data/tables/RewardTables.h"
#include "engine/widgets/Text.h"
#include "model/api/ShopApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/AudioManager.h"
#include "util/Utils.h"

void AdsRewardDialog::Describe(Schema<AdsRewardDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mRewardItem", &AdsRewardDialog::mRewardItem);
  s.Field("mDownTime", &AdsRewardDialog::mDownTime);
  s.Field("mExtraRoot", &AdsRewardDialog::mExtraRoot);
  s.Field("mRemCount", &AdsRewardDialog::mRemCount);
  s.Field("mExtraRewardItem", &AdsRewardDialog::mExtraRewardItem);
  s.Field("mRoleRoot", &AdsRewardDialog::mRoleRoot);
  s.Action("ButtonClick", &AdsRewardDialog::ButtonClick);
}

void AdsRewardDialog::OnStart() {
  const GoodsList& rolled = UserModel::Instance->mAdsGoodsInfos;
  // With nothing rolled the cell is hidden and left uninitialised, because front() must not be
  // called on an empty list.
  mRewardItem->SetActive(!rolled.empty());
  // The cell rewrites the record that it shows, and this one is part of the save.
  if (!rolled.empty()) mRewardItem->Init(std::make_shared<GoodsInfo>(*rolled.front()));
  // Fills the text at once, so that it does not depend on when the scheduler first ticks.
  UpdateDownTime();
  StartScheduler([this] { UpdateDownTime(); }, 1, kForever);
  ShowExtraRoot();
  mFinishCallBack = GetParameter<Action>("CallBack");
  DataAnalyticsManager::Instance->OnRewardVideoButtonShow(
      GetParameter<std::string>("AdPosition", DataConstant::RewardVideo_Main_AdsBox));
}

void AdsRewardDialog::UpdateDownTime() { mDownTime->text = Utils::GetTimeMS(UserModel::Instance->mAdsBoxDownTime); }

void AdsRewardDialog::ShowExtraRoot() {
  const int64_t collected = UserModel::Instance->mAdsBoxReceiveTimes;
  // The row is looked up by the number of boxes already collected. A null row hides the whole
  // block and leaves the widgets in it untouched.
  const auto* bonus = StaticAdsCountReward::GetRewardNumber(collected);
  mExtraRoot->SetActive(bonus != nullptr);
  if (!bonus) return;

  // Count is a total, not a remainder: with a Count of 10 and 7 boxes collected, the text reads 3.
  mRemCount->text = std::to_string(bonus->Count - collected);
  const auto type = static_cast<GoodsType>(bonus->RewardType);
  const bool isItem = type == GoodsType::Props || type == GoodsType::Equip;
  // The item cell and the hero figure have separate parents, each switched by the reward type. A
  // type that is neither an item nor a hero leaves both hidden.
  mExtraRewardItem->GetNode()->Parent()->SetActive(isItem);
  mRoleRoot->Parent()->SetActive(type == GoodsType::Role);
  if (isItem) mExtraRewardItem->Init(GameFunction::GetGoodsInfo(type, bonus->RewardId, bonus->RewardNum));
  if (type == GoodsType::Role) GameFunction::InitRoleUISkin(*mRoleRoot, bonus->RewardId, 0);
}

void AdsRewardDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (GetDestroy()) return;
  if (parameter == "receive") {
    ReceiveForAdvert();
  } else if (parameter == "close") {
    CloseDialog();
    if (mFinishCallBack) mFinishCallBack();
  }
}

void AdsRewardDialog::ReceiveForAdvert() {
  const auto showReward = Guard([this](ApiErrCode code, const GoodsList& granted) {
    // A failed call leaves the dialog open and the callback unrun, so the player can still tap
    // either button.
    if (code != ApiErrCode::Ok) return;
    PropsCommonDialog::Open(granted, mFinishCallBack);
    CloseDialog();
  });
  const auto placement = GetParameter<std::string>("AdPosition", DataConstant::AdPosition_Main_AdBoxReward);
  GameFunction::ShowRewardAd(placement, [showReward] {
    // The task event fires before the box is requested, so it counts the advert even when the API
    // call then fails.
    GameFunction::ExecTaskEvent(TaskType::OpenMainUIAdsOnce);
    ApiHelper::ReceiveAdsBox(showReward);
  });
}

/*
 * Shows the time idled and the goods earned, and collects them once or twice over. InitData must
 * run before InitUI, because the cap it sets limits the time shown. One scheduler then counts
 * seconds locally while a slower one reads the real values again. Both ways of collecting use an
 * action from ReceiveReward, whose successful answer leads to ShowReceived; that clears the cells
 * and lets RefreshData build them anew.
 */
#include "screens/features/idle/HangUpDialog.h"

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/IdleRates.h"
#include "data/rules/RewardRules.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardCells.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "model/time/WorldTimeManager.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/sharing/QvGameShareManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace {

constexpr float kCellScale = 0.8f;
constexpr float kRefreshInterval = 60;
constexpr int kAdvertMultiple = 2;

// Whole seconds, rounded toward zero: 59,999 ms gives 59. The result is negative when the clock
// stands well before the last collection, and ShowOffTime raises that to 0.
int64_t SecondsSinceCollection() {
  constexpr int64_t kMillisecondsPerSecond = 1000;
  const int64_t elapsed =
      SaturatingSub(WorldTimeManager::Instance->TimestampNow(), UserModel::Instance->mLastOnHookTime);
  return elapsed / kMillisecondsPerSecond;
}

void ShowDoublingAdvert(const Action& reward) {
  GameFunction::ShowRewardAd(DataConstant::AdPosition_AdHangUpDoubleReward, reward);
}

}  // namespace

void HangUpDialog::Describe(Schema<HangUpDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mGoldTxt", &HangUpDialog::mGoldTxt);
  s.Field("mTimeTxt", &HangUpDialog::mTimeTxt);
  s.Field("mRewardTemplateObj", &HangUpDialog::mRewardTemplateObj);
  s.Field("mRewardsParent", &HangUpDialog::mRewardsParent);
  s.Field("mEmptyHint", &HangUpDialog::mEmptyHint);
  s.Action("ButtonClick", &HangUpDialog::ButtonClick);
}

void HangUpDialog::OnStart() {
  InitData();
  InitUI();
  DataAnalyticsManager::Instance->OnRewardVideoButtonShow(DataConstant::RewardVideo_OnHook_Ads);
}

void HangUpDialog::InitData() {
  const UserModel& user = *UserModel::Instance;
  mGoldTxt->text = fmt::format("{}/时", IdleRates::At(user.mChapterId, user.mChapterMonsterWaveIndex).gold);
  // The setting is in hours and the cap in seconds, so a setting of 8 would give 28,800.
  mMaxOnHookTime = StaticConfig::GetLongDataById("MaxOnHookTime") * IdleRates::kSecondsPerHour;
}

void HangUpDialog::InitUI() {
  RefreshData();
  // The count goes on from mOffTime, so each refresh also corrects any drift of this scheduler.
  StartScheduler([this] { ShowOffTime(mOffTime + 1); }, 1, kForever);
  StartScheduler([this] { RefreshData(); }, kRefreshInterval, kForever);
}

void HangUpDialog::ShowOffTime(int64_t seconds) {
  mOffTime = std::max<int64_t>(0, std::min(seconds, mMaxOnHookTime));
  mTimeTxt->text = Utils::GetTimeHMS(mOffTime);
}

void HangUpDialog::RefreshData() {
  ShowOffTime(SecondsSinceCollection());
  size_t index = 0;
  for (const auto& [propsID, count] : UserModel::Instance->mOnHookCumulativeRewards) {
    const GoodsInfoPtr earned = GameFunction::GetGoodsInfo(GoodsType::Props, propsID, count);
    // Existing cells are filled again by position, and only the surplus kinds get new ones: two
    // cells and three kinds make one addition. No cell is removed here.
    if (index < mTempObj.size()) {
      mTempObj[index]->Init(earned);
    } else {
      mTempObj.emplace_back(AddRewardCell(mRewardTemplateObj, mRewardsParent, kCellScale, earned));
    }
    ++index;
  }
  mEmptyHint->SetActive(mTempObj.empty());
}

void HangUpDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "SingleBtn") ReceiveSingle();
  if (name == "DoubleBtn") ShowDoublingAdvert(ReceiveReward(kAdvertMultiple));
  if (name == "HangUpMsgBtn") DialogManager::Instance->CreateDialog(Constant::HangUpMsgDialog);
  if (name == "CloseBtn") CloseDialog();
}

void HangUpDialog::ReceiveSingle() {
  const Action receiveOnce = ReceiveReward(1);
  // Under an hour the reward is collected without a question. From an hour on, the player chooses
  // between the advert and the single reward.
  if (SecondsSinceCollection() < IdleRates::kSecondsPerHour) return receiveOnce();
  const auto watchAdvert = [receiveTwice = ReceiveReward(kAdvertMultiple)] { ShowDoublingAdvert(receiveTwice); };
  DialogManager::Instance->AddPopDialog("当前奖励较多，是否观看广告双倍领取？", watchAdvert, receiveOnce);
}

Action HangUpDialog::ReceiveReward(int multiple) {
  // Only the display needs the dialog, so only it is guarded. The returned action does not itself
  // use the dialog and can still collect after it is gone.
  const auto show = Guard([this](ApiErrCode code, const GoodsList& granted) {
    if (code == ApiErrCode::Ok) ShowReceived(granted);
  });
  return [multiple, show] { ApiHelper::RececiveOnHookReward(multiple, show); };
}

void HangUpDialog::ShowReceived(const GoodsList& granted) {
  // The list is emptied as its cells are destroyed, so the next RefreshData cannot fill a
  // destroyed cell.
  for (const auto& cell : std::exchange(mTempObj, {})) cell->GetNode()->Destroy();
  StartSchedulerOnce([this] { RefreshData(); }, 1);
  PropsCommonDialog::Open(granted);
  QvGameShareManager::Instance->ShowGuJiReward();
}

void HangUpMsgDialog::Describe(Schema<HangUpMsgDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mMaxHours", &HangUpMsgDialog::mMaxHours);
  s.Action("CloseBtnClick", &HangUpMsgDialog::CloseBtnClick);
}

void HangUpMsgDialog::OnStart() {
  // Uses the same setting as the cap in HangUpDialog, so the text and the limit agree.
  mMaxHours->text = Utils::Replace(mMaxHours->text, "<number>", StaticConfig::GetDataById("MaxOnHookTime"));
}

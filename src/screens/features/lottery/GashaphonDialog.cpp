/*
 * Runs the capsule draw, from checking whether one is due to showing its prize. RollsNeeded is the
 * shared test: Init uses it to choose the visible button, and WhyNoDraw to explain a refusal. A
 * draw goes from StartLottery to PerformFirstAnimation, which settles it and refreshes the screen
 * before the animation starts. ShowLotteryResult then only presents a prize that has already been
 * granted.
 */
#include "screens/features/lottery/GashaphonDialog.h"

#include <optional>

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/ListCells.h"
#include "data/rules/RewardRules.h"
#include "data/tables/HeroTables.h"
#include "data/tables/RewardTables.h"
#include "engine/motion/Skeleton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/FeatureApi.h"
#include "model/api/ResourceApi.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "services/web/NetConfigManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

/// The reward type of a prize that needs no delivery.
constexpr int kInGamePrize = -1;
constexpr int kLastPrizeQuality = 5;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.8f;
// These waits are fixed and not tied to the end of the clips, so a change to an animation's length
// may need a change here too. Together they open the prize dialog after 2.1 s.
constexpr float kMachineSeconds = 1.4f;
constexpr float kCapsuleSeconds = 0.7f;
constexpr float kDimAlpha = 0.5f;

bool AreAllDrawsMade() { return UserModel::Instance->mLotteryIndex >= NetConfigManager::MAX_LOTTERY_TIMES; }

/// The rolls that today's draw costs; none when there is no draw to make today.
std::optional<int> RollsNeeded() {
  if (AreAllDrawsMade() || UserModel::Instance->mIsLotteryed) return std::nullopt;
  // The number of draws made serves as the index, so the first draw costs entry 0 of the list.
  return ListCells::At(StaticConfig::GetIntArrayDataById("LotteryCostNumber"), UserModel::Instance->mLotteryIndex);
}

std::string WhyNoDraw() {
  // Tested before RollsNeeded, whose empty result alone could not tell a used-up allowance from a
  // draw already made today.
  if (AreAllDrawsMade()) return "您的抽奖机会已用完";
  const std::optional<int> needed = RollsNeeded();
  if (!needed) return "每天只能抽奖一次";
  // With 5 rolls needed and 2 earned, it asks for 3 more.
  return fmt::format("还要观看{}次广告", *needed - UserModel::Instance->mLottryCount);
}

/// The prize of the draw just recorded: the last one is a hero.
GoodsList GrantPrize() {
  if (AreAllDrawsMade()) {
    return ApiHelper::UpdateGoods(GoodsType::Role, StaticRole::GetRandomRolesByQuality(kLastPrizeQuality), 1);
  }
  const auto* group = StaticLuckDraw::GetRandomData();
  // With an empty list, ShowLotteryResult plays the animation but opens no prize dialog.
  if (!group) return {};
  return ApiHelper::GrantAll(GameFunction::GetTableGoods(group->PropTypes, group->PropIds, group->PropCount));
}

}  // namespace

void GashaphonDialog::Describe(Schema<GashaphonDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mAdvertisementObj", &GashaphonDialog::mAdvertisementObj);
  s.Field("mAdvertisementTxt", &GashaphonDialog::mAdvertisementTxt);
  s.Field("mLunckDrawObj", &GashaphonDialog::mLunckDrawObj);
  s.Field("mLuckDrawCount", &GashaphonDialog::mLuckDrawCount);
  s.Field("mActiveTime", &GashaphonDialog::mActiveTime);
  s.Field("mBlackPanel", &GashaphonDialog::mBlackPanel);
  s.Field("mSpin_1", &GashaphonDialog::mSpin_1);
  s.Field("mSpin_2", &GashaphonDialog::mSpin_2);
  s.Field("mGifeShow", &GashaphonDialog::mGifeShow);
  s.Action("ButtonClick", &GashaphonDialog::ButtonClick);
}

void GashaphonDialog::OnStart() {
  Init();
  const bool needsAddress = GameFunction::IsLetteryReward() && !UserModel::Instance->mIsCommitAddress;
  if (needsAddress) DialogManager::Instance->CreateDialog(Constant::LotteryDialog);
}

void GashaphonDialog::Init() {
  const UserModel& user = *UserModel::Instance;
  const std::optional<int> needed = RollsNeeded();
  mAdvertisementTxt->text = needed ? fmt::format("{}/{}", user.mLottryCount, *needed) : "0/0";
  mLuckDrawCount->text = fmt::format("{}/{}", user.mLotteryIndex, NetConfigManager::MAX_LOTTERY_TIMES);
  mActiveTime->text = NetConfigManager::Instance->GetLotteryActiveTime();
  // The cost is tested first, because an empty optional must not be read. With 5 needed, the draw
  // button appears from the fifth roll on.
  ShowDrawButton(needed && user.mLottryCount >= *needed);
}

void GashaphonDialog::ShowDrawButton(bool isShown) {
  mAdvertisementObj->SetActive(!isShown);
  mLunckDrawObj->SetActive(isShown);
  // Init runs again after each draw, so the old pulse is ended before a new one can start. The
  // scale is reset below because a stopped pulse may leave the button at any size up to 1.4.
  mPulse.Kill();
  if (!isShown) return;
  mLunckDrawObj->SetScale(1);
  mPulse = Tweens::Scale(mLunckDrawObj, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void GashaphonDialog::ButtonClick(const std::string& type) {
  PlayClickSound();
  if (type == "return") CloseDialog();
  if (type == "luckDraw") ApiHelper::StartLottery([this](ApiErrCode code) { PerformFirstAnimation(code); });
  if (type == "rule") DialogManager::Instance->CreateDialog(Constant::LotteryTipDialog);
  if (type == "address") DialogManager::Instance->CreateDialog(Constant::LotteryDialog);
  if (type == "hideReward") HideReward();
  // This button starts no advert; it only tells the player why no draw can be made.
  if (type == "advertisement") DialogManager::Instance->AddTipDialog(WhyNoDraw());
}

void GashaphonDialog::PerformFirstAnimation(ApiErrCode errCode) {
  if (errCode != ApiErrCode::Ok) return;
  // Must come before GrantPrize, which recognises the last draw by a count that already includes
  // it: of three draws, the last is seen at 3.
  ApiHelper::EndLottery(kInGamePrize);
  GoodsList prize = GrantPrize();
  Init();
  StartRoutine(ShowLotteryResult(std::move(prize)));
}

Routine GashaphonDialog::ShowLotteryResult(GoodsList prize) {
  mBlackPanel->color.a = 0;
  mBlackPanel->SetActive(true);
  mAdvertisementObj->SetActive(false);
  mSpin_1->SetAnimation(0, "animation", false);
  co_await Seconds(kMachineSeconds);

  mSpin_1->SetAnimation(0, "idle", true);
  mGifeShow->SetActive(true);
  mBlackPanel->color.a = kDimAlpha;
  mSpin_2->SetAnimation(0, "animation", false);
  co_await Seconds(kCapsuleSeconds);

  mAdvertisementObj->SetActive(true);
  // The player may have hidden the panel already through "hideReward"; a second call changes
  // nothing.
  HideReward();
  if (!prize.empty()) PropsCommonDialog::Open(prize);
}

void GashaphonDialog::HideReward() {
  mBlackPanel->SetActive(false);
  mGifeShow->SetActive(false);
}

/*
 * Keeps the home screen current and opens the dialogs that come up by themselves. The first checks
 * trigger the new hero's guide and refresh the advert box and the red dots; the later ones may
 * each open a dialog, but only while the player stays home and is not busy. They share no state of
 * their own: everything is read afresh from the user, the running manager and the open dialogs at
 * each round.
 */
#include "app/home/MainUI.h"
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RedDots.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/GuideTables.h"
#include "engine/widgets/Text.h"
#include "guide/GuideManager.h"
#include "model/api/ShopApi.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

/// False from the moment a change of scene has been asked for.
bool IsStayingHome() { return RunningManager::Instance->CurScene == Constant::MainScene; }

// Open tab pages do not count here; IsUndisturbed adds them for the checks that must also wait for
// those.
bool IsPlayerBusy() { return GuideManager::Instance->IsGuiding() || DialogManager::Instance->IsDialogExist(); }

}  // namespace

// The three checks that can open a dialog come last and ask again whether one exists, so a dialog
// opened by one of them can hold back the next.
void MainUI::RunChecks() {
  CheckNewRoleGuide();
  RefreshAdsBox();
  UpdateRed();
  CheckAdsBox();
  CheckFiveStar();
  OpenClimbTowerRankReward();
}

bool MainUI::IsUndisturbed() const { return !IsPlayerBusy() && mDialogParent->ChildCount() == 0; }

void MainUI::CheckNewRoleGuide() const {
  // A single 0 among the finished guide groups acts as the off switch for this trigger, whatever
  // else the list holds.
  const bool switchedOff = std::ranges::count(UserModel::Instance->mFinishedGuideGroupList, 0) > 0;
  if (!switchedOff && GameFunction::IsUIOpen(UIName::Role, false) && GameFunction::RoleIsCanUnlock()) {
    GuideManager::Instance->TriggerCommand(GuideCommand::NotifyTriggerUnlockedNewRole);
  }
}

void MainUI::RefreshAdsBox() {
  const UserModel& user = *UserModel::Instance;
  mAdsBoxDownTime->text = Utils::GetTimeMS(user.mAdsBoxDownTime);
  // A new status is asked for only when the countdown has run out, the box is still hidden and no
  // tab page is open. While that stays so, the next round asks again.
  if (user.mAdsBoxDownTime <= 0 && user.mAdsBoxStatus == AdsBoxStatus::Hide && mDialogParent->ChildCount() == 0) {
    ApiHelper::RefreshAdsBoxStatus();
  }
  // Set on every round, so a status that changes later shows on the button at the next check.
  mAdsBoxButton->SetActive(user.mAdsBoxStatus == AdsBoxStatus::Appear);
}

void MainUI::UpdateRed() {
  mSignInRed->SetActive(GameFunction::SignInIsRed());
  mDailyTaskRed->SetActive(GameFunction::DailyTaskIsRed() || GameFunction::AchievementRedTip());
  mHangUpRedObj->SetActive(GameFunction::OnHookIsRed());
  mLotteyRedObj->SetActive(GameFunction::LotteyIsRed());
}

void MainUI::CheckAdsBox() const {
  const UserModel& user = *UserModel::Instance;
  if (!IsStayingHome() || !IsUndisturbed()) return;
  // The unlock value must be passed, not just reached: if it were 5, a LevelWave of 5 would return
  // and 6 would go on.
  if (user.LevelWave() <= StaticUnlock::GetUnlockLevelByModel(UIName::AdsBox)) return;
  if (user.mAdsBoxIsOpen || user.mAdsBoxStatus != AdsBoxStatus::Appear) return;
  ApiHelper::SetAdsBoxOpen();
  DialogManager::Instance->CreateDialog(Constant::AdsRewardDialog);
}

void MainUI::CheckFiveStar() const {
  const UserModel& user = *UserModel::Instance;
  if (user.mIsCompleteFiveStar || user.mIsShowFiveStar || !IsStayingHome() || !IsUndisturbed()) return;
  // A won chapter sets this flag in GameOverDialog. It is read and cleared in one step, after the
  // conditions above, so a busy player does not use it up.
  if (std::exchange(RunningManager::Instance->IsOpenFiveStar, false)) {
    DialogManager::Instance->CreateDialog(Constant::FiveStarAppraiseDialog);
  }
}

void MainUI::OpenClimbTowerRankReward() const {
  // Asks IsPlayerBusy rather than IsUndisturbed, so an open tab page does not hold this dialog
  // back.
  if (UserModel::Instance->mClimbTowerRankIndex != 0 && IsStayingHome() && !IsPlayerBusy()) {
    DialogManager::Instance->CreateDialog(Constant::EndLessSeasonOverDialog);
  }
}

/*
 * Runs the countdown of the revive offer and ends it one way or the other. OnUpdate takes the time
 * down; at zero, or on "Exit", Decline closes the dialog and hands the defeat to BattleManager.
 * "Rebirth" goes through an advert to Revive, which brings the battle back instead.
 */
#include "battle/dialogs/BattleFailDialog.h"

#include "battle/dialogs/BattleReport.h"
#include "battle/flow/BattleManager.h"
#include "data/DataConstant.h"
#include "data/rules/AdvertRules.h"
#include "engine/core/Clock.h"
#include "engine/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/overlays/PopComponent.h"

namespace {

constexpr int kRemainTime = 10;

}  // namespace

void BattleFailDialog::Describe(Schema<BattleFailDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mTextRemainTime", &BattleFailDialog::mTextRemainTime);
  s.Action("OnClick", &BattleFailDialog::OnClick);
}

void BattleFailDialog::OnStart() {
  mRemainTime = kRemainTime;
  mIntegerRemainTime = kRemainTime;
  // The two remaining times start equal, so the text is next rewritten when the count drops to 9.
  mIsOver = false;
  ShowRemainTime();
  DataAnalyticsManager::Instance->OnRewardVideoButtonShow(DataConstant::RewardVideo_Battle_Rebirth);
}

void BattleFailDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  // The dialog's clock stands still behind an advert and in the background; the question of quitting holds it too.
  if (mIsOver || GetDestroy() || PopComponent::Instance->IsShowing()) return;
  mRemainTime -= Clock::DeltaTime();
  if (mRemainTime <= 0) {
    // Set before declining, so that a later update stops at the first check and the defeat is not
    // reported twice.
    mIsOver = true;
    Decline();
    return;
  }
  // Rounded up, so 8.4 seconds left show as 9 and 0.3 as 1; the text is rewritten only when that
  // whole number changes.
  if (const int seconds = ToInt(std::ceil(mRemainTime)); seconds != mIntegerRemainTime) {
    mIntegerRemainTime = seconds;
    ShowRemainTime();
  }
}

void BattleFailDialog::ShowRemainTime() { mTextRemainTime->text = std::to_string(mIntegerRemainTime); }

void BattleFailDialog::OnClick(const std::string& name) {
  PlayClickSound();
  if (name == "Rebirth") {
    GameFunction::ShowRewardAd(DataConstant::Battle_Rebirth, Guard([this] { Revive(); }));
  } else if (name == "Exit") {
    Decline();
  }
}

void BattleFailDialog::Decline() {
  CloseDialog();
  BattleManager::Instance->BattleFailed();
}

void BattleFailDialog::Revive() {
  // Reported first, so that the wave and the time are read as they stood before the rebirth.
  ReportBattleStep(DataAnalyticsManager::BattleMapStep::Reborn);
  CloseDialog();
  BattleManager::Instance->BattleRebirth();
  BattleManager::Instance->WaitResume();
}

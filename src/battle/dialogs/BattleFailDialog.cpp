#include "battle/dialogs/BattleFailDialog.h"

#include "battle/dialogs/BattleReport.h"
#include "battle/flow/BattleManager.h"
#include "data/DataConstant.h"
#include "data/rules/AdvertRules.h"
#include "engine/widgets/Text.h"
#include "ui/AudioManager.h"

namespace {

constexpr int kRemainTime = 10;

}  // namespace

void BattleFailDialog::Describe(Schema<BattleFailDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mTextRemainTime", &BattleFailDialog::mTextRemainTime);
  s.Action("OnClick", &BattleFailDialog::OnClick);
}

void BattleFailDialog::OnStart() {
  mTextRemainTime->text = std::to_string(kRemainTime);
  DataAnalyticsManager::Instance->OnRewardVideoButtonShow(DataConstant::RewardVideo_Battle_Rebirth);
}

void BattleFailDialog::OnClick(const std::string& name) {
  PlayClickSound();
  if (name == "Rebirth") {
    GameFunction::ShowRewardAd(DataConstant::Battle_Rebirth, Guard([this] { Revive(); }));
  } else if (name == "Exit") {
    CloseDialog();
    BattleManager::Instance->BattleFailed();
  }
}

void BattleFailDialog::Revive() {
  ReportBattleStep(DataAnalyticsManager::BattleMapStep::Reborn);
  CloseDialog();
  BattleManager::Instance->BattleRebirth();
  BattleManager::Instance->WaitResume();
}

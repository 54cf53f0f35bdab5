// What the HUD's buttons do.

#include "battle/flow/CurrentBattle.h"
#include "battle/objects/BattleSkillData.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleHud.h"
#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/rules/UnlockRules.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

constexpr int kDebugCoins = 500;
constexpr float kDebugTimeRate = 5;

// The battle is paused before the dialog is created, and nothing here resumes it. Whatever closes
// the dialog has to do that.
void OpenPaused(const std::string& dialog, Params parameters = {}) {
  Battle().Pause();
  DialogManager::Instance->CreateDialog(dialog, std::move(parameters));
}

/// A feature that is still locked says when it opens.
bool CheckOpen(UIName feature) {
  if (GameFunction::IsUIOpen(feature, false)) return true;
  DialogManager::Instance->ShowTip(GameFunction::GetUIOpenString(feature));
  return false;
}

void UseSpecialSkill() {
  BattlePlayerObjectData& hero = *Battle().mPlayerData;
  // A hero may have no special skill, so the pointer is tested before its state. A click that
  // comes too early does nothing and gives no tip.
  if (hero.mSpecialSkill && hero.mSpecialSkill->CanUse()) hero.UseSpecialSkill();
}

}  // namespace

void BattleScene::OnClick(const std::string& name) {
  // Clicks that come before the scene is ready or after the battle has ended are dropped here,
  // ahead of the click sound.
  if (!mIsInitFinish || Battle().mIsGameFinish) return;
  PlayClickSound();
  if (name == "Pause") {
    OpenPaused(Constant::BattlePauseDialog);
  } else if (name == "AutoFight") {
    if (!CheckOpen(UIName::AutoFight)) return;
    mHud->NoteAutoFightClick();
    OpenAutoFightDialog();
  } else if (name == "Treasure") {
    if (!CheckOpen(UIName::Treasure)) return;
    EndTreasureShopAnim();
    OpenSelectTreasureDialog();
  } else if (name == "SpecialSkill") {
    UseSpecialSkill();
  } else if (name == "adsBox") {
    // OpenPaused only pauses, so the dialog is handed the callback that sets the battle going
    // again.
    OpenPaused(Constant::AdsRewardDialog, {{"AdPosition", DataConstant::AdPosition_Battle_AdBoxReward},
                                           {"CallBack", Action(Guard([this] { Resume(); }))}});
  } else {
    // Names that are not matched above go on to the debug buttons, where an unknown name does
    // nothing.
    OnDebugClick(name);
  }
}

void BattleScene::OnDebugClick(const std::string& name) {
  if (name == "Restart") {
    EngineHelper::LoadSceneAsync(Constant::BattleScene);
  } else if (name == "Return") {
    EngineHelper::LoadSceneAsync(Constant::MainScene);
  } else if (name == "Skill") {
    Battle().StartSelectTalent(false);
  } else if (name == "SkipWave") {
    Battle().StartNextWave();
  } else if (name == "GmTreasure") {
    Battle().ChangeTreasureMoney(kDebugCoins);
  } else if (name == "BattleTest") {
    OpenPaused(Constant::NewListDialog);
  } else if (name == "Dps") {
    // This is the same dialog as for BattleTest; the parameter alone tells the two uses apart.
    OpenPaused(Constant::NewListDialog, {{"IsDps", true}});
  } else if (name == "SuperFast") {
    // The rate is set, not multiplied or toggled: a second click leaves it at 5.
    Battle().mBattleTimeRate = kDebugTimeRate;
  } else if (name == "ChangeCamera") {
    mCamera->CycleDefaultSize();
  }
}

void BattleScene::OpenAutoFightDialog() { OpenPaused(Constant::AutoFightDialog, {{"IsOpenByTalent", false}}); }

void BattleScene::OpenSelectTreasureDialog(Params parameters) {
  OpenPaused(Constant::SelectTreasureDialog, std::move(parameters));
}

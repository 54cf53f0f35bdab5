/*
 * Fills the pause screen once as it opens and answers its buttons. Talents and treasures are not
 * drawn again while it is up; only the sound icon is, after each switch. "Resume" continues the
 * battle, while "Home" asks for confirmation and then ends the run as a defeat. Opening, and
 * continuing by "Resume", are both reported to the statistics.
 */
#include "battle/dialogs/BattlePauseDialog.h"

#include "battle/dialogs/BattleReport.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "engine/widgets/Image.h"
#include "skills/dialogs/TalentWidgets.h"
#include "skills/dialogs/TreasureWidgets.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

using Step = DataAnalyticsManager::BattleMapStep;

constexpr float kPassiveScale = 0.83f;

}  // namespace

void BattlePauseDialog::Describe(Schema<BattlePauseDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mActiveTalentList", &BattlePauseDialog::mActiveTalentList);
  s.Field("mContentPrarent", &BattlePauseDialog::mContentPrarent);
  s.Field("mTemplate", &BattlePauseDialog::mTemplate);
  s.Field("mCurTreasureObject", &BattlePauseDialog::mCurTreasureObject);
  s.Field("mCurTreasureList", &BattlePauseDialog::mCurTreasureList);
  s.Field("mImageSoundIcon", &BattlePauseDialog::mImageSoundIcon);
  s.Action("OnClick", &BattlePauseDialog::OnClick);
}

void BattlePauseDialog::OnStart() {
  ShowTalents();
  ShowTreasures();
  ShowSound();
  ReportBattleStep(Step::Pause);
}

void BattlePauseDialog::ShowTalents() {
  CommonTalentItem::ShowActiveTalents(mActiveTalentList);
  // The active talents go into a fixed list of items, but the passive ones can be of any number,
  // so each gets its own copy of the template.
  for (const BattleTalentPtr& talent : BattleManager::Instance->mPlayerData->GetPassiveBattleTalentDataList()) {
    CommonTalentItem* item = Instantiate(mTemplate, mContentPrarent);
    item->GetNode()->SetScale(kPassiveScale);
    item->Init(talent);
  }
}

void BattlePauseDialog::ShowTreasures() {
  // Hides or shows the treasure block as a whole; the list is filled either way.
  mCurTreasureObject->SetActive(BattleManager::Instance->IsOpenTreasureSystem());
  TreasureItem::ShowOwnedTreasures(mCurTreasureList);
}

void BattlePauseDialog::ShowSound() {
  // The icon follows the music alone, which is enough because the switch sets the sound effects to
  // the same value.
  const bool isOn = AudioManager::Instance->GetBgmEnable();
  EngineHelper::UpdateSprite(isOn ? "Battle/btn_voice_on" : "Battle/btn_voice_off", mImageSoundIcon);
}

void BattlePauseDialog::OnClick(const std::string& name) {
  PlayClickSound();
  if (name == "Resume") {
    BattleManager::Instance->Resume();
    CloseDialog();
    ReportBattleStep(Step::Continue);
  } else if (name == "Home") {
    // Cancelling does nothing, so this dialog stays open and the battle is not resumed.
    DialogManager::Instance->AddPopDialog("是否确认退出?", Guard([this] { GiveUp(); }), [] {});
  } else if (name == "Sound") {
    AudioManager& audio = *AudioManager::Instance;
    audio.SetBgmEnable(!audio.GetBgmEnable());
    // Copied from the music after it was flipped, not flipped itself, so the two cannot end up
    // opposite: music on with effects off becomes both off.
    audio.mSoundEnable = audio.GetBgmEnable();
    ShowSound();
  }
}

// Ends in the same BattleFailed call as a declined revive.
void BattlePauseDialog::GiveUp() {
  CloseDialog();
  BattleManager::Instance->BattleFailed();
}

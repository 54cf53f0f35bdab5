/*
 * Shows the hero on duty beside the sound and music switches, and answers the dialog's buttons.
 * OnStart fills the page once from AudioManager and HeroViews, then links each switch back to
 * AudioManager, which holds the sound state. ButtonClick picks its action by the string that the
 * button passes, and an unknown string does no more than click.
 */
#include "screens/features/settings/SetUpDialog.h"

#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "screens/progression/heroes/HeroViews.h"
#include "services/platform/BriskoHelper.h"
#include "services/platform/PlatformHelper.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

void SetUpDialog::Describe(Schema<SetUpDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mRoleImg", &SetUpDialog::mRoleImg);
  s.Field("mFightTxt", &SetUpDialog::mFightTxt);
  s.Field("mSound", &SetUpDialog::mSound);
  s.Field("mMusic", &SetUpDialog::mMusic);
  s.Action("ButtonClick", &SetUpDialog::ButtonClick);
}

void SetUpDialog::OnStart() {
  ShowHero();
  // Both switches are filled silently and before the listeners are attached, so showing the
  // current state does not write it back to AudioManager.
  mSound->SetOnSilently(AudioManager::Instance->mSoundEnable);
  mMusic->SetOnSilently(AudioManager::Instance->GetBgmEnable());
  mSound->changed.Listen(this, [](bool on) { AudioManager::Instance->mSoundEnable = on; });
  mMusic->changed.Listen(this, [](bool on) { AudioManager::Instance->SetBgmEnable(on); });
}

void SetUpDialog::ShowHero() {
  const auto* row = HeroViews::OnDutyRow();
  // With no hero on duty, the portrait and the power text keep what they had.
  if (!row) return;
  EngineHelper::UpdateSprite("Common/Role/head_" + row->ModID, mRoleImg);
  mFightTxt->text = std::to_string(HeroViews::FightPowerOf(row->Id));
}

void SetUpDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "close") {
    AudioManager::Instance->SetMusicVoice();
    CloseDialog();
  } else if (parameter == "gift") {
    CloseDialog();
  } else if (parameter == "yinsi") {
    BriskoHelper::OpenPersonalPrivacySettingWindow();
  } else if (parameter == "yhxy") {
    BriskoHelper::OpenUserProtocol();
  } else if (parameter == "ClearAdCache") {
    DialogManager::Instance->AddTipDialog(PlatformHelper::ClearAdCache() ? "广告缓存已清理" : "清理广告缓存失败");
  }
}

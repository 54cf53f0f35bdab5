/*
 * Switches auto fight and adds to its stored time. The toggle and the advert meet in Switch, which
 * changes the battle, sends the setting to the API and then repaints whatever shows it. The dialog
 * keeps no copy of the state: BattleManager holds whether it is on, UserModel the seconds left.
 * The toggle ends by closing the dialog, while a watched advert leaves it open.
 */
#include "battle/dialogs/AutoFightDialog.h"

#include "battle/flow/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "engine/widgets/Text.h"
#include "model/api/ChapterApi.h"
#include "model/state/UserModel.h"
#include "skills/dialogs/SelectTalentDialog.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

constexpr float kSecondsPerMinute = 60;

// Counted in seconds, like the stored time; only the label turns it into minutes.
float SecondsPerAdvert() { return StaticConfig::GetFloatDataById("FightAutoAddTime"); }

/// How much more time can be stored.
float RoomLeft() { return StaticConfig::GetFloatDataById("FightAutoMaxTime") - UserModel::Instance->mFightAutoTime; }

}  // namespace

void AutoFightDialog::Describe(Schema<AutoFightDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mRemainTimeTxt", &AutoFightDialog::mRemainTimeTxt);
  s.Field("mAddTimeTxt", &AutoFightDialog::mAddTimeTxt);
  s.Field("mAutoFightImgObj", &AutoFightDialog::mAutoFightImgObj);
  s.Field("mCloseAutoFightImgObj", &AutoFightDialog::mCloseAutoFightImgObj);
  s.Action("ButtonClick", &AutoFightDialog::ButtonClick);
}

void AutoFightDialog::Refresh() {
  mAutoFightImgObj->SetActive(!BattleManager::Instance->mIsAutoFight);
  mCloseAutoFightImgObj->SetActive(BattleManager::Instance->mIsAutoFight);
  // The division keeps fractions: 90 seconds would read +1.5.
  mAddTimeTxt->text = fmt::format("+{}", SecondsPerAdvert() / kSecondsPerMinute);
  mRemainTimeTxt->text = Utils::GetTimeHMS(ToInt64(UserModel::Instance->mFightAutoTime));
}

void AutoFightDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "CloseBtn") Leave();
  if (name == "AddTimeAds") OfferTime();
  if (name == "AutoFightBtn") Toggle();
}

void AutoFightDialog::OfferTime() {
  if (RoomLeft() > 0) {
    GameFunction::ShowRewardAd(DataConstant::AutoFight_AddTime_Ads, Guard([this] { AddTime(); }));
  } else {
    DialogManager::Instance->AddTipDialog("已经是最大时长");
  }
}

void AutoFightDialog::AddTime() {
  // The advert's time is cut to the room left, measured again now that the advert is over: with 60
  // seconds per advert and room for 30, it passes 30.
  ApiHelper::UpdateFightAutoTime(std::min(SecondsPerAdvert(), RoomLeft()));
  // Added time also switches auto fight on, and runs the same steps if it is on already.
  Switch(true);
}

void AutoFightDialog::Toggle() {
  const bool isOn = BattleManager::Instance->mIsAutoFight;
  // Stored time is needed only for switching on; switching off works with none left.
  if (!isOn && UserModel::Instance->mFightAutoTime <= 0) {
    DialogManager::Instance->AddTipDialog("自动战斗时长不足");
    return;
  }
  Switch(!isOn);
  Leave();
}

void AutoFightDialog::Switch(bool on) {
  BattleManager& battle = *BattleManager::Instance;
  if (on) {
    battle.OpenAutoFight();
    battle.UpdateGuideTaskProccess(GuideTaskType::OPEN_AUTO_FIGHT, 1, false);
  } else {
    battle.CloseAutoFight();
  }
  ApiHelper::UpdateIsOpenAutoFight(on);
  DialogManager::Instance->ShowTip(on ? "开启自动战斗！" : "关闭自动战斗！");

  // Must follow the calls above, because Refresh reads the state from BattleManager and not from
  // the parameter.
  Refresh();
  battle.mScene->RefreshAutoFightPaint();
  if (auto* talents = parameters.GetObject<SelectTalentDialog>("SelectTalentDialog")) talents->RefreshAutoFightPaint();
}

// The close button and the toggle both leave through here, so whether the battle resumes is
// decided in one place.
void AutoFightDialog::Leave() {
  if (!GetParameter<bool>("IsOpenByTalent")) BattleManager::Instance->Resume();
  CloseDialog();
}

/*
 * Draws one hero's card and handles its taps. UpdateUI repaints the card from the tables and the
 * player's data, and JudgeInteractive picks between the unlock button, the level button and the
 * fragment progress. A tap ends in Select, which calls the page's callback and then lights this
 * card. Unlocking leads to Select too, and the level dialog receives it as its callback, so page
 * and card are redrawn together.
 */
#include "screens/progression/heroes/RoleUIItem.h"

#include "data/Constant.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "model/state/UserModel.h"
#include "screens/progression/heroes/HeroViews.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/widgets/ProgressFill.h"

namespace {

// A locked hero is the same figure drawn twice: itself at about a fifth of full opacity, and a
// black copy at about half.
constexpr Color kLockedFigure = Color::Hex(0xffffff, 50 / 255.f);
constexpr Color kLockedShadow = Color::Hex(0x000000, 125 / 255.f);

}  // namespace

void RoleUIItem::Describe(Schema<RoleUIItem>& s) {
  s.Field("mRoleBack", &RoleUIItem::mRoleBack);
  s.Field("mLightObj", &RoleUIItem::mLightObj);
  s.Field("mRoleImg", &RoleUIItem::mRoleImg);
  s.Field("mRoleHideImg", &RoleUIItem::mRoleHideImg);
  s.Field("mFragmentTxt", &RoleUIItem::mFragmentTxt);
  s.Field("mFragmentEnoughObj", &RoleUIItem::mFragmentEnoughObj);
  s.Field("mFragmentSliderNoEnough", &RoleUIItem::mFragmentSliderNoEnough);
  s.Field("ArmsTypeImg", &RoleUIItem::ArmsTypeImg);
  s.Field("mIsFightImgObj", &RoleUIItem::mIsFightImgObj);
  s.Field("mFragmentObj", &RoleUIItem::mFragmentObj);
  s.Field("mUnLockBtnObj", &RoleUIItem::mUnLockBtnObj);
  s.Field("mUnLockImgObj", &RoleUIItem::mUnLockImgObj);
  s.Field("mUpLvBtnObj", &RoleUIItem::mUpLvBtnObj);
  s.Field("mRedObj", &RoleUIItem::mRedObj);
  s.Action("ButtonClick", &RoleUIItem::ButtonClick);
  s.Action("BtnsClick", &RoleUIItem::BtnsClick);
}

const Static_Role_t& RoleUIItem::Role() const { return *StaticRole::GetRole(mRoleID); }

void RoleUIItem::Init(const std::string& id, SelectAction callBack) {
  // Stored before UpdateUI, which finds the hero's row through it.
  mRoleID = id;
  SetCurretnAction = std::move(callBack);
  GetNode()->name = id;
  UpdateUI();
}

void RoleUIItem::UpdateUI() {
  const std::string figure = "Common/Role/cat_body_" + mRoleID;
  EngineHelper::UpdateSprite(figure, mRoleImg);
  EngineHelper::UpdateSprite(figure, mRoleHideImg);
  EngineHelper::UpdateSprite(fmt::format("Common/RoleUI/cat_body_bar_{}", Role().Quality), mRoleBack);
  HeroViews::ShowWeaponName(Role().WeaponType, ArmsTypeImg);

  const bool isOwned = GameFunction::RoleIsUnlocked(mRoleID);
  mRoleImg->color = isOwned ? Color() : kLockedFigure;
  mRoleHideImg->color = kLockedShadow;
  mRoleHideImg->SetActive(!isOwned);
  mLightObj->SetActive(HeroViews::OwnedOrFresh(mRoleID)->isOnWar);
  JudgeInteractive();
}

void RoleUIItem::JudgeInteractive() {
  const bool isOwned = GameFunction::RoleIsUnlocked(mRoleID);
  // Too few fragments show the progress whether or not the hero is owned; enough of them show one
  // button instead, to unlock or to level.
  const bool isEnough = HeroViews::JudgeFragmentCountIsEnough(Role());
  mIsFightImgObj->SetActive(HeroViews::OwnedOrFresh(mRoleID)->isOnWar);
  mUnLockBtnObj->SetActive(isEnough && !isOwned);
  mUnLockImgObj->SetActive(isEnough && !isOwned);
  mUpLvBtnObj->SetActive(isEnough && isOwned);
  mFragmentObj->SetActive(!isEnough);
  IsShowFrameObjUI();
}

void RoleUIItem::IsShowFrameObjUI() {
  const auto cost = HeroViews::NextLevelCost(Role());
  // With no cost there is no goal to count towards, so the text and the bar are left alone.
  if (!cost) return;
  const int64_t have = UserModel::Instance->PropCount(Role().Fragment);
  const bool isEnough = have >= cost->fragments;
  // With 12 of 30 fragments the text reads "12/30" and the bar shows; from 30 on the other mark
  // takes its place.
  mFragmentTxt->text = fmt::format("{}/{}", have, cost->fragments);
  mFragmentEnoughObj->SetActive(isEnough);
  mFragmentSliderNoEnough->SetActive(!isEnough);
  mFragmentSliderNoEnough->fillAmount = ProgressFill(have, cost->fragments);
}

void RoleUIItem::HideAllExceptFramAndIsWar() {
  // Sets the duty mark from the record, so a hero on duty keeps that mark while losing the
  // highlight.
  JudgeInteractive();
  mLightObj->SetActive(false);
}

void RoleUIItem::Select() {
  // The order matters. The page's callback darkens the other cards, and this one as well if it was
  // already selected; UpdateUI then gives the highlight only to a hero on duty. Lighting the card
  // last makes it win in either case.
  SetCurretnAction(mRoleID);
  UpdateUI();
  mLightObj->SetActive(true);
}

void RoleUIItem::ButtonClick() {
  PlayClickSound();
  Select();
}

void RoleUIItem::BtnsClick(const std::string& name) {
  if (name == "UnLockBtn") Unlock();
  if (name == "UpLvBtn") {
    DialogManager::Instance->CreateDialog(Constant::UpRoleLevelDialog,
                                          {{"id", mRoleID}, {"callback", Guard([this] { Select(); })}});
  }
}

void RoleUIItem::Unlock() {
  ApiHelper::UnlockRole(mRoleID, [this](ApiErrCode code) {
    // A refused unlock leaves the card as it was. On success Select makes this the page's hero and
    // repaints the card by its new ownership.
    if (code != ApiErrCode::Ok) return;
    DialogManager::Instance->AddTipDialog("解锁新角色");
    Select();
  });
}

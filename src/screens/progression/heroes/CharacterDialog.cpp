/*
 * Runs the hero page: builds one card per hero, keeps the id of the selected one and redraws the
 * upper view, attributes, talents and chart when it changes. The hero on duty is selected at the
 * start. A tapped card calls ChangeRoleCallBack, which darkens the cards and redraws the page,
 * after which the card lights itself. Putting a hero on duty goes through ApiHelper first, and
 * only a successful answer redraws the page and notifies the listeners.
 */
#include "screens/progression/heroes/CharacterDialog.h"

#include <algorithm>

#include "data/Constant.h"
#include "data/rules/RedDots.h"
#include "data/tables/HeroTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "model/api/HeroApi.h"
#include "screens/progression/heroes/BackGround.h"
#include "screens/progression/heroes/HeroViews.h"
#include "screens/progression/heroes/RoleUIAttribute.h"
#include "screens/progression/heroes/RoleUIItem.h"
#include "screens/progression/heroes/RoleUITalent.h"
#include "ui/AudioManager.h"
#include "ui/EngineHelper.h"
#include "ui/widgets/RadarChart.h"
#include "util/Utils.h"

namespace {

constexpr const char* kMartialIconPath = "Common/RoleUI/txt_cat_pingjia_";
constexpr float kFadeSeconds = 0.2f;
// With the fade time of 0.2 the upper part runs from 0.05 to 0.25 and the lower from 0.15 to 0.35,
// so the two overlap by 0.1.
constexpr float kUpperFadeStart = 0.05f;
constexpr float kLowerFadeStart = 0.15f;

/// In the order of the cards.
enum class Standing { ReadyToUnlock, OnDuty, Owned, Locked };

// Fragments count only for a hero not yet unlocked; an owned one that could be levelled is still
// OnDuty or Owned.
Standing StandingOf(const Static_Role_t& role) {
  if (!GameFunction::RoleIsUnlocked(role.Id)) {
    return HeroViews::JudgeFragmentCountIsEnough(role) ? Standing::ReadyToUnlock : Standing::Locked;
  }
  return HeroViews::OwnedOrFresh(role.Id)->isOnWar ? Standing::OnDuty : Standing::Owned;
}

}  // namespace

void CharacterDialog::Describe(Schema<CharacterDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mBackGround", &CharacterDialog::mBackGround);
  s.Field("mMartialImg", &CharacterDialog::mMartialImg);
  s.Field("mAttributeObjs", &CharacterDialog::mAttributeObjs);
  s.Field("mTalentsObj", &CharacterDialog::mTalentsObj);
  s.Field("mRoleItemObj", &CharacterDialog::mRoleItemObj);
  s.Field("mRoleParent", &CharacterDialog::mRoleParent);
  s.Field("mSwitchObj", &CharacterDialog::mSwitchObj);
  s.Field("radarChart", &CharacterDialog::radarChart);
  s.Field("mAnimRoot1", &CharacterDialog::mAnimRoot1);
  s.Field("mAnimRoot2", &CharacterDialog::mAnimRoot2);
  s.Action("ButtonClick", &CharacterDialog::ButtonClick);
  s.Action("UnlockFirstCard", &CharacterDialog::UnlockFirstCard);
}

std::vector<std::string> CharacterDialog::CardOrder() {
  std::vector<std::string> ids = StaticRole::GetAllRoleIDs();
  // Pairs compare by standing first: an owned hero of quality 5 comes before a locked one of
  // quality 1. The sort is stable, so equals keep the order of GetAllRoleIDs.
  std::ranges::stable_sort(ids, {}, [](const std::string& id) {
    const Static_Role_t& role = *StaticRole::GetRole(id);
    return std::pair(StandingOf(role), role.Quality);
  });
  return ids;
}

void CharacterDialog::OnStart() {
  if (const RoleInfoPtr onDuty = GameFunction::GetOnWarRole()) mCurrentRoleId = onDuty->ID;
  // No model is asked for here because InitRoleUI calls UpdateShow, which builds it.
  mBackGround->Init(false);
  InitRoleUI();
  InitRoleAttribute();
  InitRoleList();
  FadeIn();
}

void CharacterDialog::FadeIn() {
  mAnimRoot1->alpha = 0;
  mAnimRoot2->alpha = 0;
  Tweens::Sequence(this)
      .Insert(kUpperFadeStart, Tweens::Fade(mAnimRoot1, 1, kFadeSeconds))
      .Insert(kLowerFadeStart, Tweens::Fade(mAnimRoot2, 1, kFadeSeconds));
}

void CharacterDialog::InitRoleUI() {
  mBackGround->UpdateShow(mCurrentRoleId);
  const auto* role = StaticRole::GetRole(mCurrentRoleId);
  if (!role) return;
  EngineHelper::UpdateSpriteAtNativeSize(kMartialIconPath + std::to_string(role->Quality), mMartialImg);
  // Shown only for an owned hero that is not on duty already.
  mSwitchObj->SetActive(StandingOf(*role) == Standing::Owned);
  radarChart->SetRadarChart();
  radarChart->SetRatioList(Utils::ParseList<float>(role->Chart));
}

void CharacterDialog::InitRoleAttribute() {
  mAttributeObjs->Init(mCurrentRoleId);
  mTalentsObj->Init(mCurrentRoleId);
}

void CharacterDialog::InitRoleList() {
  // The cards are made in sorted order once and are not sorted again after an unlock or a change
  // of duty. Their red dots are polled, so they follow the player's props without a message.
  for (const std::string& id : CardOrder()) InstantiateRoleUIItem(id);
  UpdateRed();
  StartScheduler([this] { UpdateRed(); }, 1, kForever);
}

void CharacterDialog::InstantiateRoleUIItem(const std::string& id) {
  RoleUIItem* card = Instantiate(mRoleItemObj, mRoleParent);
  card->Init(id, [this](const std::string& selected) { ChangeRoleCallBack(selected); });
  mRoleDic[id] = card;
}

void CharacterDialog::UpdateRed() {
  const std::vector<std::string> payable = GameFunction::RoleIsRed();
  for (const auto& [id, card] : mRoleDic) card->ShowRed(std::ranges::count(payable, id) > 0);
}

void CharacterDialog::ChangeRoleCallBack(const std::string& id) {
  // The loop passes over the tapped card, but HideOtherWarRole darkens the previous one, which is
  // the same card when the selected hero is tapped again. The card's own Select lights it
  // afterwards.
  for (const auto& [cardID, card] : mRoleDic) {
    if (cardID != id) card->HideAllExceptFramAndIsWar();
  }
  HideOtherWarRole(mCurrentRoleId);
  // Taken before mCurrentRoleId moves on. Going from 1200 to 1350 toasts the new power and a
  // change of 150; equal powers, as when the same hero is tapped again, give no toast.
  const int64_t before = HeroViews::FightPowerOf(mCurrentRoleId);
  mCurrentRoleId = id;
  const int64_t now = HeroViews::FightPowerOf(id);
  if (now != before) HeroViews::ToastFightPower(before, now);
  InitRoleUI();
  InitRoleAttribute();
}

void CharacterDialog::HideOtherWarRole(const std::string& roleID) {
  const Ref<RoleUIItem> card = mRoleDic.Get(roleID);
  if (!card) return Log::Error("id为{}的角色不存在字典中", roleID);
  card->HideAllExceptFramAndIsWar();
}

void CharacterDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "ChangeRoleBtn") PutOnDuty();
  if (name == "MainArmsBtn") HeroViews::OpenWeaponTypes(mCurrentRoleId);
}

void CharacterDialog::PutOnDuty() {
  ApiHelper::OnWarRole(GameFunction::GetRoleUIDByID(mCurrentRoleId), [this](ApiErrCode code) {
    // On an error the page stays as it is. On success InitRoleUI judges the switch button anew,
    // and all cards repaint because the duty mark and the highlight pass from one card to another.
    if (code != ApiErrCode::Ok) return;
    InitRoleUI();
    InitRoleAttribute();
    MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_PROPS);
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_CHANGE_ROLE);
    for (const auto& [id, card] : mRoleDic) card->UpdateUI();
  });
}

// Takes the same route as the card's own unlock button, so a successful unlock also selects the
// hero; with no cards it does nothing.
void CharacterDialog::UnlockFirstCard() {
  if (!mRoleDic.empty()) mRoleDic.begin()->second->BtnsClick("UnLockBtn");
}

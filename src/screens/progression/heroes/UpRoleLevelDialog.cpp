/*
 * Shows what a hero gains from the next level, what that level costs, and buys it on a click.
 * `Init` derives the current and next level once and passes them to the figures, the price and the
 * talent text. A successful purchase leads through `OnLevelGained` back to `Init`, so the open
 * dialog moves on to the following level. `mCurrentFight` carries the fight power from one `Init`
 * to the next for the comparison in the toast.
 */
#include "screens/progression/heroes/UpRoleLevelDialog.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/ListCells.h"
#include "data/tables/HeroTables.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/state/UserModel.h"
#include "screens/progression/heroes/HeroViews.h"
#include "ui/AudioManager.h"
#include "ui/EngineHelper.h"
#include "ui/MessageManager.h"

namespace {

constexpr Color kShortColor = Color::Hex(0xf44557);
constexpr Color kFragmentColor = Color::Hex(0xd2c29f);
constexpr Color kGoldColor = Color::Hex(0xf7e7c6);
constexpr float kEffectSeconds = 0.417f;

/// What the level `next` brings besides figures; empty when no talent comes with it.
std::string NextTalentText(const Static_Role_t& role, int level, int next) {
  const std::vector<int> talentLevels = StaticConfig::GetIntArrayDataById("RoleTalentLevel");
  // The position in the level list is also the position in the hero's talent group: with levels
  // 10, 20, 40, a `next` of 20 is at index 1 and picks the second talent id.
  const auto found = std::ranges::find(talentLevels, next);
  if (found == talentLevels.end()) return {};
  // `Init` caps `next`, so it equals `level` just when there is no further level.
  if (next == level) return "已经达到最高级";
  const auto talent = ListCells::At<std::string>(role.TalentGroup, static_cast<int>(found - talentLevels.begin()));
  return talent ? HeroViews::TalentText(*talent) : std::string();
}

}  // namespace

void UpRoleLevelDialog::Describe(Schema<UpRoleLevelDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mRoleIcon", &UpRoleLevelDialog::mRoleIcon);
  s.Field("mRoleBgIcon", &UpRoleLevelDialog::mRoleBgIcon);
  s.Field("mCurrentLvTxt", &UpRoleLevelDialog::mCurrentLvTxt);
  s.Field("mNextLvTxt", &UpRoleLevelDialog::mNextLvTxt);
  s.Field("mCurrentAttackTxt", &UpRoleLevelDialog::mCurrentAttackTxt);
  s.Field("mNextAttackTxt", &UpRoleLevelDialog::mNextAttackTxt);
  s.Field("mCurrentHpTxt", &UpRoleLevelDialog::mCurrentHpTxt);
  s.Field("mNextHpTxt", &UpRoleLevelDialog::mNextHpTxt);
  s.Field("mTalentTxt", &UpRoleLevelDialog::mTalentTxt);
  s.Field("mFramentTxt", &UpRoleLevelDialog::mFramentTxt);
  s.Field("mFramentImg", &UpRoleLevelDialog::mFramentImg);
  s.Field("mGlodTxt", &UpRoleLevelDialog::mGlodTxt);
  s.Field("mUpLvAnim", &UpRoleLevelDialog::mUpLvAnim);
  s.Field("mMartialArtsTxt", &UpRoleLevelDialog::mMartialArtsTxt);
  s.Action("UpLvBtnClick", &UpRoleLevelDialog::UpLvBtnClick);
  s.Action("CloseBtnClick", &UpRoleLevelDialog::CloseDialog);
}

void UpRoleLevelDialog::OnStart() {
  mCurrentRoleId = GetParameter<std::string>("id");
  Init();
}

void UpRoleLevelDialog::Init() {
  const auto* role = StaticRole::GetRole(mCurrentRoleId);
  if (!role) return;
  const int level = HeroViews::OwnedOrFresh(mCurrentRoleId)->level;
  // At the maximum level `next` stays equal to `level`. `ShowFigures` and `NextTalentText` both
  // take that equality as the sign that nothing follows.
  const int next = std::min(level + 1, StaticRoleLevel::GetRoleMaxLevel());
  ShowQualityFrame(role->Quality, mRoleBgIcon);
  HeroViews::ShowHeadIcon(*role, mRoleIcon);
  // Overwrites the earlier fight power, so a caller that wants to compare has to copy it first, as
  // `OnLevelGained` does.
  mCurrentFight = HeroViews::FightPowerOf(mCurrentRoleId);
  ShowFigures(*role, level, next);
  ShowPrice(*role);
  mTalentTxt->text = NextTalentText(*role, level, next);
}

// Both columns use the same base value and quality and differ just in the level passed in. The
// inner-power points are looked up for the current level, not for `next`.
void UpRoleLevelDialog::ShowFigures(const Static_Role_t& role, int level, int next) {
  using GameFunction::GetRoleStringAttribute;
  mCurrentLvTxt->text = std::to_string(level);
  mCurrentAttackTxt->text = GetRoleStringAttribute(role.Atk, level, role.Quality);
  mCurrentHpTxt->text = GetRoleStringAttribute(role.Hp, level, role.Quality);
  mNextLvTxt->text = std::to_string(next);
  mNextAttackTxt->text = GetRoleStringAttribute(role.Atk, next, role.Quality);
  mNextHpTxt->text = GetRoleStringAttribute(role.Hp, next, role.Quality);
  mMartialArtsTxt->text = fmt::format("+{}", StaticRoleLevel::GetRoleCostNeiGongPointByLevel(level, role.Quality));
  if (level >= next) ShowCurrentFiguresAlone();
}

// Hides the right column and centres the left one. The x comes from a text that is not moved here,
// so a repeated call puts the figures in the same place.
void UpRoleLevelDialog::ShowCurrentFiguresAlone() {
  for (const Ref<Text>& next : {mNextLvTxt, mNextAttackTxt, mNextHpTxt}) next->SetActive(false);
  // In local space, which the dialog's opening animation does not scale; all these texts share a parent.
  const float middle = mMartialArtsTxt->GetNode()->LocalPosition().x;
  for (const Ref<Text>& current : {mCurrentLvTxt, mCurrentAttackTxt, mCurrentHpTxt}) {
    Node& node = *current->GetNode();
    node.SetLocalPosition(Vec2(middle, node.LocalPosition().y));
  }
}

// Compares what the player owns with the cost of the next level. The colours are a hint and do not
// block the button. Without a next cost just the fragment icon is updated.
void UpRoleLevelDialog::ShowPrice(const Static_Role_t& role) {
  EngineHelper::UpdateSpriteAtNativeSize(GoodsLook::Of(GoodsType::Props, role.Fragment).icon, mFramentImg);
  const auto cost = HeroViews::NextLevelCost(role);
  if (!cost) return;
  const int64_t fragments = UserModel::Instance->PropCount(role.Fragment);
  mFramentTxt->text = fmt::format("{}/{}", fragments, cost->fragments);
  // Having exactly the cost is enough: 20 of 20 keeps the normal colour, 19 of 20 takes the
  // warning colour.
  mFramentTxt->color = fragments < cost->fragments ? kShortColor : kFragmentColor;
  mGlodTxt->text = std::to_string(cost->gold);
  mGlodTxt->color = UserModel::Instance->PropCount(Constant::Gold_ID) < cost->gold ? kShortColor : kGoldColor;
}

void UpRoleLevelDialog::UpLvBtnClick() {
  PlayClickSound();
  // The request takes the owned hero's UID, not the id from the hero table that the dialog is
  // opened with. On a result other than `Ok` the dialog stays as it is.
  ApiHelper::UpgradeRoleLevel(GameFunction::GetRoleUIDByID(mCurrentRoleId), [this](ApiErrCode code) {
    if (code == ApiErrCode::Ok) OnLevelGained();
  });
}

void UpRoleLevelDialog::OnLevelGained() {
  MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_PROPS);
  // Has to be read before `Init`, which stores the new fight power in the same field.
  const int64_t before = mCurrentFight;
  Init();
  // For the hero on duty the operation has shown its own toast.
  if (!HeroViews::OwnedOrFresh(mCurrentRoleId)->isOnWar) HeroViews::ToastFightPower(before, mCurrentFight);
  PlayEffect();
  // Runs last, when the dialog already shows the new level.
  parameters.Run("callback");
}

void UpRoleLevelDialog::PlayEffect() {
  // A level gained while the effect is still showing does not restart it, so the pending timer
  // keeps matching the run that it hides.
  if (mUpLvAnim->IsActive()) return;
  mUpLvAnim->SetActive(true);
  mUpLvAnim->SetTrigger("IsShow");
  StartSchedulerOnce([this] { mUpLvAnim->SetActive(false); }, kEffectSeconds);
}

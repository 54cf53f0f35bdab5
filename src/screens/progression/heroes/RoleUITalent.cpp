/*
 * Places a hero's talents along a level track and shows how far the hero has come.
 * `RoleUITalent::Init` looks up the hero's row and level, fills one bar to the last talent reached
 * and the other to the level itself, then hands the talent ids to `ShowTalents`. `PlaceOf` turns
 * levels into fractions for bars and items alike, so both share one scale. The items are kept in
 * `mTalents` and reused when `Init` runs again for another hero.
 */
#include "screens/progression/heroes/RoleUITalent.h"

#include "data/StaticConfig.h"
#include "data/rules/ListCells.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/Text.h"
#include "screens/progression/heroes/HeroViews.h"

namespace {

constexpr Color kReachedColor = Color::Hex(0x18a252);
constexpr Color kAheadColor = Color::Hex(0xbda684);
constexpr float kAheadAlpha = 0.5f;

}  // namespace

void TalentItemUI::Describe(Schema<TalentItemUI>& s) {
  s.Field("mLabelTxt", &TalentItemUI::mLabelTxt);
  s.Field("mLvLimitTxt", &TalentItemUI::mLvLimitTxt);
  s.Field("mTalenObjHide", &TalentItemUI::mTalenObjHide);
  s.Field("mCanvasGroup", &TalentItemUI::mCanvasGroup);
}

void TalentItemUI::Init(int currentLevel, int limitLevel, const std::string& talentId) {
  const bool isReached = currentLevel >= limitLevel;
  mLabelTxt->text = HeroViews::TalentText(talentId);
  mLvLimitTxt->text = fmt::format("lv.{}", limitLevel);
  mLabelTxt->color = isReached ? kReachedColor : kAheadColor;
  mLvLimitTxt->color = mLabelTxt->color;
  mCanvasGroup->alpha = isReached ? 1 : kAheadAlpha;
}

void RoleUITalent::Describe(Schema<RoleUITalent>& s) {
  s.Field("mtalentItemTemplate", &RoleUITalent::mtalentItemTemplate);
  s.Field("mtalentParent", &RoleUITalent::mtalentParent);
  s.Field("mSlider", &RoleUITalent::mSlider);
  s.Field("mAchieveImg", &RoleUITalent::mAchieveImg);
  s.Field("mCurrentAchieveImg", &RoleUITalent::mCurrentAchieveImg);
}

// With talent levels 10, 20 and 40, level 25 gives 15 / 30 = 0.5. Levels outside the track are
// clamped to its ends. The first check also keeps a one-level list from dividing by zero.
float RoleUITalent::PlaceOf(int level, const std::vector<int>& talentLevels) {
  if (talentLevels.empty() || talentLevels.back() <= talentLevels.front()) return 0;
  return Clamp01(static_cast<float>(level - talentLevels.front()) / (talentLevels.back() - talentLevels.front()));
}

int RoleUITalent::GetMinAchieveTalent(int level, const std::vector<int>& talentLevels) {
  // Searches from the back, so with ascending levels 10, 20, 40 and level 25 the first match is
  // 20. Below 10 the level itself comes back, which `PlaceOf` clamps to 0.
  const auto reached = std::find_if(talentLevels.rbegin(), talentLevels.rend(), [&](int at) { return at <= level; });
  return reached == talentLevels.rend() ? level : *reached;
}

void RoleUITalent::Init(const std::string& id) {
  const auto* role = StaticRole::GetRole(id);
  if (!role) return;
  const std::vector<int> talentLevels = StaticConfig::GetIntArrayDataById("RoleTalentLevel");
  const int level = HeroViews::OwnedOrFresh(id)->level;
  mAchieveImg->fillAmount = PlaceOf(GetMinAchieveTalent(level, talentLevels), talentLevels);
  mCurrentAchieveImg->fillAmount = PlaceOf(level, talentLevels);
  mSlider->SetValue(mAchieveImg->fillAmount);
  ShowTalents(Utils::ParseList<std::string>(role->TalentGroup), level, talentLevels);
}

void RoleUITalent::ShowTalents(const std::vector<std::string>& talents, int level,
                               const std::vector<int>& talentLevels) {
  // Items left from an earlier hero are hidden first; the loop shows again just those it needs.
  for (const Ref<TalentItemUI>& item : mTalents) item->SetActive(false);
  for (int i = 0; i < Count(talents); ++i) {
    const std::optional<int> limit = ListCells::At(talentLevels, i);
    // A talent without a matching level has no place on the track, so the rest are left out.
    if (!limit) break;
    if (i == Count(mTalents)) mTalents.emplace_back(Instantiate(mtalentItemTemplate, mtalentParent));
    const Vec2 anchor(PlaceOf(*limit, talentLevels), 0.5f);
    mTalents[i]->GetNode()->SetAnchors(anchor, anchor);
    mTalents[i]->SetActive(true);
    mTalents[i]->Init(level, *limit, talents[i]);
  }
  if (mTalents.empty()) return;
  mTalents.front()->HideHorizontal();
  mTalents.back()->HideHorizontal();
}

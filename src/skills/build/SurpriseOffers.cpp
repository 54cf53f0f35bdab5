// Which surprise a fallen elite leaves behind.

#include <algorithm>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/Log.h"
#include "skills/build/RunBuild.h"
#include "util/RandomHelper.h"
#include "util/Utils.h"

namespace {

constexpr float kChestScale = 2;

/// The chapter's surprises whose wave has come. Entries that make no sense are logged and left out.
std::vector<std::string> ReachedSurprises(const Static_Chapter_t& chapter, int wave) {
  std::vector<std::string> reached;
  // A chapter without surprises ends here, before the checks that log a warning.
  if (chapter.SurpriseEvents.empty()) return reached;
  const std::vector<std::string_view> ids = Utils::Split(chapter.SurpriseEvents);
  const std::vector<std::string_view> waves = Utils::Split(chapter.SurpriseWave);
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string id(ids[i]);
    // Ids and waves are paired by position. With three ids and two waves, the third id has no wave
    // and is reported below.
    const std::optional<int> firstWave = i < waves.size() ? Utils::TryParse<int>(waves[i]) : std::nullopt;
    if (!firstWave || !StaticChapterMysticalTreasure::Contains(id)) {
      Log::Warning("Chapter {} lists the surprise \"{}\" without a row or a wave", chapter.Id, id);
    } else if (wave >= *firstWave) {
      // A surprise set for wave 5 qualifies in wave 5 and in every later one, so one that was not
      // drawn stays in the running.
      reached.push_back(id);
    }
  }
  return reached;
}

}  // namespace

// Only an elite can leave a surprise, and an empty id from GetSurprise means that nothing is
// dropped.
void BattleManager::EnemyDropMysticalTreasureData(EnemyBaseType enemyType, Vec2 pos) {
  if (enemyType != EnemyBaseType::Elite) return;
  if (const std::string id = GetSurprise(); !id.empty()) DropSurprise(id, pos);
}

void BattleManager::DropSurprise(const std::string& id, Vec2 pos) {
  // Noted before the chest is made, so the id counts as used even if no unit comes back.
  // IsCanGetCurSurprise reads this list to keep a surprise from being drawn twice.
  mAlreadyAppearMysticalTreasure.push_back(id);
  if (EffectViewPtr chest = mScene->CreateMysticalTreasureUnit(id, pos, 0, kChestScale, 0)) {
    mScene->PlaceBattleUnit(std::move(chest), pos, BattleObjectHierarchyType::COMMON_UNIT);
  }
}

// Changes nothing itself: the draw only counts once DropSurprise has noted the id.
std::string BattleManager::GetSurprise() const {
  std::vector<std::string> candidates = ReachedSurprises(Chapter(), mCurWave);
  std::erase_if(candidates, [this](const std::string& id) { return !IsCanGetCurSurprise(id); });
  return RandomHelper::RandomItem(candidates);
}

bool BattleManager::IsCanGetCurSurprise(const std::string& id) const {
  const Static_ChapterMysticalTreasure_t* row = StaticChapterMysticalTreasure::Find(id);
  if (!row || std::ranges::count(mAlreadyAppearMysticalTreasure, id) > 0) return false;
  const bool raisesTalent = static_cast<MysticalTreasureType>(row->Type) == MysticalTreasureType::MAXLV_TALENT;
  // A surprise of type MAXLV_TALENT must also find a talent that can still level up; the other
  // types need only a row and not to have appeared yet.
  return !raisesTalent || !mPlayerData->IsNotHaveCanLevelUpTalent();
}

// What a defeated enemy leaves on the ground.

#include "battle/flow/BattleManager.h"
#include "battle/flow/RunningManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "data/Constant.h"
#include "data/tables/ChapterTables.h"
#include "util/RandomHelper.h"

namespace {

constexpr auto kPickUpLayer = BattleObjectHierarchyType::COMMON_UNIT;

// The position is passed twice, first to create the orb and then to place it on its layer.
void DropOrb(BattleScene& scene, const std::string& look, Vec2 pos) {
  scene.PlaceBattleUnit(scene.CreateRewardExpUnit(look, pos, 0, 1, 0), pos, kPickUpLayer);
}

}  // namespace

void BattleManager::EnemyDropExp(Vec2 pos) {
  const int roll = RandomHelper::RandomRange(1, kChanceScale);
  // The roll starts at 1, so a probability of 0 drops nothing.
  if (Chapter().MonsterExpProbability * kChanceScale >= roll) DropOrb(*mScene, "BattleRewardExp", pos);
}

// The lesson cannot go on without an orb, so this one skips the roll.
void BattleManager::EnemyDropExpGuide(Vec2 pos) { DropOrb(*mScene, BattleScene::kGuideOrb, pos); }

void BattleManager::EnemyDrop(EnemyBaseType enemyType, Vec2 pos) {
  // The result dialog has listed the loot.
  if (mIsGameFinish) return;
  // One enemy may leave several goods, and each becomes a pick-up of its own. Gold has its own
  // kind of view, which gets just the position, while an item's view also gets the goods it stands
  // for.
  for (const GoodsInfoPtr& goods : RunningManager::Instance->GetChapterRewardByDrop(enemyType, mCurWave)) {
    const EffectViewPtr pickUp = goods->ID == Constant::Gold_ID ? mScene->CreateRewardGoldUnit(pos, 0, 1, 0)
                                                                : mScene->CreateRewardItemUnit(*goods, pos, 0, 1);
    mScene->PlaceBattleUnit(pickUp, pos, kPickUpLayer);
  }
}

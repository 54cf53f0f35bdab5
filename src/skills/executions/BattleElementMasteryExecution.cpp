/*
 * Creates one item in the first frame of the act and goes straight to recovery, so the act does
 * not run a second time. The element is drawn by weight, and the point is drawn afresh until it
 * lies on the battlefield or the tries run out.
 */
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "skills/executions/BattleSkillExecution.h"
#include "util/RandomHelper.h"

namespace {

/// Draws for a point inside the battlefield before the last one is pulled in.
constexpr int kMaxTries = 50;

/// Drops one element item, drawn by weight, somewhere around the caster.
class BattleElementMasteryExecution : public BattleSkillExecution {
  const SkillConfig_ElementMastery& Config() const { return Template<SkillConfig_ElementMastery>(); }

  void ExecuteUpdate(float /*dt*/) override {
    const std::string element = DrawElement();
    const Vec2 point = DrawPoint();
    BattleScene& scene = *BattleManager::Instance->mScene;
    const auto item = scene.CreateItemUnit(element, point, 0, 1);
    item->Data().SetPosWithOutZ(point);
    item->Data().mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
    scene.AddBattleUnit(item);
    Recover();
  }

  std::string DrawElement() const {
    std::vector<int> weights;
    // The weights must stand in the order of the items, since the draw matches the two lists by
    // position.
    for (const ElementConfig& element : Config().mCanCreateItemList) weights.push_back(element.mElementWeight);
    return RandomHelper::RandomItemByWeights(Config().mCanCreateItemList, weights).mElementId;
  }

  Vec2 DrawPoint() const {
    const BattleManager& battle = *BattleManager::Instance;
    Vec2 point;
    for (int tries = 0; tries < kMaxTries; ++tries) {
      point.x = mCreater->mPos.x + DrawOffset();
      point.y = mCreater->mPos.y + DrawOffset();
      if (battle.IsInBoundary(point)) break;
    }
    return battle.mScene->ClampToBattlefield(point);
  }

  float DrawOffset() const {
    const bool isNegative = RandomHelper::RandomRange(1, kChanceScale) < kChanceScale / 2;
    // With a range of 2 to 5 each axis is offset by 2 to 5 to one side or the other, so before
    // clamping the item is at least 2 away from the caster on both axes.
    const float distance = RandomHelper::RandomRange(Config().mCreateMinRange, Config().mCreateMaxRange);
    return isNegative ? -distance : distance;
  }
};

const RegisterExecution<SkillConfig_ElementMastery, BattleElementMasteryExecution> kRegistration;

}  // namespace

/*
 * Calls enemies in one of two ways: each listed summon once at its offset from the caster, or the
 * first summon several times at drawn points.
 */
#include "battle/flow/BattleManager.h"
#include "skills/executions/BattleSummoningExecution.h"
#include "util/RandomHelper.h"

namespace {

/// Calls enemies onto the battlefield.
class BattleCommonSummonExecution : public BattleSummoningExecution {
  void Summon() override {
    const auto& config = Template<SkillConfig_CommonSummon>();
    if (!config.mIsRandomSummonMode) {
      for (const CommonSummonConfig& summon : config.mSummons) Call(summon, mCreater->Pos() + summon.Offset());
      return;
    }
    const float range = config.mRandomSummonRange;
    // Random mode uses the first entry alone, so mSummons must not be empty. With a range of 3, x
    // and y are each drawn between -3 and 3.
    for (int i = 0; i < config.mRandomSummonNum; ++i) {
      const float x = RandomHelper::RandomRange(-range, range);
      const float y = RandomHelper::RandomRange(-range, range);
      Call(config.mSummons.front(), {x, y});
    }
  }

  static void Call(const CommonSummonConfig& summon, Vec2 position) {
    BattleManager::Instance->CreateEnemyUnitByConfig({summon.mEnemyId, position});
  }
};

const RegisterExecution<SkillConfig_CommonSummon, BattleCommonSummonExecution> kRegistration;

}  // namespace

#pragma once

#include <utility>

#include "battle/objects/BattleSkillData.h"
#include "skills/executions/BattleSkillExecution.h"
#include "skills/templates/SkillDataObject.h"
#include "tests/support/BattleTest.h"

/// Casts the shipped skills by hand, so that what they made can be looked at before it has moved.
class SkillTest : public BattleTest {
 protected:
  using Bonuses = std::vector<std::pair<AttributeType, float>>;

  static void Give(const Bonuses& bonuses) {
    for (const auto& [kind, value] : bonuses) Set(Hero(), kind, value);
  }

  template <class Config = SkillConfig_Common>
  static const Config& TemplateOf(const std::string& id) {
    return dynamic_cast<const Config&>(*Vy::Combat::SkillDataObject::LoadForBattle(id)->SkillTemplateConfig);
  }

  /// Runs one execution to its end while the rest of the battle stands still, and returns the bullets that it fired.
  std::vector<BattleBulletPtr> Cast(const std::string& id, int level = 1) {
    const size_t before = Bullets().size();
    BattleSkillPtr slot = std::make_shared<BattleSkillData>();
    if (!slot->Init(id, Hero())) throw std::runtime_error("there is no skill " + id);
    slot->mLevel = level;
    const auto execution = slot->CreateExecution(std::make_shared<TriggerData>(mTrigger));
    execution->StartExecution();
    while (!execution->mIsFinish) execution->BattleUpdate(0.1f);
    std::vector<BattleBulletPtr> fired = Bullets();
    fired.erase(fired.begin(), fired.begin() + before);
    return fired;
  }

  /// For a skill that may fail its roll.
  std::vector<BattleBulletPtr> CastUntilItFires(const std::string& id, int level = 1) {
    constexpr int kTries = 100;
    for (int i = 0; i < kTries; ++i) {
      if (auto fired = Cast(id, level); !fired.empty()) return fired;
    }
    throw std::runtime_error(id + " fires nothing");
  }

  /// Everything that some trigger gives about a line, with the hero at the origin.
  TriggerData mTrigger{.MoveDir = 90, .AlreadyMoveLineDis = 10, .StartPos = Vec2(-7, 0), .EndPos = Vec2(-7, 5)};
};

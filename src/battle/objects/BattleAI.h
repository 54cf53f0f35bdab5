#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/objects/BattleTypes.h"

/// Decides each frame whether an enemy casts a skill, walks toward the hero or strikes. It has no clock of its own:
/// its rhythm is that of the cool-downs and of the action in progress.
class BattleBaseAI {
 public:
  /// The kind that the `AI` cell of an enemy's row names.
  static std::unique_ptr<BattleBaseAI> Create(std::string_view name, BattleUnitObjectData& owner);

  explicit BattleBaseAI(BattleUnitObjectData& owner) : mOwner(owner) {}
  virtual ~BattleBaseAI() = default;

  void BattleUpdate(float dt);
  /// The ready skill of the highest priority that reaches the hero, the first of equals; null when there is none.
  BattleSkillData* GetCanUseSkill() const;

  /// What the enemy can cast, without its base attack.
  std::vector<BattleSkillPtr> mAiSkillList;

 private:
  float DirectionToHero() const;

  BattleUnitObjectData& mOwner;
};

// The kinds all decide by the one rule; the bosses differ by their skills.
class BattleCommonAI : public BattleBaseAI {
  using BattleBaseAI::BattleBaseAI;
};
class BattlePigKingAI : public BattleBaseAI {
  using BattleBaseAI::BattleBaseAI;
};
class BattleMonkeyKingAI : public BattleBaseAI {
  using BattleBaseAI::BattleBaseAI;
};

/*
 * Steers an enemy by one fixed order of choices. An action in progress blocks everything;
 * otherwise a usable skill goes before movement, movement before the base attack, and an enemy
 * that can do none of these turns to the hero and stands. The owner carries out each decision and
 * holds the state that the next one depends on.
 */
#include "battle/objects/BattleAI.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/objects/BattleSkillData.h"
#include "skills/templates/SkillDataObject.h"

namespace {

/// A skill of this priority or less is never cast.
constexpr int kNeverCast = -9999;

}  // namespace

std::unique_ptr<BattleBaseAI> BattleBaseAI::Create(std::string_view name, BattleUnitObjectData& owner) {
  if (name == "PigKing") return std::make_unique<BattlePigKingAI>(owner);
  if (name == "MonkeyKing") return std::make_unique<BattleMonkeyKingAI>(owner);
  // Any unrecognised name, an empty one included, gets the common kind, so the result is not null.
  return std::make_unique<BattleCommonAI>(owner);
}

void BattleBaseAI::BattleUpdate(float dt) {
  if (mOwner.IsHaveExecuteAction()) return;
  if (const BattleSkillData* skill = GetCanUseSkill()) {
    mOwner.StartSkillById(skill->mSkillId,
                          {.MoveDir = DirectionToHero(), .TargetEnemy = BattleManager::Instance->mPlayerData});
  } else if (!mOwner.IsPlayerInBaseAttackRange()) {
    mOwner.UpdateMoveToPlayer(dt);
    // Returns early because the line at the end would mark the walking enemy as standing.
    return;
  } else if (mOwner.CanBaseAttack()) {
    mOwner.StartBaseAttack({.MoveDir = DirectionToHero()});
  } else {
    mOwner.ChangeDirectionByAngle(DirectionToHero());
  }
  mOwner.SetMoveStatus(false);
}

BattleSkillData* BattleBaseAI::GetCanUseSkill() const {
  BattleSkillData* best = nullptr;
  for (const BattleSkillPtr& slot : mAiSkillList) {
    // The strict comparison keeps the first of equals: among ready skills in range with priorities
    // 5, 8 and 8, the second wins.
    const bool outranks = slot->mSkillUsePriority > (best ? best->mSkillUsePriority : kNeverCast);
    if (outranks && slot->CanUse() && mOwner.IsPlayerInSkillRange(slot->mSkillData->SkillCheckRange)) best = slot.get();
  }
  return best;
}

float BattleBaseAI::DirectionToHero() const {
  return DirectionTo(mOwner.BodyPos(), BattleManager::Instance->mPlayerData->BodyPos());
}

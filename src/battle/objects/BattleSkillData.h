#pragma once

#include <memory>
#include <string>

#include "battle/objects/BattleHurtData.h"
#include "battle/objects/BattleTypes.h"

namespace Vy::Combat {
struct SkillDataObject;
}

/// A slot: one skill that a fighter owns, with its level, cool-down and trigger.
class BattleSkillData : public std::enable_shared_from_this<BattleSkillData> {
 public:
  static constexpr int kNoRelation = -1;

  /// False, and logged, when there is no usable skill of that id.
  bool Init(const std::string& id, BattleUnitObjectData& owner);
  /// Counts the cool-down down.
  void BattleUpdate(float dt);

  bool CanUse() const { return mCooldownTime == 0; }
  /// Marks a use: plays the skill's sound and restarts the cool-down.
  void CoolDown();
  /// From 0, just used, to 1, ready.
  float GetCoolDownPercent() const;

  /// The dash distance between two firings.
  float GetCurTriggerNeedMoveDis() const;
  /// Counts a dash step and tells whether the skill is due.
  bool CheckFinishNeedMoveDis(float dis);

  /// What its hits count as.
  AttackType HitKind() const {
    return mTriggerType == EventTriggerBaseType::ActiveUseAce ? AttackType::ACE : AttackType::NONE;
  }
  /// One firing, cast by the owner and not yet started.
  SkillExecutionPtr CreateExecution(TriggerDataPtr parameters = nullptr);

  std::string mSkillId;
  std::shared_ptr<const Vy::Combat::SkillDataObject> mSkillData;
  float mCooldownTime = 0;
  EventTriggerBaseType mTriggerType = EventTriggerBaseType::None;
  float mNeedMoveDis = 0;
  float mNeedRage = 0;
  std::string mNeedItemId;
  int mSkillUsePriority = 0;
  bool mIsUnique = false;
  int mLevel = 1;
  int mUniqueKey = 1;
  BattleUnitObjectData* mOwner = nullptr;
  /// The key of a spirit or turret that lives only as long as this slot.
  int mRelationUnitKey = kNoRelation;
};

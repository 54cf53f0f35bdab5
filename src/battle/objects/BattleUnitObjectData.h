#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/objects/BattleAI.h"
#include "battle/objects/BattleBaseObjectData.h"
#include "battle/objects/BattleHurtData.h"
#include "battle/objects/EventComponent.h"
#include "model/state/AttributeComponent.h"

struct Static_BattlefieldEffect_t;
struct Static_Enemy_t;

/// A fighter: an enemy, or the base of the hero. It owns its attributes, skill slots and running executions.
class BattleUnitObjectData : public BattleBaseObjectData {
 public:
  BattleUnitObjectData() : BattleBaseObjectData(BattleBaseObjectType::UNIT) {}

  /// Builds the enemy `mUnitId` with the difficulty factors. An id without a row gives a bare fighter.
  void Init() override;
  void BattleUpdate(float dt) override;
  float GetMoveSpeed() const override { return Attribute(AttributeType::MoveSpeed); }
  void OnRemoved() override;
  BattleUnitObjectData* AsFighter() override { return this; }
  BattleUnitPtr SharedFighter() { return std::static_pointer_cast<BattleUnitObjectData>(shared_from_this()); }

  // Attributes

  float Attribute(AttributeType code) const { return mAttributeComponent->GetAbilityByType(code); }
  /// Adds to an attribute. A change of a part of `MaxHp` moves the current HP by as much.
  void ChangeAttributeByType(AttributeType code, float num);
  /// The same for a pair of ';'-separated table cells.
  void ApplyAttributeChanges(std::string_view codes, std::string_view values);
  void DealAllBattlefielsEffect();
  void DealBattlefielsEffect(const Static_BattlefieldEffect_t& effect);

  // All six are rounded up.
  float GetCurHp() const { return std::ceil(Attribute(AttributeType::Hp)); }
  float GetMaxHp() const { return std::ceil(Attribute(AttributeType::MaxHp)); }
  float GetCurMp() const { return std::ceil(Attribute(AttributeType::Mp)); }
  float GetMaxMp() const { return std::ceil(Attribute(AttributeType::MaxMp)); }
  float GetCurRage() const { return std::ceil(Attribute(AttributeType::CurRage)); }
  float GetMaxRage() const { return std::ceil(Attribute(AttributeType::MaxRage)); }

  void RecoveryHp(float num) { Refill(AttributeType::Hp, AttributeType::MaxHp, num); }
  void RecoveryRage(float num) { Refill(AttributeType::CurRage, AttributeType::MaxRage, num); }
  void RecoveryRageByKill() { RecoveryRage(std::ceil(Attribute(AttributeType::RageRecoveryKill))); }
  void RecoveryRageByLineAttack() { RecoveryRage(std::ceil(Attribute(AttributeType::RageRecoveryLineAttack))); }
  void RecoveryRageByOnhurt() { RecoveryRage(std::ceil(Attribute(AttributeType::RageRecoveryOnhurt))); }
  float GetRageRecoveryTime() const { return Attribute(AttributeType::RageRecoveryTime); }
  void UpdateRageRecovery(float dt);
  bool isFullRage() const { return GetCurRage() == GetMaxRage(); }
  /// 0 for a fighter that can hold no rage.
  float GetRagePercent() const;
  void UseAllRage() { mAttributeComponent->SetBaseAbilityByType(AttributeType::CurRage, 0); }

  // Hits

  bool IsEnableAttacked() const;
  /// A hit from this fighter's numbers as they are now, with the roll for a critical one.
  BattleHurtPtr GetBattleHurtData(float damageRate, const HitParameters& parameters = {});
  /// Takes the damage of the hit less this fighter's reduction, and leaves the hit as it was.
  virtual void Onhurt(const BattleHurtData& hurt);
  void Dead();
  /// The fighter's own reaction to an event, after its skills have started.
  void CheckTrigger(EventTriggerBaseType trigger);

  // Skill slots

  /// Null when the skill does not exist. A second copy of a unique skill is returned but not kept.
  BattleSkillPtr AddSkillById(const std::string& id, int level);
  void AddBaseAttackSkillById(const std::string& id);
  /// Removes the last slot of that id and level, and what it keeps on the battlefield.
  void RemoveSkillById(const std::string& id, int level);
  bool IsHaveSkillById(const std::string& id) const { return GetSkillDataById(id) != nullptr; }
  /// The last slot of that id, or null.
  BattleSkillPtr GetSkillDataById(const std::string& id) const;
  void PresetSpecialSkill();
  void PresetAceSkill();
  /// Starts the execution and steps it until it has finished.
  void AddBattleExecution(SkillExecutionPtr execution);

  // What an enemy's AI does and asks

  void StartSkillById(const std::string& id, TriggerData parameters);
  void StartBaseAttack(TriggerData parameters);
  bool IsHaveExecuteAction() const;
  bool CanBaseAttack() const;
  bool IsPlayerInBaseAttackRange() const;
  bool IsPlayerInSkillRange(float range) const;
  /// One step toward the point, without any test for arrival.
  void UpdateMoveToTarget(float dt, Vec2 target);
  void UpdateMoveToPlayer(float dt);

  // Requests to the view, which do nothing once it is gone

  void SetMoveStatus(bool moving);
  void PlayAction(const std::string& trigger);

  BattleUnitState mCurBattleUnitState = BattleUnitState::IDLE;
  /// Shared with the run's snapshot.
  std::shared_ptr<AttributeComponent> mAttributeComponent;
  EventComponent mEventComponent{*this};
  std::unique_ptr<BattleBaseAI> mBattleBaseAI;
  /// What the AI last started.
  BattleExecutionPtr mCurAction;
  bool mIsDead = false;
  bool mIsHitFly = false;
  bool mCanBulletHurt = true;

  std::string mUnitId;
  std::string mUnitMod;
  std::string mUnitName;
  std::string mUnitTitle;
  // The difficulty, set before `Init`.
  float mChapterValueScale = 1;
  float mChapterHpValueScale = 1;
  float mChapterAttackValueScale = 1;
  float mChapterSpeedValueScale = 1;
  EnemyBaseType mEnemyType = EnemyBaseType::Common;

  std::vector<BattleSkillPtr> mBattleSkillDataList;
  std::vector<SkillExecutionPtr> mBattleExecutionList;
  BattleSkillPtr mBaseAttackSkill;
  BattleSkillPtr mAceSkill;
  BattleSkillPtr mSpecialSkill;

  /// The boss of its wave.
  bool mIsBoss = false;
  bool mIsPlayer = false;
  /// Making its entrance, or waiting to.
  bool mIsComing = false;
  bool mIsWaitComing = false;
  int mAlreadyHaveSpiritNum = 0;
  int mAlreadyHaveTurretNum = 0;
  /// What is left of the hit-stop.
  float mStaticTime = 0;
  /// Where the contact grid last saw its body.
  Vec2 mFiledPos;

 protected:
  void CheckPosBoundary() override;
  /// Adds to a gauge, which stops at its maximum.
  void Refill(AttributeType gauge, AttributeType maximum, float num);

 private:
  void InitEnemy(const Static_Enemy_t& row);
  void InitEnemyAttributes(const Static_Enemy_t& row);
  void UpdateAI(float dt);
  void UpdateSkillList(float dt);
  void UpdateExecutionList(float dt);
  void UpdateAlwaysSkill();
  BattleSkillPtr CreateSlot(const std::string& id);
  /// Ends the casts that the slot has under way, its orbiting bullets and its summon.
  void RecallSkill(const BattleSkillData& slot);
  void StartAction(BattleSkillData& slot, TriggerData parameters);

  void ShowHit(float damage, bool isCrit);
  void MarkDead();
  void DieAsBoss();
  void DieAsEnemy();
  void DropRewards();
};

#pragma once

#include <unordered_map>

#include "combat/CombatTypes.h"
#include "combat/core/Entity.h"
#include "combat/units/EventComponent.h"

namespace Vy::Combat {

class AIComponent;
class AttackComponent;
class AttributeComponent;
class BehaviorComponent;
class MotionComponent;
class UnitViewComponent;

/// A fighter. Its view makes it from a `std::shared_ptr<UnitDataObject>`; its skills and buffs are its children.
class UnitEntity : public Entity {
 public:
  /// How long its body stays after it has left the battle.
  static constexpr float kLingerSeconds = 4;

  void Awake(const std::any& initData) override;
  void Update(float dt) override;
  void OnDestroy() override;

  // Zero while it has no view.
  Vec3 Position() const;
  void SetPosition(const Vec3& position);
  /// Degrees about the vertical axis.
  float Rotation() const;
  void SetRotation(float angle);
  float Radius() const;

  /// Attaching does not activate. An empty asset is logged and gives null.
  SkillAbilityEntity* AttachSkillAbility(const std::shared_ptr<SkillDataObject>& skill);
  BuffAbilityEntity* AttachBuffAbility(const std::shared_ptr<BuffDataObject>& buff);
  /// These only take the ability off the list.
  void UnAttachSkillAbility(SkillAbilityEntity* skill) { std::erase(mSkillList, skill); }
  void UnAttackBuffAbility(BuffAbilityEntity* buff) { std::erase(mBuffList, buff); }
  /// The earliest with that id, or null.
  SkillAbilityEntity* GetSkillAbility(std::string_view id) const;
  BuffAbilityEntity* GetBuffAbility(std::string_view id) const;

  void TriggerEvent(const std::string& name, const TriggerDataBase& data = {}) const;
  void TriggerEvent(EventTriggerType type, const TriggerDataBase& data = {}) const;

  /// Adds `change` to the count of each status among `flags`. A status holds while its count is above 0.
  void CountStatus(StatusType flags, int change);
  bool HasStatus(StatusType status) const;
  bool IsEnableMove() const { return !HasStatus(StatusType::MoveForbid); }
  bool IsEnableAttack() const { return !HasStatus(StatusType::AttackForbid); }
  bool IsEnableReleaseSkill() const { return !HasStatus(StatusType::SkillForbid); }
  bool IsEnableBlink() const { return !HasStatus(StatusType::BlinkForbid); }
  bool IsForceBody() const { return HasStatus(StatusType::FroceBody); }
  bool IsLockAnimation() const { return HasStatus(StatusType::LockAnimation); }
  bool IsImmuneDamage() const { return HasStatus(StatusType::ImmuneDamage); }

  /// Both stop the unit, take it out of its team and destroy it `kLingerSeconds` later; its view tells them apart.
  void OnDead();
  void OnDelete();

  GroupType mGroupType{};
  int mLevel = 0;
  Ref<UnitEntity> mParentUnit;
  /// Seconds until it is removed; 0 or less is no limit.
  float mLeftTime = -1;
  std::shared_ptr<UnitDataObject> mUnitDataObject;

  AttributeComponent* mAttributeComponent = nullptr;
  EventComponent* mEventComponent = nullptr;
  AttackComponent* mAttackComponent = nullptr;
  MotionComponent* mMotionComponent = nullptr;
  AIComponent* mAIComponent = nullptr;
  BehaviorComponent* mBehaviorComponent = nullptr;
  /// Still null while the unit wakes.
  UnitViewComponent* mUnitViewComponent = nullptr;

  SkillAbilityEntity* mNormalAttackSKill = nullptr;
  /// A skill that is destroyed stays listed until it is taken off.
  std::vector<SkillAbilityEntity*> mSkillList;
  std::vector<BuffAbilityEntity*> mBuffList;

  /// Whoever decides that it has died sets this, and its next update runs `OnDead`. No hit points are not enough.
  bool mIsDead = false;
  /// It has left the battle and is lingering.
  bool mIsDestorying = false;

 private:
  void AddComponents();
  void AddAbilities();
  SkillAbilityEntity* Learn(const std::shared_ptr<SkillDataObject>& skill);
  void LeaveBattle(void (UnitViewComponent::*tellView)());

  std::unordered_map<StatusType, int> mBuffStatusCounts;
};

}  // namespace Vy::Combat

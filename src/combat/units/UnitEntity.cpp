/*
 * Builds a fighter from its data and takes it through to its removal. Waking adds the components
 * first, then attaches and activates the skills and buffs. `Update` watches for death or the end
 * of a limited lifetime, and both lead through `LeaveBattle`, which stops the unit, tells the
 * view, leaves the team and schedules the destruction. Position, rotation and radius are read from
 * the view, while statuses are counted here.
 */
#include "combat/units/UnitEntity.h"

#include "combat/abilities/BuffAbilityEntity.h"
#include "combat/abilities/SkillAbilityEntity.h"
#include "combat/ai/AIComponent.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/context/BattleContext.h"
#include "combat/units/BehaviorComponent.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitViewComponent.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

namespace {

// The ability joins the list only once `CreateChild` has returned, so a lookup by id made during
// its creation does not find it. Nothing here rejects a duplicate: attaching the same asset twice
// lists two abilities.
template <class Ability, class Asset>
Ability* AttachAbility(UnitEntity& unit, const std::shared_ptr<Asset>& asset, std::vector<Ability*>& list) {
  if (!asset) {
    Log::Error("unit {} skips an empty {}", unit.mUnitDataObject->Id, NameOfType(typeid(Asset)));
    return nullptr;
  }
  return list.emplace_back(unit.CreateChild<Ability>(asset));
}

// The member pointer selects which asset holds the id, so skills and buffs share one search. It
// reads that asset unchecked, so no listed ability may have a null one.
template <class Ability, class Asset>
Ability* FindAbility(const std::vector<Ability*>& list, std::shared_ptr<Asset> Ability::*asset, std::string_view id) {
  const auto found = std::ranges::find_if(list, [&](const Ability* ability) { return (ability->*asset)->Id == id; });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

// The cast is to a reference, so a component on any other kind of entity throws `std::bad_cast`
// instead of yielding null.
UnitEntity* UnitComponent::OwnerUnit() const { return &dynamic_cast<UnitEntity&>(*GetEntity()); }

void UnitEntity::Awake(const std::any& initData) {
  mUnitDataObject = InitDataAs<std::shared_ptr<UnitDataObject>>(initData);
  if (!mUnitDataObject) throw std::invalid_argument("a unit needs its unit data");
  // Components must come before abilities: `TriggerEvent`, for one, uses `mEventComponent` without
  // a check, and abilities are activated while the unit is still waking.
  AddComponents();
  AddAbilities();
}

void UnitEntity::AddComponents() {
  const BattleContext& context = *BattleContext::Instance;
  mAttributeComponent = AddComponent<AttributeComponent>();
  mEventComponent = AddComponent<EventComponent>();
  mAttackComponent = AddComponent<AttackComponent>();
  mMotionComponent = AddComponent<MotionComponent>();
  mAIComponent = AddComponent(context.mAIComponentType);
  mBehaviorComponent = AddComponent(context.mBehaviorComponentType);
  for (const Class<Component>& type : context.mExpandComponentList) AddComponent(type);
}

void UnitEntity::AddAbilities() {
  // Checked here because a unit may have no normal attack, which `AttachAbility` would log as an
  // error. When present it is also the first entry of `mSkillList`.
  if (mUnitDataObject->DefaultNormalAttack) mNormalAttackSKill = Learn(mUnitDataObject->DefaultNormalAttack);
  for (const auto& skill : mUnitDataObject->SkillList) Learn(skill);
  for (const auto& asset : mUnitDataObject->BuffList) {
    if (BuffAbilityEntity* buff = AttachBuffAbility(asset)) buff->ActivateAbility();
  }
}

SkillAbilityEntity* UnitEntity::Learn(const std::shared_ptr<SkillDataObject>& skill) {
  SkillAbilityEntity* ability = AttachSkillAbility(skill);
  if (ability) ability->ActivateAbility();
  return ability;
}

void UnitEntity::Update(float dt) {
  Entity::Update(dt);
  // Checked after the base update, which may itself have led to the unit's removal. It also keeps
  // a lingering unit, whose `mIsDead` stays true, from running `OnDead` on every update.
  if (mIsDestorying || IsDisposed()) return;
  if (mIsDead) {
    OnDead();
  } else if (mLeftTime > 0) {
    // With 0.05 left and a `dt` of 0.1 this reaches -0.05 and the unit is removed in the same
    // update. The default of -1 never enters this branch, and a death takes precedence over it.
    mLeftTime -= dt;
    if (mLeftTime <= 0) OnDelete();
  }
}

void UnitEntity::OnDestroy() {
  // One that is destroyed outright has not left its team yet.
  if (BattleContext::Instance) BattleContext::Instance->ForgetUnit(this);
}

Vec3 UnitEntity::Position() const { return mUnitViewComponent ? mUnitViewComponent->GetPosition() : Vec3(); }
float UnitEntity::Rotation() const { return mUnitViewComponent ? mUnitViewComponent->GetRotation() : 0; }
float UnitEntity::Radius() const { return mUnitViewComponent ? mUnitViewComponent->GetRaduis() : 0; }

void UnitEntity::SetPosition(const Vec3& position) {
  if (mUnitViewComponent) mUnitViewComponent->SetPosition(position);
}

void UnitEntity::SetRotation(float angle) {
  if (mUnitViewComponent) mUnitViewComponent->SetRotation(angle);
}

SkillAbilityEntity* UnitEntity::AttachSkillAbility(const std::shared_ptr<SkillDataObject>& skill) {
  return AttachAbility(*this, skill, mSkillList);
}

BuffAbilityEntity* UnitEntity::AttachBuffAbility(const std::shared_ptr<BuffDataObject>& buff) {
  return AttachAbility(*this, buff, mBuffList);
}

SkillAbilityEntity* UnitEntity::GetSkillAbility(std::string_view id) const {
  return FindAbility(mSkillList, &SkillAbilityEntity::mSkillData, id);
}

BuffAbilityEntity* UnitEntity::GetBuffAbility(std::string_view id) const {
  return FindAbility(mBuffList, &BuffAbilityEntity::mBuffData, id);
}

void UnitEntity::TriggerEvent(const std::string& name, const TriggerDataBase& data) const {
  mEventComponent->TriggerEvent(name, data);
}

void UnitEntity::TriggerEvent(EventTriggerType type, const TriggerDataBase& data) const {
  mEventComponent->TriggerEvent(type, data);
}

void UnitEntity::CountStatus(StatusType flags, int change) {
  for (const Enumerator& member : EnumeratorsOf<StatusType>()) {
    const auto status = static_cast<StatusType>(member.value);
    // Counting lets sources overlap: two that forbid moving bring the count to 2, and when one
    // ends with -1 the remaining 1 still forbids it. Each +1 therefore needs its own -1 with the
    // same flags.
    if (ShareFlag(flags, status)) mBuffStatusCounts[status] += change;
  }
}

bool UnitEntity::HasStatus(StatusType status) const {
  const auto count = mBuffStatusCounts.find(status);
  return count != mBuffStatusCounts.end() && count->second > 0;
}

void UnitEntity::OnDead() { LeaveBattle(&UnitViewComponent::OnDead); }
void UnitEntity::OnDelete() { LeaveBattle(&UnitViewComponent::OnDelete); }

// `tellView` is the only difference between dying and being removed. The flag goes up first, so
// that whatever the following steps set off already sees the unit as leaving. The entity itself
// stays until the scheduled `Destroy`.
void UnitEntity::LeaveBattle(void (UnitViewComponent::*tellView)()) {
  mIsDestorying = true;
  mMotionComponent->StopMove();
  mBehaviorComponent->StopBehavior();
  if (mUnitViewComponent) (mUnitViewComponent->*tellView)();
  BattleContext::Instance->RemoveUnitEntity(this);
  StartSchedulerOnce([this] { Destroy(this); }, kLingerSeconds);
}

}  // namespace Vy::Combat

/*
 * Spawns an effect from its template, places it on a point of the target unit or under the
 * battle's root, and ties the node's life to the entity. `InitEffect` runs `Spawn` and then the
 * effect's own `InitEffect` in one guarded block, since the second needs the object that the first
 * creates.
 */
#include "combat/effects/EffectEntity.h"

#include "combat/context/BattleContext.h"
#include "combat/context/GameFunction.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"

namespace Vy::Combat {

namespace {

/// Just in front of the point that it hangs at.
const Vec3 kAttachedPosition{0, 0, -1};

// Null for an invalid unit or one without a view component, which `Spawn` turns into an exception.
Node* PointOn(const UnitEntity* unit, ViewPointType point) {
  return Entity::IsVaild(unit) && unit->mUnitViewComponent ? unit->mUnitViewComponent->GetPointObject(point) : nullptr;
}

}  // namespace

void EffectEntity::InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target,
                              const Vec3& position) {
  Log::Catch("特效配置错误，检查特效配置 ", [&] {
    Spawn(config, target, position);
    mEffectObj->InitEffect(config, creator, target, position);
  });
  // Started outside the guarded block, so that an entity left empty by a failed spawn is also
  // removed when the time is up.
  if (config.IsAutoDestory) StartSchedulerOnce([this] { Remove(); }, config.AutoDestoryTime);
}

void EffectEntity::Spawn(const EffectConfig& config, UnitEntity* target, const Vec3& position) {
  const EffectBase* original = config.EffectRes ? config.EffectRes->GetComponent<EffectBase>() : nullptr;
  if (!original) throw std::runtime_error("there is no template with an effect component");
  Node* parent =
      config.IsAttachUnit ? PointOn(target, config.ViewPointType) : BattleContext::Instance->mBattleRoot.Get();
  // Template and parent are both checked before `Instantiate`, so neither failure leaves a stray
  // node behind.
  if (!parent) throw std::runtime_error("there is no point to attach to");

  mEffectObj = Instantiate(original);
  Node* node = mEffectObj->GetNode();
  node->SetParent(parent, true);
  if (config.IsAttachUnit) {
    node->SetLocalPosition(kAttachedPosition);
  } else {
    node->SetPosition(GameFunction::ConvertLogicToViewPosition(position));
  }
}

void EffectEntity::OnDestroy() {
  // Empty when the spawn failed.
  if (mEffectObj) mEffectObj->GetNode()->Destroy();
}

}  // namespace Vy::Combat

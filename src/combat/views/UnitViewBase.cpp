/*
 * Makes the `UnitEntity` for a scene node, registers it with the battle context and then mirrors
 * its attributes into display fields. `InitUnit` runs the sequence: create, register, call the
 * hooks, tell the listeners. Until it has succeeded `mUnitEntity` is unset, and `UpdateProperty`
 * does nothing. `UpdateMode` swaps the model under `mModelRoot` without touching the entity.
 */
#include "combat/views/UnitViewBase.h"

#include "combat/attributes/AttributeComponent.h"
#include "combat/context/BattleContext.h"
#include "combat/context/GameFunction.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "engine/contact/Collider.h"
#include "engine/contact/NavigationAgent.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

namespace {

// A double, so dividing by it keeps the fraction even for a whole-number attribute.
constexpr double kPercent = 100;

}  // namespace

// `mParentUnit` is not described here; code has to set it before `InitUnit`, which copies it into
// the unit.
void UnitViewBase::Describe(Schema<UnitViewBase>& s) {
  s.Field("mUnitData", &UnitViewBase::mUnitData);
  s.Field("mGroupType", &UnitViewBase::mGroupType);
  s.Field("mLevel", &UnitViewBase::mLevel);
  s.Field("mIsSelf", &UnitViewBase::mIsSelf);
  s.Field("mLeftTime", &UnitViewBase::mLeftTime);
  s.Field("mAttributeModifyList", &UnitViewBase::mAttributeModifyList);
  s.Optional("mModelRoot", &UnitViewBase::mModelRoot);
}

void UnitViewBase::OnUpdate() {
  CustomBehaviour::OnUpdate();
  UpdateProperty();
}

void UnitViewBase::InitUnit() {
  BattleContext* context = BattleContext::Instance;
  if (!mUnitData || !context) return Log::Error("the view {} needs unit data and a BattleContext", GetNode()->Path());
  UnitEntity* unit = CreateUnit();
  // The unit is registered, and made the player's if it is the own one, before any hook runs, so
  // hooks can already find it in the context.
  context->AddUnitEntity(unit);
  if (mIsSelf) context->mPlayerUnit = unit;
  OnInitAfter();
  // A unit that joins late gets its start call here, before the listeners hear of it.
  if (context->IsRunning()) OnGameStart();
  context->OnUnitInitAfter.Invoke(unit);
}

UnitEntity* UnitViewBase::CreateUnit() {
  auto* unit = Entity::Create<UnitEntity>(mUnitData);
  mUnitEntity = unit;
  unit->mUnitViewComponent = unit->AddComponent<UnitViewComponent>(this);
  unit->mGroupType = mGroupType;
  unit->mLevel = mLevel;
  unit->mParentUnit = mParentUnit;
  unit->mLeftTime = mLeftTime;
  // Runs after the entity is created from `mUnitData`, so that these values replace those of the
  // data.
  for (const AttributeValue& attribute : mAttributeModifyList) {
    unit->mAttributeComponent->Set(attribute.AttributeType, attribute.Value);
  }
  return unit;
}

void UnitViewBase::UpdateMode(const Node* unitMode, float unitModeScale) {
  if (!unitMode || !mModelRoot) return Log::Error("the view {} needs a model and a model root", GetNode()->Path());
  // Only the first child is the old model; whatever else hung there is let go.
  const std::vector<Node*> children = mModelRoot->Children();
  if (!children.empty()) children.front()->Destroy();
  // `children` is a copy, so detaching does not disturb the loop. The destroyed first child is
  // detached too, which leaves the root empty for the new model.
  for (Node* child : children) child->SetParent(nullptr, true);

  Node* model = Instantiate(unitMode, mModelRoot);
  // Clears whatever placement the source model carried, so that it sits at the root's origin with
  // the requested scale.
  model->SetLocalPosition(Vec3(0));
  model->SetRotation(Vec3(0));
  model->SetScale(unitModeScale);
}

Vec3 UnitViewBase::GetPosition() const { return GameFunction::ConvertViewToLogicPosition(GetNode()->Position()); }

void UnitViewBase::SetRotation(float angle) {
  // A view without a unit may still turn; only a unit with a locked animation refuses.
  if (!mUnitEntity || !mUnitEntity->IsLockAnimation()) MathHelper::SetRotation(*GetNode(), angle);
}

float UnitViewBase::GetRotation() const { return MathHelper::GetRotation(*GetNode()); }
NavigationAgent* UnitViewBase::GetNavigationAgent() const { return GetComponent<NavigationAgent>(); }
PhysicsBody* UnitViewBase::GetPhysicsBody() const { return GetComponent<PhysicsBody>(); }

void UnitViewBase::UpdateProperty() {
  if (!mUnitEntity) return;
  const AttributeComponent& attributes = *mUnitEntity->mAttributeComponent;
  mHp = attributes.GetByKey(AttributeType::Hp);
  mMaxHp = attributes.GetByKey(AttributeType::MaxHP);
  mAttackInterval = attributes.mAttackInterval;
  mAttack = attributes.GetByKey(AttributeType::AttackPower);
  mMoveSpeed = static_cast<float>(attributes.GetByKey(AttributeType::MoveSpeed));
  // A probability of 25 becomes 0.25.
  mCritRate = static_cast<float>(attributes.GetByKey(AttributeType::CritProbability) / kPercent);
  // The attribute holds only the extra damage: 50 becomes 150 percent.
  mCritMulti = ToInt(attributes.GetByKey(AttributeType::CritMultiplier) + kPercent);
}

}  // namespace Vy::Combat

// The actions of the scene "CombatDemo": what the entity framework leaves to a game, in its smallest form.
#include "combat/abilities/BuffAbilityEntity.h"
#include "combat/ai/AIComponent.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/bullets/BulletEntity.h"
#include "combat/context/BattleContext.h"
#include "combat/context/ShowBattleInfo.h"
#include "combat/effects/EffectEntity.h"
#include "combat/executions/ActionExecutions.h"
#include "combat/executions/Actions.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitViewComponent.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

namespace {

// Gives a point of the unit's view in logic coordinates, the space in which the effects and
// bullets below are placed. The view must supply the point asked for.
Vec3 PointOf(const UnitEntity& unit, ViewPointType point) {
  return GameFunction::ConvertViewToLogicPosition(unit.mUnitViewComponent->GetPointObject(point)->Position());
}

/// What a hit does.
struct Blow {
  static void Describe(Schema<Blow>& s) {
    s.Field("damage", &Blow::damage);
    s.Field("effect", &Blow::effect);
    s.Field("buff", &Blow::buff);
  }

  void Land(UnitEntity* attacker, UnitEntity* victim) const {
    // Several hits can reach one unit, and a bullet's events may come without one. Leaving here
    // keeps a dead unit from taking further damage, effects or buffs.
    if (!victim || victim->mIsDead) return;
    victim->mAttributeComponent->AddHP(-damage);
    // A unit left with exactly 0 HP counts as dead. The flag is what later hits, instant actions
    // and Approach look at, so it has to follow the HP at once.
    victim->mIsDead = victim->mAttributeComponent->GetByKey(AttributeType::Hp) <= 0;
    ShowBattleInfo::ShowDamage(victim, damage, false);
    // Death is tested only on entry, so a killing blow still shows its number and effect and still
    // attaches its buff.
    Entity::Create<EffectEntity>()->InitEffect(effect, attacker, victim, PointOf(*victim, ViewPointType::Body));
    if (!buff) return;
    BuffAbilityEntity* ability = victim->AttachBuffAbility(buff);
    // The caster is set before activation, so that whatever the buff starts at once already finds
    // it.
    ability->mCasterUnit = attacker;
    ability->ActivateAbility();
  }

  int damage = 0;
  EffectConfig effect;
  std::shared_ptr<BuffDataObject> buff;
};

/// An action that is over as soon as it has been performed.
struct InstantAction : ActionBase {
  // One execution class serves all instant actions: it fetches the action from its data and leaves
  // the difference to the virtual Perform.
  class Execution : public ActionExecutionEntity {
    void Executing() override {
      // A missing or dead executor skips the action but not EndExecute, without which the
      // execution would never report that it is over.
      if (mExecutor && !mExecutor->mIsDead) mData.As<InstantAction>().Perform(*mExecutor, *mData.mExecData);
      EndExecute();
    }
  };

  explicit InstantAction(ActionType type, ActionExcutionReason reason = ActionExcutionReason::SkillRelease)
      : ActionBase(reason), mType(type) {}
  ActionAttribute Attribute() const override { return {"瞬发", mType, Class<ActionExecutionEntity>::Of<Execution>()}; }
  // Perform is const and gets the run's state through its parameters, so an action keeps nothing
  // from one run to the next.
  virtual void Perform(UnitEntity& unit, const ExecData& run) const = 0;

  // Fixed by the constructor of each derived action, and therefore not among the described fields.
  ActionType mType;
};

struct Animate : InstantAction {
  Animate() : InstantAction(ActionType::PlayAnimation) {}
  static void Describe(Schema<Animate>& s) {
    s.Base<ActionBase>();
    s.Field("animation", &Animate::animation);
  }

  void Perform(UnitEntity& unit, const ExecData&) const override { unit.mUnitViewComponent->PlayAnimation(animation); }

  AnimationType animation{};
};

/// Hits the enemies in an area around the unit.
struct Strike : InstantAction {
  Strike() : InstantAction(ActionType::Attack) {}
  static void Describe(Schema<Strike>& s) {
    s.Base<ActionBase>();
    s.Field("area", &Strike::area);
    s.Field("blow", &Strike::blow);
  }

  void Perform(UnitEntity& unit, const ExecData& run) const override {
    const float facing = run.GetDirection(&unit, &area.mAttackDirectionConfig);
    // The area is centred on the unit and turned to `facing`. EnemyTeam is passed together with
    // the unit's own group, so enemies are meant from its point of view.
    for (UnitEntity* victim : BattleContext::Instance->GetTargetUnits(area, run.mSkillAttackedUnit, unit.Position(),
                                                                      facing, GroupType::EnemyTeam, unit.mGroupType)) {
      blow.Land(&unit, victim);
    }
  }

  DamageRangeConfig area;
  Blow blow;
};

/// Hurts the unit that carries the buff.
struct Suffer : InstantAction {
  Suffer() : InstantAction(ActionType::UnitDamge, ActionExcutionReason::Buff) {}
  static void Describe(Schema<Suffer>& s) {
    s.Base<ActionBase>();
    s.Field("blow", &Suffer::blow);
  }

  // The roles are turned round compared with Strike: the executor is the victim, and the unit that
  // triggered the buff is the attacker, and so the caster of a buff that this blow attaches.
  void Perform(UnitEntity& unit, const ExecData& run) const override { blow.Land(run.mBuffTriggerUnit, &unit); }

  Blow blow;
};

/// Fires at the target, or with a `reach` that far in its direction, hitting what is in the way.
struct Shoot : InstantAction {
  Shoot() : InstantAction(ActionType::ReleaseSkill) {}
  static void Describe(Schema<Shoot>& s) {
    s.Base<ActionBase>();
    s.Field("bullet", &Shoot::bullet);
    s.Field("reach", &Shoot::reach);
    s.Field("maxHits", &Shoot::maxHits);
    s.Field("blow", &Shoot::blow);
  }

  void Perform(UnitEntity& unit, const ExecData& run) const override {
    const Vec3 start = PointOf(unit, ViewPointType::BulletLaunch);
    // The direction runs from the unit's position to the input point, but the distance counts from
    // the muzzle. With the unit at (0, 0, 0), the input at (3, 0, 4) and a reach of 10, the aim
    // lies (6, 0, 8) from `start`. With a reach of 0 the input point itself is the aim.
    const Vec3 aim = reach > 0 ? start + Normalized(run.mInputPoint - unit.Position()) * reach : run.mInputPoint;
    // A shot with a reach gets no target, only a point to fly to.
    UnitEntity* target = reach > 0 ? nullptr : run.mSkillAttackedUnit.Get();
    // The hits can come after Perform has returned. The callback holds the action by pointer, so
    // the action must outlive the shot.
    const auto land = [this, attacker = Ref(&unit)](UnitEntity* victim, Vec3) { blow.Land(attacker, victim); };

    auto* shot = Entity::Create<BulletEntity>();
    shot->InitBullet(bullet, start, &unit, target, aim, GroupType::EnemyTeam, maxHits);
    // Both events lead to the same blow, and both listeners are in place before Emit, so that not
    // even an immediate hit is missed. A completion without a unit does nothing, as Land ignores
    // null.
    shot->OnCollisionUnit.Listen(shot, land);
    shot->OnCompleted.Listen(shot, land);
    shot->Emit();
  }

  BulletConfig bullet;
  float reach = 0;
  int maxHits = 0;
  Blow blow;
};

/// Runs at the behaviour's target until it is within arm's length.
struct Approach : ActionBase {
  // Unlike the instant actions, this one stays alive over many fixed steps and ends itself when
  // there is nothing left to run to.
  class Execution : public ActionMotionExecutionEntity {
    void Executing() override { mExecutor->mUnitViewComponent->PlayAnimation(AnimationType::Move); }

    void FixedUpdate(float dt) override {
      constexpr float kArmsLength = 0.8f;
      // The target is read anew in each step, so the unit follows if the behaviour changes it.
      const UnitEntity* target = mData.mExecData->mBehaviorInputUnit;
      if (!target || target->mIsDead || GameFunction::UnitDistance(mExecutor, target) <= kArmsLength) {
        // Executing switched to the running animation, so each way out has to switch back to idle.
        mExecutor->mUnitViewComponent->PlayAnimation(AnimationType::Idle);
        return EndExecute();
      }
      const auto speed = static_cast<float>(mExecutor->mAttributeComponent->GetByKey(AttributeType::MoveSpeed));
      // The step is speed times time in the target's present direction: a speed of 5 and a `dt` of
      // 0.02 move the unit by 0.1.
      mExecutor->mMotionComponent->Move(Normalized(target->Position() - mExecutor->Position()) * speed * dt);
    }
  };

  Approach() : ActionBase(ActionExcutionReason::Behavior) {}
  ActionAttribute Attribute() const override {
    return {"逼近", ActionType::MoveToTarget, Class<ActionExecutionEntity>::Of<Execution>()};
  }
};

// Registers the concrete actions when the program starts. InstantAction is abstract and stays out;
// a new action has to be added here.
const RegisterTypes<Animate, Strike, Suffer, Shoot, Approach> kTypes("Demo");

}  // namespace

}  // namespace Vy::Combat

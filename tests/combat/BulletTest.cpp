/*
 * Fires bullets and spawns effects from templates built in the tests, then checks where they go,
 * whom they hit and when they vanish. Fire sends a bullet from the origin and records contacts in
 * mHits and completion in the diary, with the unit reached, or "nobody", and the x position.
 * Homing bullets end by arriving, contact bullets by their last hit or a wall, and tracking
 * bullets by arriving or running out of time. Effects and areas are created through EffectEntity
 * and follow the battle's clock.
 */
#include "combat/bullets/BulletEntity.h"
#include "combat/bullets/Bullets.h"
#include "combat/effects/ColliderBase.h"
#include "combat/effects/CollisionListener.h"
#include "combat/effects/EffectEntity.h"
#include "engine/motion/Animator.h"
#include "tests/combat/CombatFixture.h"

namespace Vy::Combat {

namespace {

using enum GroupType;

class CombatBulletTest : public CombatFixture {
 protected:
  /// A template that senses within half a unit.
  template <class Kind>
  static Node* Sensor() {
    // Templates are kept on the shelf, apart from the battle's own nodes, so that they take no
    // part in it themselves.
    Node* node = Node::Create("Sensor", &World::Shelf());
    node->AddComponent<Kind>();
    node->AddComponent<SphereCollider>()->isTrigger = true;
    node->AddComponent<CollisionListener3D>();
    return node;
  }

  static UnitEntity* Solid(const std::string& name, GroupType group, float x) {
    const GameUnitView* view = PlaceView(group, {x, 0, 0});
    // The collider is added before the unit starts, so the unit is complete from its first pass.
    view->GetNode()->AddComponent<CapsuleCollider>();
    UnitEntity* unit = Start(view);
    unit->Name = name;
    return unit;
  }

  /// From the origin, at a quarter of a unit each pass.
  template <class Kind>
  BulletEntity* Fire(UnitEntity* creator, UnitEntity* target, float x, int maxHits = 0) {
    BulletConfig config;
    config.mBulletRes = Sensor<Kind>();
    config.mBulletSpeed = kPassesPerSecond / 4;
    auto* bullet = Entity::Create<BulletEntity>();
    bullet->InitBullet(config, {}, creator, target, {x, 0, 0}, EnemyTeam, maxHits);
    // Both listeners are attached before Emit, so nothing that the flight raises can be missed.
    bullet->OnCollisionUnit.Listen(mContext, [this](UnitEntity* unit, Vec3) { mHits.push_back(unit->Name); });
    bullet->OnCompleted.Listen(mContext, [this](UnitEntity* unit, Vec3 at) {
      Note(fmt::format("{} {:.2f}", unit ? unit->Name : "nobody", at.x));
    });
    bullet->Emit();
    return bullet;
  }

  std::vector<std::string> mHits;
};

TEST_F(CombatBulletTest, AHomingBulletArrivesAtTheBorderEvenWhilePaused) {
  UnitEntity* target = Solid("target", EnemyTeam, 2);
  Fire<BulletNormal>(Hero(), target, 2);
  target->SetPosition({3.1f, 0, 0});
  mContext->PasueBattle();
  Pass(20);
  // The bullet follows the target to 3.1 and stops at its border, 1 nearer: 2.1 / 0.25 is 8.4, so
  // it arrives on pass 9. The x reported is the target's own, and an arrival is not counted as a
  // contact.
  EXPECT_THAT(mDiary, ElementsAre("target 3.10@9"));
  EXPECT_THAT(mHits, IsEmpty());
  EXPECT_EQ(Node::Find("Sensor"), nullptr);
}

TEST_F(CombatBulletTest, AHomingBulletFliesOnToWhereItsTargetWas) {
  UnitEntity* target = Solid("target", EnemyTeam, 3.1f);
  Fire<BulletNormal>(Hero(), target, 0);
  Pass(2);
  Entity::Destroy(target);
  Pass(20);
  // Without a target there is no border to stop at, so the whole 3.1 is flown: 3.1 / 0.25 is 12.4,
  // which takes 13 passes.
  EXPECT_THAT(mDiary, ElementsAre("nobody 3.10@13"));
}

TEST_F(CombatBulletTest, AContactBulletStopsAtItsLastHitEvenWithinOneStep) {
  for (const char* name : {"a", "b", "c"}) Solid(name, SelfTeam, 4);
  // All three targets stand on one spot and are touched in the same step, so the limit of 2 has to
  // be checked between hits. The creator is touched at the start but is not hit.
  const Ref<BulletEntity> bullet = Fire<BulletCollider>(Solid("creator", EnemyTeam, 0), nullptr, 10, 2);
  Pass(60);
  EXPECT_THAT(mHits, ElementsAre("a", "b"));
  EXPECT_THAT(mDiary, IsEmpty());
  EXPECT_FALSE(bullet);
}

TEST_F(CombatBulletTest, WhateverHasNoViewIsAWallAndCompletesItOnce) {
  Solid("enemy", EnemyTeam, 2);
  // This view is disabled and has no unit. The bullet flies past it at 3, neither hitting it nor
  // taking it for a wall.
  GameUnitView* unstarted = PlaceView(EnemyTeam, {3, 0, 0});
  unstarted->SetEnabled(false);
  unstarted->GetNode()->AddComponent<CapsuleCollider>();
  Node* wall = Node::Create("Wall");
  wall->SetPosition(Vec2(6, 0));
  // Two colliders on one node could report two contacts, but the bullet may complete just once.
  wall->AddComponent<BoxCollider>();
  wall->AddComponent<SphereCollider>();
  Fire<BulletCollider>(Hero(), nullptr, 10);
  Pass(60);
  EXPECT_THAT(mHits, ElementsAre("enemy"));
  EXPECT_THAT(mDiary, ElementsAre(testing::StartsWith("nobody 5.")));
}

TEST_F(CombatBulletTest, ATrackingBulletStartsOnCourseTurnsSlowlyAndGivesUp) {
  Fire<BulletInertialTracking>(Hero(), nullptr, -2.1f);
  Pass(10);
  EXPECT_THAT(mDiary, ElementsAre("nobody -2.10@9"));

  const Ref<BulletBase> bullet = Fire<BulletInertialTracking>(Hero(), nullptr, 100)->mBulletObj;
  // The target is moved behind the bullet in flight. It turns by 100 degrees a second, so one pass
  // adds only 100 * kPass to its course of 90.
  bullet->mTargetPosition.x = -100;
  Pass();
  EXPECT_FLOAT_EQ(MathHelper::GetRotation(*bullet->GetNode()), 90 + 100 * kPass);
  // Together with the pass above this makes 80 passes, the last on which the bullet still exists.
  // It gives up on the next one.
  Pass(79);
  EXPECT_TRUE(bullet);
  Pass();
  EXPECT_FALSE(bullet);
}

TEST_F(CombatBulletTest, AnAreaSensesTheTeamsAsTheyStandAndGoesInBattleTime) {
  UnitEntity* enemy = Solid("enemy", EnemyTeam, 0);
  Solid("hero", SelfTeam, 0);
  EffectConfig config;
  config.EffectRes = Sensor<ColliderNormal>();
  auto* effect = Entity::Create<EffectEntity>();
  effect->InitEffect(config, enemy, nullptr, {});
  const Ref<ColliderBase> area = effect->mEffectObj->GetComponent<ColliderBase>();
  // The group is taken as it stands here, not relative to the creator: the enemy's own area senses
  // the enemy and not the hero.
  area->InitCollider(EnemyTeam);
  area->OnCollisionUnitEnter.Listen(area, [&](UnitEntity* unit, Vec3) { mHits.push_back("in " + unit->Name); });
  area->OnCollisionUnitExit.Listen(area, [&](UnitEntity* unit) { mHits.push_back("out " + unit->Name); });
  mContext->mTimeScale = 2;
  Pass(10);
  enemy->SetPosition({5, 0, 0});
  // This reaches one pass short of a full second. At double speed that second is two seconds of
  // battle time, when the area ends.
  Pass(kPassesPerSecond - 11);
  EXPECT_THAT(mHits, ElementsAre("in enemy", "out enemy"));
  EXPECT_TRUE(area);
  Pass();
  EXPECT_FALSE(area);
}

TEST_F(CombatBulletTest, EffectsAreMirroredByTheirCreatorsTeam) {
  UnitEntity* hero = Hero();
  UnitEntity* enemy = Enemy();
  using enum EffectDirectionType;
  // Only the width changes sign, and the enemy's side turns the chosen direction round. None
  // ignores the side, and a missing creator leaves the effect unmirrored and logs an error.
  const std::tuple<EffectDirectionType, UnitEntity*, float> cases[] = {
      {Froward, hero, 1.5f},   {Froward, enemy, -1.5f}, {Backward, hero, -1.5f},
      {Backward, enemy, 1.5f}, {None, enemy, 1.5f},     {Froward, nullptr, 1.5f}};
  EffectConfig config;
  config.EffectRes = Sensor<EffectNormal>();
  config.Scale = 1.5f;
  for (const auto& [direction, creator, width] : cases) {
    config.EffectDirection = direction;
    auto* effect = Entity::Create<EffectEntity>();
    effect->InitEffect(config, creator, nullptr, {});
    EXPECT_EQ(effect->mEffectObj->GetNode()->Scale(), Vec3(width, 1.5f, 1.5f));
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no creator")));
}

TEST_F(CombatBulletTest, ABulletIsBuiltAtItsScaleWhereItStarts) {
  BulletConfig config;
  config.mBulletRes = Sensor<BulletCollider>();
  // A scale of 0 or below falls back to 1. The node is checked without Emit or a pass, so scale,
  // place and parent must be set by InitBullet alone.
  for (const auto& [scale, expected] : {std::pair{0.f, 1.f}, {-1.f, 1.f}, {2.f, 2.f}}) {
    config.mScale = scale;
    auto* bullet = Entity::Create<BulletEntity>();
    bullet->InitBullet(config, {1, 2, 0}, Hero(), nullptr, {5, 2, 0}, EnemyTeam, 0);
    const Node* node = bullet->mBulletObj->GetNode();
    EXPECT_EQ(node->Scale(), Vec3(expected)) << scale;
    EXPECT_EQ(node->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(node->Parent(), mContext->GetNode());
  }
}

TEST_F(CombatBulletTest, AnEffectLiesFlatAndPlaysAtTheBattlesSpeedOfItsSpawn) {
  Node* flat = Sensor<EffectNormal>();
  flat->GetComponent<EffectNormal>()->mIs2D = true;
  Node::Create("Clip", flat)->AddComponent<Animator>();
  EffectConfig config;
  config.EffectRes = flat;
  mContext->mTimeScale = 0.5f;
  auto* effect = Entity::Create<EffectEntity>();
  effect->InitEffect(config, nullptr, nullptr, {});
  // The later change must not reach the animator, which keeps the speed of 0.5 read at its spawn.
  mContext->mTimeScale = 1;
  const Node* node = effect->mEffectObj->GetNode();
  EXPECT_EQ(node->Rotation().x, 90);
  EXPECT_EQ(node->GetComponentInChildren<Animator>()->speed, 0.5f);
}

TEST_F(CombatBulletTest, BrokenTemplatesAreLoggedAndLeaveNothing) {
  // The template carries an effect instead of a bullet, so the entity is disposed during
  // InitBullet. Fire still attaches listeners and emits afterwards, which must do no harm.
  EXPECT_TRUE(Fire<EffectNormal>(Hero(), nullptr, 1)->IsDisposed());
  const Ref<EffectEntity> effect = Entity::Create<EffectEntity>();
  effect->InitEffect({}, nullptr, nullptr, {});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bullet component"), HasSubstr("特效配置错误，检查特效配置")));
  Pass(2 * kPassesPerSecond);
  EXPECT_FALSE(effect);
  EXPECT_EQ(mContext->GetNode()->ChildCount(), 0);
}

}  // namespace

}  // namespace Vy::Combat

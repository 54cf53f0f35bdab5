/*
 * Drives a battle context pass by pass and checks its clock, its events, its searches for units,
 * the finders that turn a run's data into directions and positions, and the display hooks. Most
 * tests place units with Hero and Enemy, act on the context or the units, and compare either a
 * returned unit or the diary, where an entry such as "lost@8" names the pass that wrote it. Errors
 * that a case provokes are collected with TakeErrors. Groups passed to a search are mostly
 * relative to the asking side, so EnemyTeam asked by an enemy means the hero's side.
 */
#include "combat/context/GameFunction.h"
#include "combat/context/ShowBattleInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/combat/CombatFixture.h"

namespace Vy::Combat {

namespace {

using CombatContextTest = CombatFixture;
using enum GroupType;

TEST_F(CombatContextTest, OnlyARunningBattlePassesTimeAndRaisesEvents) {
  UnitEntity* hero = Hero();
  UnitEntity* enemy = Enemy();
  mContext->OnEnemyClear.Listen(mContext, Noting("won"));
  mContext->OnSelfClear.Listen(mContext, Noting("lost"));
  hero->StartSchedulerOnce(Noting("timer"), kPass);
  mContext->PasueBattle();
  mContext->StartBattle();
  // The enemy leaves while the battle is paused, and "won" must stay out of the diary although its
  // team is then empty. StartBattle above does not lift the pause.
  enemy->OnDelete();
  Pass(5);
  mContext->ResumeBattle();
  mContext->mTimeScale = 0.5f;
  Pass(2);
  hero->mIsDead = true;
  Pass(10 * kPassesPerSecond);
  // Five paused passes add nothing. At half speed passes 6 and 7 make up the one kPass that the
  // timer needs, and the dead hero is noticed on pass 8. The long run afterwards adds no entry, as
  // the battle is over.
  EXPECT_THAT(mDiary, ElementsAre("timer@7", "lost@8"));
  EXPECT_EQ(mContext->mGameStatus, BattleStatus::GameOver);
  EXPECT_FALSE(hero->IsDisposed());
}

TEST_F(CombatContextTest, AListenerMayResetTheBattleInTheMiddleOfAPass) {
  // This timer is due at once, so it would write to the diary if it survived the reset.
  Entity::Create<Entity>()->StartSchedulerOnce(Noting("old root"), 0);
  const Ref<UnitEntity> hero = Hero();
  Enemy()->mIsDead = true;
  // The reset destroys the very units that the pass is working through, so the pass must not go on
  // with them once the listener returns.
  mContext->OnUnitDead.Listen(mContext, [&](UnitEntity*) {
    mContext->ResetBattle();
    mContext->StartBattle();
  });
  Pass(2);
  EXPECT_THAT(mDiary, IsEmpty());
  EXPECT_FALSE(hero);
  EXPECT_EQ(Node::Find("Unit"), nullptr);
  EXPECT_TRUE(mContext->IsRunning());
  EXPECT_THAT(Entity::Master()->AllComponents, IsEmpty());
}

TEST_F(CombatContextTest, AListenerMayDestroyTheContextInTheMiddleOfAPass) {
  Enemy();
  Hero()->mIsDead = true;
  // The context's own node goes away while its event is still being raised. The second pass then
  // runs with no context at all.
  mContext->OnSelfClear.Listen(mContext, [&] { World::DestroyNow({mContext->GetNode()}); });
  Pass(2);
  EXPECT_FALSE(MasterEntity::Instance);
  EXPECT_EQ(Start(PlaceView(SelfTeam)), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BattleContext")));
}

TEST_F(CombatContextTest, TheNearestIsFoundByItsBorderAlongXAlone) {
  UnitEntity* hero = Hero();
  UnitEntity* right = Enemy(3, 9);
  UnitEntity* left = Enemy(-3);
  UnitEntity* far = Enemy(6);
  // Distance is taken along x to the target's border: the unit 3 away is within 2 but not within
  // 1.5, and its y of 9 does not count. The left unit is equally near, and the one placed first
  // wins.
  EXPECT_EQ(mContext->FindNearEnemy(hero, {0, 2}), right);
  EXPECT_EQ(mContext->FindNearEnemy(hero, {2.5f, 9}), far);
  EXPECT_EQ(mContext->FindNearEnemy(hero, {0, 1.5f}), nullptr);
  // The group is relative to the asking unit. A minimum of 1 keeps that unit itself out of the
  // search among its own team, while the range {0, 0} finds nobody else.
  EXPECT_EQ(mContext->FindNearUnit(far, EnemyTeam, Range::Max()), hero);
  EXPECT_EQ(mContext->FindNearUnit(far, SelfTeam, {1, 9}), right);
  EXPECT_EQ(mContext->FindNearFriend(far, {0, 0}), far);
  // An immune unit is passed over by the search, so the equally near one on the left takes its
  // place.
  right->CountStatus(StatusType::ImmuneDamage, 1);
  EXPECT_EQ(mContext->FindNearEnemy(hero, Range::Max()), left);
  Entity::Destroy(left);
  EXPECT_THAT(mContext->mEnemyTeamList, ElementsAre(right, far));
}

TEST_F(CombatContextTest, ANeutralUnitIsInNoTeamButItsLeavingCounts) {
  UnitEntity* hero = Hero();
  UnitEntity* enemy = Enemy(5);
  UnitEntity* neutral = Start(PlaceView(NeutralTeam, {1, 0, 0}));
  EXPECT_EQ(mContext->FindFirstEnemyUnit(SelfTeam), enemy);
  EXPECT_EQ(mContext->FindFirstEnemyUnit(NeutralTeam), hero);
  // The neutral unit is 4 away, so its border would lie inside this range, yet it is not found.
  // With the full range the asking unit finds itself.
  EXPECT_EQ(mContext->FindNearUnit(enemy, NeutralTeam, {1, 3.5f}), nullptr);
  EXPECT_EQ(mContext->FindNearUnit(enemy, NeutralTeam, Range::Max()), enemy);
  EXPECT_THAT(mContext->GetUnitsByCircleRange({}, 0, 9, SelfTeam | EnemyTeam | NeutralTeam), ElementsAre(hero, enemy));
  mContext->OnUnitDead.Listen(mContext, [&](UnitEntity* unit) { Note(unit == neutral ? "neutral" : "other"); });
  neutral->mIsDead = true;
  Pass();
  EXPECT_THAT(mDiary, ElementsAre("neutral@1"));
}

TEST_F(CombatContextTest, AreasHitEachUnitOnce) {
  UnitEntity* hero = Hero();
  UnitEntity* above = Enemy(0, 4);
  UnitEntity* right = Enemy(3);
  UnitEntity* below = Enemy(0, -4);
  UnitEntity* immune = Enemy(1);
  immune->CountStatus(StatusType::ImmuneDamage, 1);
  using enum DamageRangeType;
  // Rotation 0 faces up and 270 faces right, and an opening of 0 means the same as 360. The immune
  // unit stands inside the area but is left out, except by Single, which takes the given unit
  // without that test. The last row shows that Single still checks the side.
  const struct {
    DamageRangeType type;
    float rotation, opening;
    GroupType attacker;
    UnitList expected;
  } cases[] = {{Sector, 0, 90, SelfTeam, {above}},
               {Sector, 270, 90, SelfTeam, {right}},
               {Sector, 0, 360, SelfTeam, {above, right, below}},
               {Sector, 0, 0, SelfTeam, {above, right, below}},
               {Circle, 0, 0, EnemyTeam, {hero}},
               {Single, 0, 0, SelfTeam, {immune}},
               {Single, 0, 0, EnemyTeam, {}}};
  for (const auto& [type, rotation, opening, attacker, expected] : cases) {
    DamageRangeConfig area;
    area.mDamageRangeType = type;
    area.mMaxRange = 2;
    area.mAngel = opening;
    EXPECT_EQ(mContext->GetTargetUnits(area, immune, {}, rotation, EnemyTeam, attacker), expected)
        << EnumName(type) << " " << rotation << " " << opening;
  }
  // Seen from the enemy team, Self and Enemy change places while Neutral stays, so a mask that
  // holds both sides comes back the same.
  EXPECT_EQ(GameFunction::ConverGroup(EnemyTeam, SelfTeam | EnemyTeam), SelfTeam | EnemyTeam);
  EXPECT_EQ(GameFunction::ConverGroup(EnemyTeam, SelfTeam | NeutralTeam), EnemyTeam | NeutralTeam);
}

TEST_F(CombatContextTest, FindersFallBackWhenTheirUnitIsGone) {
  UnitEntity* hero = Hero();
  UnitEntity* enemy = Enemy(4);
  enemy->SetRotation(90);
  const ExecData run{.mSkillReleaseUnit = hero, .mSkillAttackedUnit = enemy, .mInputPoint = {-2, 0, 0}};
  DirectionFinder facing(ActionExcutionReason::SkillRelease);
  facing.SetType(DirectionType::UnitDirection);
  facing.mUnitFinder->mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::AttackedUnit;
  facing.mAngelOffset = 10;
  PositionFinder behind;
  behind.mPositionFinderType = PositionFinderType::UnitPosition;
  behind.mUnitFinder = facing.mUnitFinder;
  behind.mOffsetPositionFinder.SetEnable(true);
  // Switching it on again keeps the direction that was authored for it.
  const std::shared_ptr<DirectionFinder> authored = behind.mOffsetPositionFinder.mOffsetDirectionFinder;
  behind.mOffsetPositionFinder.SetEnable(true);
  ASSERT_EQ(behind.mOffsetPositionFinder.mOffsetDirectionFinder, authored);
  behind.mOffsetPositionFinder.mOffsetLength = 3;
  // The enemy's rotation of 90 plus the offset of 10 gives 100.
  EXPECT_EQ(run.GetDirection(hero, &facing), 100);
  EXPECT_EQ(GameFunction::GetDirectionRotation(&facing, hero, enemy, {}), 100);
  // The run adds the offset of 3 along x, from 4 to 7, whereas the GameFunction version returns
  // the unit's place without it.
  EXPECT_FLOAT_EQ(run.GetPosition(hero, &behind).x, 7);
  EXPECT_EQ(GameFunction::GetPosition(&behind, hero, enemy, {}).x, 4);

  // With the unit gone, the rotation counts as 0, leaving only the angle offset of 10. The
  // position starts from the input point, and its offset of 3 runs along z, which is where
  // rotation 0 points.
  Entity::Destroy(enemy);
  EXPECT_EQ(run.GetDirection(hero, &facing), 10);
  EXPECT_EQ(GameFunction::GetDirectionRotation(&facing, nullptr, enemy, {}), 10);
  EXPECT_EQ(run.GetPosition(nullptr, &behind), Vec3(-2, 0, 3));

  // Missing finders are logged, and the position falls back to the bare input point with no
  // offset.
  behind.mUnitFinder = nullptr;
  behind.mOffsetPositionFinder.mOffsetDirectionFinder = nullptr;
  EXPECT_EQ(run.GetPosition(hero, &behind), run.mInputPoint);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UnitFinder"), HasSubstr("DirectionFinder")));
}

TEST_F(CombatContextTest, AnInputDirectionOnTheExecutorIsItsOwnFacing) {
  UnitEntity* hero = Hero(1);
  hero->SetRotation(30);
  DirectionFinder input(ActionExcutionReason::SkillRelease);
  input.mAngelOffset = 5;
  // A point on the executor gives no direction, so its own 30 is used: 30 + 5 = 35. Straight up is
  // 0 and left is 90, which with the offset make 5 and 95.
  const std::pair<Vec3, float> cases[] = {{{1, 0, 0}, 35}, {{1, 4, 0}, 5}, {{-1, 0, 0}, 95}};
  for (const auto& [point, expected] : cases) {
    const ExecData run{.mInputPoint = point};
    EXPECT_FLOAT_EQ(run.GetDirection(hero, &input), expected) << point.x << " " << point.y;
  }
}

/// Writes down what it is asked to show.
class Teller : public ShowBattleInfo {
 public:
  std::vector<std::string> mTold;

 private:
  void _showDamage(UnitEntity*, int damage, bool isCrit) override {
    mTold.push_back(fmt::format("{}{}", damage, isCrit ? "!" : ""));
  }
  void _showMiss(UnitEntity*) override { mTold.emplace_back("miss"); }
  void _showSkillName(UnitEntity*, const SkillDataObject& skill) override { mTold.push_back(skill.Name); }
};

TEST_F(CombatContextTest, TheDisplayHooksReachOnlyTheLiveInstance) {
  UnitEntity* hero = Hero();
  SkillDataObject skill;
  skill.Name = "slash";
  const auto tellAll = [&] {
    ShowBattleInfo::ShowDamage(hero, 12, true);
    ShowBattleInfo::ShowMiss(hero);
    ShowBattleInfo::ShowSkillName(hero, skill);
  };
  // No instance exists yet, so these calls must simply do nothing.
  tellAll();

  const Ref<Teller> first = Node::Create("First")->AddComponent<Teller>();
  tellAll();
  first->mIsShowSkillName = true;
  tellAll();
  EXPECT_THAT(first->mTold, ElementsAre("12!", "miss", "12!", "miss", "slash"));

  const Ref<Teller> second = Node::Create("Second")->AddComponent<Teller>();
  tellAll();
  EXPECT_THAT(second->mTold, ElementsAre("12!", "miss"));
  first->GetNode()->Destroy();
  Step();
  tellAll();
  EXPECT_THAT(second->mTold, ElementsAre("12!", "miss"));
}

TEST_F(CombatContextTest, ASectorMarkerIsCutToItsOpeningAndGoesAgain) {
  auto* info = Node::Create("Info")->AddComponent<ShowBattleInfo>();
  info->mShowTemplate = Node::Create("Marker", &World::Shelf());
  DamageRangeConfig area;
  area.mMaxRange = 3;
  // The area's type has not been set yet, and no marker is placed for it.
  info->_showDamageRange({}, 0, area, 0);
  EXPECT_EQ(mContext->GetNode()->ChildCount(), 0);
  area.mDamageRangeType = DamageRangeType::Circle;
  info->_showDamageRange({1, 2, 0}, 0, area, 1);
  const Ref<Node> circle = mContext->GetNode()->FindChild("Marker");
  EXPECT_EQ(circle->Scale(), Vec3(3));
  EXPECT_EQ(circle->Position(), Vec3(1, 2, 0));

  area.mDamageRangeType = DamageRangeType::Sector;
  area.mAngel = 90;
  info->_showDamageRange({}, 0, area, 0);
  // A sector needs a SpriteRenderer to be cut. Without one the copy is dropped, and the single
  // child left is the circle.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SpriteRenderer")));
  EXPECT_EQ(mContext->GetNode()->ChildCount(), 1);
  Pass(kPassesPerSecond);
  EXPECT_FALSE(circle);

  info->mShowTemplate->AddComponent<SpriteRenderer>();
  info->_showDamageRange({}, 0, area, 0);
  const Ref<SpriteRenderer> marker = mContext->GetComponentInChildren<SpriteRenderer>();
  // For an opening of 90, 270 is 360 - 90 and 45 is half the opening.
  EXPECT_EQ(marker->material.GetFloat("_Arc1"), 270);
  EXPECT_EQ(marker->material.GetFloat("_Angle"), 45);
  Pass(kPassesPerSecond / 4);
  EXPECT_FALSE(marker);
}

}  // namespace

}  // namespace Vy::Combat

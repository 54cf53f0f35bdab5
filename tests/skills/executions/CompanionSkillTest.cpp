/*
 * Checks what skills place next to the hero, namely spirits, turrets and an afterimage, and which
 * of them the bonuses reach. The tests give the hero attributes, cast or add skills, and compare
 * the objects found in the battle with the authored templates. Objects are looked up by kind and
 * creation index, so the order of the casts decides what each index means.
 */
#include "battle/objects/Companions.h"
#include "tests/skills/executions/SkillTest.h"

namespace {

using enum AttributeType;
using CompanionSkillTest = SkillTest;

template <class Companion>
const Companion& Placed(EffectUnitType type, size_t index) {
  // A wrong index or a wrong class throws here instead of giving a bad reference. The list is a
  // temporary, so the reference is good only as long as something else, such as the battle, keeps
  // the object.
  return dynamic_cast<const Companion&>(*BattleSandbox::Effects(type).at(index));
}

TEST_F(CompanionSkillTest, ASystemSpiritGrowsWithLevelAndBonusesAndAPlainOneDoesNot) {
  Give({{SpiritSystemDamage, 1}, {SpiritSystemAttackSpeed, 1}});
  Cast("SpiritCrane");
  Cast("SpiritLantern", 3);
  const SpiritConfig& authored = TemplateOf<SkillConfig_Spirit>("SpiritLantern").mSpirits[0];
  const auto& lantern = Placed<BattleEffectSpiritData>(EffectUnitType::SPIRIT, 1);
  // Level 3 is two steps above level 1, hence 2 times the growth per level, and the damage bonus
  // of 1 doubles the sum.
  EXPECT_FLOAT_EQ(lantern.mSpiritConfig.mDamageRate, (authored.mDamageRate + 2 * authored.mDamageRateByLevel) * 2);
  // Each of the two level steps multiplies the shooting interval by 0.92, and the speed bonus of 1
  // halves it.
  EXPECT_FLOAT_EQ(lantern.mSpiritConfig.mShootSpeed, authored.mShootSpeed * 0.92f * 0.92f / 2);
  EXPECT_EQ(lantern.mSpiritConfig.mSpiritScale, authored.mSpiritScale + 1);
  EXPECT_EQ(lantern.mSpiritPosId, 2);

  // Same level and same bonuses as the lantern, yet the rate stays as authored, and neither a
  // position nor the count of 2 is used up.
  Cast("Ace108", 3);
  const auto& soul = Placed<BattleEffectSpiritData>(EffectUnitType::SPIRIT, 2);
  EXPECT_EQ(soul.mSpiritConfig.mDamageRate, TemplateOf<SkillConfig_Spirit>("Ace108").mSpirits[0].mDamageRate);
  EXPECT_EQ(soul.mSpiritPosId, 0);
  EXPECT_EQ(Hero().mAlreadyHaveSpiritNum, 2);
}

TEST_F(CompanionSkillTest, SystemTurretsFillTheGridAndLeaveWithTheirSkill) {
  for (int level = 1; level <= 5; ++level) Hero().AddSkillById("TurretCrossbow", level);
  Wait(0.2f);
  const auto turrets = Effects(EffectUnitType::TURRET);
  ASSERT_EQ(turrets.size(), 5u);
  const Vec2 first = turrets[0]->Pos();
  // The fourth turret stands 6 to the right of the first and the fifth 2 above it, which fits rows
  // of four with a spacing of 2.
  EXPECT_THAT(turrets[3]->Pos() - first, IsAt(6, 0));
  EXPECT_THAT(turrets[4]->Pos() - first, IsAt(0, 2));

  const Vec2 freed = turrets[1]->Pos();
  // The five slots share one id, so the level picks the one to remove. Level 2 was added second
  // and therefore owns turrets[1].
  Hero().RemoveSkillById("TurretCrossbow", 2);
  Hero().AddSkillById("TurretCannon", 1);
  Wait(0.2f);
  EXPECT_FALSE(turrets[1]->mIsActive);
  EXPECT_THAT(Effects(EffectUnitType::TURRET).back()->Pos(), IsAt(freed.x, freed.y));
}

TEST_F(CompanionSkillTest, AnAfterimageCastsOnceFromWhereTheItemLay) {
  SpawnEnemy({4, 6});
  mTrigger.ItemPos = Vec2(4, -2);
  Give({{JianGangZhanDamage, 1}, {JianGangZhanScale, 1}});
  const auto fired = Cast("StaffFire");
  const SkillConfig_Common& authored = TemplateOf("StaffFire");
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_THAT(Effects(EffectUnitType::COMMON).back()->Pos(), IsAt(4, -2));
  EXPECT_THAT(fired[0]->Pos() - authored.mDefaultBulletStartPos, IsAt(4, -2));
  // The enemy at (4, 6) is straight above the item at (4, -2), so the aim is 90 degrees before the
  // bullet's own start angle is added.
  EXPECT_NEAR(fired[0]->mMoveDir, 90 + authored.mBullets[0].mStartDir, 0.01f);
  EXPECT_NEAR(fired[0]->mBattleHurtData->mDamage, 2 * kAttack * authored.mDefaultDamageRate, 1);
  // The scale bonus of 1 given above must not widen the collision range.
  EXPECT_EQ(fired[0]->mCommonBulletConfig.mCollisionRange, authored.mBullets[0].mCollisionRange);
}

TEST_F(CompanionSkillTest, TheAceBonusCountsForAnAceAndItsSummonsAlone) {
  SpawnEnemy({6, 9});
  const auto damageOf = [this](const char* skill) {
    Cast(skill);
    EXPECT_TRUE(WaitUntil([] { return !Bullets().empty(); }));
    const float damage = Bullets().front()->mBattleHurtData->mDamage;
    // What is left over would satisfy the next wait at once and be measured in place of the new
    // skill's bullet, so everything is ended and stepped once.
    for (const auto& spirit : Effects(EffectUnitType::SPIRIT)) spirit->End();
    for (const BattleBulletPtr& bullet : Bullets()) bullet->End();
    Step();
    return damage;
  };
  const std::pair<const char*, float> cases[] = {{"Ace101", 2}, {"Ace104", 2}, {"Ace108", 2}, {"JianQi", 1}};
  for (const auto& [skill, factor] : cases) {
    // The previous case left the bonus at 1, so it goes back to 0 before the plain damage is
    // measured.
    Give({{AceDamageAddition, 0}});
    const float plain = damageOf(skill);
    Give({{AceDamageAddition, 1}});
    EXPECT_NEAR(damageOf(skill), factor * plain, 2) << skill;
  }
}

}  // namespace

/*
 * Casts skills one by one and compares the bullets with the skill's authored template. A row of
 * the burst table names the bonuses given to the hero and the factors they should produce;
 * ExpectBurst casts, checks count, directions and delays, and passes every bullet to ExpectShot
 * for damage, size and follow-ups. Other tests look at start positions, orbits, timing, random
 * odds and evolved looks, mostly through FirstFired and PlacesOf. Bonuses stay on the hero until
 * they are set back, so the order of the steps matters.
 */
#include "engine/scene/Resources.h"
#include "tests/skills/executions/SkillTest.h"

namespace {

using enum AttributeType;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing::SizeIs;
using Floats = std::vector<float>;

constexpr float kTolerance = 0.01f;

// The reader may be a pointer to a member or a callable; std::invoke also follows a member pointer
// through a smart pointer, so lists of bullets and of recipes work alike.
template <class Range, class Read>
Floats Collect(const Range& items, Read read) {
  Floats values;
  for (const auto& item : items) values.push_back(std::invoke(read, item));
  return values;
}

auto AreNear(const Floats& expected) { return Pointwise(FloatNear(kTolerance), expected); }

/// What one cast fires. The factors are over the numbers of the skill's own first recipe.
struct Burst {
  std::string id;
  // Given to the hero before the casts and set to 0 after them; a row without bonuses tests the
  // skill as authored.
  std::vector<std::pair<AttributeType, float>> bonuses;
  int level = 1;
  // Bullets of one cast, also where a limit cuts the bonus: BladeSystemScatter is given 4 more but
  // fires 2, one for each enemy.
  int count = 1;
  // Bonuses on the same number add up before they multiply: WindSystemBlade has 1 + 0.5 + 1 = 2.5.
  float damage = 1;
  // Holds for both the collision range and the bullet's scale. YinFish at level 3 shows the growth
  // by level: 2 from the bonus, times 1.1 twice, is 2.42.
  float size = 1;
  float boomSize = 1;
  // This and the next are differences, not factors: a 2 means two more than the recipe's own
  // number.
  int extraPierce = 0;
  int extraBounces = 0;
  /// Of the first bullets.
  Floats directions;
  Floats delays;
  /// Checked where it is given.
  std::optional<int> followUps;
  // Compared only where followUps is given; a row that sets this alone would check nothing.
  float followUpSize = 1;
};

// clang-format off
const Burst kBursts[] = {
    {.id = "WindSystemBlade",
     .bonuses = {{WindSystemBladeNum, 1.9f}, {WindSystemSkillNum, 1.9f}, {WindSystemBladeDamage, 0.5f},
                 {WindSystemSkillDamage, 1}, {WindSystemBladeScale, 0.3f}, {WindSystemSkillScale, 0.2f},
                 {WindSystemBladeAdditionalEnemyNum, 2}},
     .count = 5, .damage = 2.5f, .size = 1.5f, .extraPierce = 2, .directions = {50, 70, 90, 110, 130}},
    {.id = "WindSystemCyclone",
     .bonuses = {{WindSystemCycloneNum, 1}, {WindSystemSkillNum, 1}, {WindSystemCycloneDamage, 1}, {WindSystemCycloneScale, 1}},
     .count = 3, .damage = 2, .size = 2, .directions = {270, 270}, .delays = {0, 0.5f, 1}, .followUps = 1, .followUpSize = 2},
    {.id = "WindSystemConfusion",
     .bonuses = {{WindSystemConfusionNum, 1}, {WindSystemSkillNum, 1}, {WindSystemConfusionLength, 3},
                 {WindSystemConfusionDamage, 1}, {WindSystemConfusionScale, 1}},
     .count = 2, .damage = 2, .size = 2, .directions = {90, 90}, .delays = {1, 1.2f}, .followUps = 4, .followUpSize = 2},
    {.id = "ThunderSystemBenLeiZhan",
     .bonuses = {{ThunderSystemBenLeiZhanDamage, 1}, {ThunderSystemSkillDamage, 1}, {ThunderSystemBenLeiZhanScale, 1}},
     .count = 4, .damage = 3, .size = 2, .directions = {-30, -10, 10, 30}, .delays = {0, 0.25f, 0.5f, 0.75f}, .followUps = 1},
    {.id = "ThunderSystemJingHun", .bonuses = {{ThunderSystemJingHunDamage, 1}, {ThunderSystemJingHunScale, 1}},
     .damage = 2, .size = 2, .boomSize = 2, .followUps = 1},
    {.id = "ThunderSystemLeiTing",
     .bonuses = {{ThunderSystemLeiTingNum, 2.7f}, {ThunderSystemLeiTingDamage, 1}, {ThunderSystemLeiTingScale, 1}},
     .count = 6, .damage = 2, .size = 2, .delays = {0, 0.1f, 0.2f}, .followUps = 1},
    {.id = "BladeSystemScatter",
     .bonuses = {{BladeSystemScatterNum, 4}, {BladeSystemScatterDamage, 1}, {BladeSystemSkillDamage, 1}, {BladeSystemSkillLaunchNum, 2.5f}},
     .count = 2, .damage = 3, .extraBounces = 2, .directions = {45, 180}},
    {.id = "BladeSystemBurst", .bonuses = {{BladeSystemBurstDamage, 1}, {BladeSystemBurstScale, 1}, {BladeSystemSkillLaunchNum, 1}},
     .damage = 2, .size = 2, .extraBounces = 1},
    {.id = "BladeSystemSuiRenZhan",
     .bonuses = {{BladeSystemXuRenZhanDamage, 1}, {BladeSystemXuRenZhanScale, 1}, {BladeSystemSkillLaunchNum, 1}},
     .damage = 2, .size = 2, .boomSize = 2, .extraBounces = 1},
    {.id = "FireSystemDragon",
     .bonuses = {{FireSystemDragonDamage, 1}, {FireSystemSkillDamage, 1}, {FireSystemDragonScale, 0.5f}, {FireSystemSkillBurningScale, 0.2f}},
     .damage = 3, .size = 1.5f, .directions = {90}, .followUps = 1, .followUpSize = 1.7f},
    {.id = "FireSystemBianPao", .bonuses = {{FireSystemBianPaoDamage, 1}, {FireSystemBianPaoScale, 0.5f}, {FireSystemYouTongScale, 3}},
     .damage = 2, .size = 1.5f, .boomSize = 1.5f, .followUps = 1, .followUpSize = 1.5f},
    {.id = "FireSystemYouTong", .bonuses = {{FireSystemYouTongDamage, 1}, {FireSystemYouTongScale, 1}},
     .damage = 2, .size = 2, .boomSize = 2, .followUps = 1, .followUpSize = 2},

    {.id = "JianQi", .bonuses = {{JianGangZhanNum, 1}}, .count = 2},
    {.id = "WeaponSword",
     .bonuses = {{JianGangZhanNum, 2}, {JianGangZhanDamage, 1}, {JianGangZhanScale, 1}, {JianGangZhanAdditionalEnemyNum, 1}},
     .count = 3, .damage = 2, .size = 2, .extraPierce = 1, .directions = {70, 90, 110}},
    {.id = "LeiZhan", .bonuses = {{LeiZhanDamage, 1}, {LeiZhanScale, 1}}, .damage = 2, .size = 2},
    {.id = "WeaponHammer",
     .bonuses = {{ZaDiDamage, 0.5f}, {ZaDiScale, 1}, {DrawLineChangeDamageByDis, 0.5f}, {DrawLineChangeScaleByDis, 0.25f}},
     .damage = 3, .size = 3},
    {.id = "BianPao", .bonuses = {{BianPaoDamage, 1}, {BianPaoScale, 1}}, .damage = 2, .size = 2, .boomSize = 2},
    {.id = "DiHuo", .bonuses = {{DiHuoDamage, 1}, {DiHuoScale, 1}}, .damage = 2, .size = 2, .boomSize = 2},
    {.id = "SanHun", .bonuses = {{SanHunDamage, 1}, {SanHunScale, 1}}, .damage = 2, .size = 2, .boomSize = 2},
    {.id = "XuanFeng", .bonuses = {{XuanFengDamage, 1}, {XuanFengScale, 1}, {XuanFengSurroundNum, 3}},
     .damage = 2, .size = 2, .boomSize = 2, .followUps = 3, .followUpSize = 2},
    {.id = "YouTong", .bonuses = {{YouTongDamage, 1}, {YouTongScale, 1}, {YouTongBrokenNum, 4}},
     .damage = 2, .size = 2, .boomSize = 2, .followUps = 4, .followUpSize = 2},
    {.id = "FeiShi", .bonuses = {{FeiShiDamage, 1}, {FeiShiScale, 1}, {FeiShiNum, 2}, {FeiShiBrokenNum, -1}},
     .count = 2, .damage = 2, .size = 2, .directions = {45, 180}, .followUps = 0},
    {.id = "LeiQiu", .bonuses = {{LeiQiuDamage, 1}, {LeiQiuScale, 1}, {LeiQiuNum, 1}, {LeiQiuLength, 5}},
     .count = 2, .damage = 2, .size = 2, .directions = {90}, .delays = {1, 1.2f}, .followUps = 5, .followUpSize = 2},

    {.id = "YarnBall", .bonuses = {{ContagionSystemDamage, 1}, {ContagionSystemScale, 1}, {ContagionSystemCanContagionMinNum, 1}},
     .level = 3, .damage = 3.4f, .size = 2, .extraBounces = 3},
    {.id = "OrbitSwords", .bonuses = {{SurroundSystemNum, 1}, {SurroundSystemDamage, 1}}, .level = 3, .count = 5, .damage = 3},
    {.id = "YinFish", .bonuses = {{SurroundSystemScale, 1}}, .level = 3, .damage = 2, .size = 2.42f},
    {.id = "TaiJi", .level = 2, .count = 6, .damage = 1.3f},
    // The extra slots are multiplied once a level and cut each time: 3, 4, 6; and 1, 1, 1.
    {.id = "TestOrbit", .bonuses = {{SurroundSystemNum, 3}}, .level = 3, .count = 7},
    {.id = "TestOrbit", .bonuses = {{SurroundSystemNum, 1}}, .level = 3, .count = 2},

    {.id = "Ace101", .count = 18, .directions = {-80, -60}},
    {.id = "Ace102",
     .bonuses = {{MiJianJueYingNum, 2}, {MiJianJueYingDamage, 1}, {MiJianJueYingScale, 1}, {MiJianJueYingAdditionalEnemyNum, 1}},
     .count = 11, .damage = 2, .size = 2, .extraPierce = 1, .directions = {-10, 10}},
    {.id = "Ace103", .bonuses = {{LeiTingWanJunNum, -22}, {XuanFengLuanWuDamage, 1}, {XuanFengLuanWuScale, 1}},
     .count = 3, .damage = 2, .size = 2, .boomSize = 2, .directions = {0, 180, 360}, .delays = {0, 0.1f, 0.2f}},
    {.id = "Ace106", .bonuses = {{LeiTingWanJunNum, 2}, {LeiTingWanJunDamage, 1}, {LeiTingWanJunScale, 1}},
     .count = 32, .damage = 2, .size = 2, .delays = {0, 0.1f, 0.2f}},
    {.id = "Ace107", .bonuses = {{MiaoMiaoBaoDanDamage, 1}, {MiaoMiaoBaoDanScale, 1}},
     .count = 20, .damage = 2, .size = 2, .boomSize = 2},
};
// clang-format on

class BurstTest : public SkillTest {
 protected:
  // From the origin the enemies lie at 180 and 45 degrees, the directions that BladeSystemScatter
  // and FeiShi are expected to take. The one at (3, 3) is nearer, about 4.2 away against 6, and is
  // the trigger's target.
  BurstTest() {
    SpawnEnemy({-6, 0});
    mTrigger.TargetEnemy = SpawnEnemy({3, 3});
  }

  static void ExpectShot(const Burst& burst, const SkillConfig_Common& authored, const BattleBulletObjectData& bullet) {
    const CommonBulletConfig& first = authored.mBullets.front();
    const CommonBulletConfig& fired = bullet.mCommonBulletConfig;
    // The tolerance of just over 1 leaves room for a damage that is cut to a whole number.
    EXPECT_NEAR(bullet.mBattleHurtData->mDamage, kAttack * authored.mDefaultDamageRate * burst.damage, 1.01f);
    // Ratios to the authored recipe keep the table free of its tuning numbers, but they need a
    // first recipe whose range and scales are not 0.
    EXPECT_NEAR(fired.mCollisionRange / first.mCollisionRange, burst.size, kTolerance);
    EXPECT_NEAR(fired.mBulletScale / first.mBulletScale, burst.size, kTolerance);
    EXPECT_NEAR(fired.mBoomScale / first.mBoomScale, burst.boomSize, kTolerance);
    EXPECT_EQ(fired.mBulletCanAttackEnemyNum - first.mBulletCanAttackEnemyNum, burst.extraPierce);
    EXPECT_EQ(fired.mCanContagionMinNum - first.mCanContagionMinNum, burst.extraBounces);
    // An absent value skips the check, whereas 0, as for FeiShi, demands that no follow-up is
    // left.
    if (!burst.followUps) return;
    EXPECT_THAT(fired.mBullets, SizeIs(*burst.followUps));
    // The authored recipe must own a follow-up even where 0 are expected, because its mBullets[0]
    // is read regardless.
    EXPECT_THAT(Collect(fired.mBullets, &CommonBulletConfig::mCollisionRange),
                Each(FloatNear(first.mBullets[0].mCollisionRange * burst.followUpSize, kTolerance)));
  }

  void ExpectBurst(const Burst& burst, const SkillConfig_Common& authored) {
    const std::vector<BattleBulletPtr> fired = CastUntilItFires(burst.id, burst.level);
    // It has to be an ASSERT: taking more elements from the span below than were fired would be
    // undefined.
    ASSERT_THAT(fired, SizeIs(burst.count));
    for (const BattleBulletPtr& bullet : fired) ExpectShot(burst, authored, *bullet);
    const std::span all(fired);
    // Only as many bullets are compared as values are listed, none for an empty list. The five of
    // WindSystemBlade fan out around 90 in steps of 20, from 50 to 130.
    EXPECT_THAT(Collect(all.first(burst.directions.size()), &BattleBulletObjectData::mMoveDir), AreNear(burst.directions));
    EXPECT_THAT(Collect(all.first(burst.delays.size()), &BattleBulletObjectData::mAppearDelayTimer), AreNear(burst.delays));
  }

  CommonBulletConfig FirstFired(const std::string& id) { return CastUntilItFires(id).front()->mCommonBulletConfig; }

  std::vector<Vec2> PlacesOf(const std::string& id) {
    std::vector<Vec2> places;
    for (const BattleBulletPtr& bullet : CastUntilItFires(id)) places.push_back(bullet->Pos());
    return places;
  }
};

TEST_F(BurstTest, EachSkillFiresByItsOwnRulesAndLeavesItsTemplateAsItWas) {
  for (const Burst& burst : kBursts) {
    SCOPED_TRACE(burst.id);
    // A copy taken before the first cast, so a template that a cast alters cannot drag the
    // expectation along.
    const SkillConfig_Common authored = TemplateOf(burst.id);
    Give(burst.bonuses);
    // Whatever the first cast wrote into the template would show in the second.
    ExpectBurst(burst, authored);
    ExpectBurst(burst, authored);
    // Later rows rely on these zeros: the damage bonus of OrbitSwords would otherwise carry over
    // to YinFish, which does not list it.
    for (const auto& bonus : burst.bonuses) Set(Hero(), bonus.first, 0);
  }
}

TEST_F(BurstTest, BulletsStartWhereTheirSkillSays) {
  EXPECT_THAT(PlacesOf("ThunderSystemBenLeiZhan"), ElementsAre(IsAt(-2, 0), IsAt(-4, 0), IsAt(-6, 0), IsAt(-8, 0)));
  EXPECT_THAT(PlacesOf("LeiQiu"), ElementsAre(IsAt(-7, 0)));
  // The target enemy stands at (3, 3), and the bullet starts 0.6 above it.
  EXPECT_THAT(PlacesOf("LeiZhan"), ElementsAre(IsAt(3, 3.6f)));
  EXPECT_THAT(FirstFired("XuanFeng").mTargetPos, IsAt(-7, 0));

  // The expected place is read from the effect's own template, so moving its last child moves the
  // expectation too; the last shot starts 0.6 above that child.
  const Vec2 lastToe = Resources::LoadTemplate("Battle/Effect/MiaoMiaoBaoDan")->Children().back()->LocalPosition();
  EXPECT_THAT(PlacesOf("Ace107").back(), IsAt(lastToe.x, lastToe.y + 0.6f));

  const Floats reach = Collect(PlacesOf("Ace106"), [](Vec2 at) { return std::max(std::abs(at.x), std::abs(at.y)); });
  // The larger of both coordinates measures a square. No bullet may lie beyond 5, and one beyond 4
  // shows that they spread over the square and do not huddle in its middle.
  EXPECT_THAT(std::ranges::max(reach), testing::AllOf(testing::Gt(4), testing::Le(5)));
}

TEST_F(BurstTest, OrbitersTakeTheirPlaces) {
  Give({{WindSystemConfusionLength, 4}, {LeiQiuLength, 5}, {LeiQiuScale, 1}, {XuanFengSurroundNum, 7}});
  const auto rings = [&](const std::string& id) {
    const float range = TemplateOf(id).mBullets[0].mBullets[0].mSurroundRange;
    return Collect(FirstFired(id).mBullets, [&](const CommonBulletConfig& ball) { return ball.mSurroundRange / range; });
  };
  const auto angles = [&](const std::string& id) {
    return Collect(FirstFired(id).mBullets, &CommonBulletConfig::mSurroundStartDir);
  };
  // Two balls share a ring: balls 0 and 1 lie on the first, 2 and 3 on the second, at one and two
  // authored ranges.
  EXPECT_THAT(rings("WindSystemConfusion"), AreNear({1, 1, 2, 2}));
  // Here the rings count from 0 and the scale bonus doubles their distance: ball 4 lies on ring 4
  // / 2 = 2, at 2 times 2 = 4 ranges.
  EXPECT_THAT(rings("LeiQiu"), AreNear({0, 0, 2, 2, 4}));
  EXPECT_THAT(angles("WindSystemConfusion"), AreNear({0, 180, 0, 180}));
  // Seven balls divide 360 into steps of 51.4, cut to 51, so the sixth step ends at 306 and a
  // wider gap of 54 closes the circle.
  EXPECT_THAT(angles("XuanFeng"), AreNear({0, 51, 102, 153, 204, 255, 306}));

  std::vector<std::string> fish;
  for (const BattleBulletPtr& bullet : Cast("TaiJi")) {
    const CommonBulletConfig& recipe = bullet->mCommonBulletConfig;
    fish.push_back(fmt::format("{} {} {}", recipe.mBulletRes->name, recipe.mSurroundStartDir, recipe.mSelfSurroundStartDir));
    EXPECT_EQ(bullet->mCreater.get(), &Hero());
  }
  // Each pair shares a place on the outer orbit, 0 or 180, and its two fish lie half a turn apart
  // on the inner one.
  EXPECT_THAT(fish, ElementsAre("YinFish 0 0", "YangFish 0 180", "YinFish 180 0", "YangFish 180 180"));
}

TEST_F(BurstTest, TimesAndChancesFollowTheirAttributes) {
  // The member pointer picks the field, so one lambda measures them all. The bonus stays on the
  // hero afterwards, but each call uses another attribute.
  const auto growth = [&](const std::string& id, AttributeType bonus, float CommonBulletConfig::*value) {
    Give({{bonus, 0.5f}});
    return FirstFired(id).*value / TemplateOf(id).mBullets[0].*value;
  };
  EXPECT_FLOAT_EQ(growth("DiHuo", DiHuoDuration, &CommonBulletConfig::mDurationTime), 1.5f);
  EXPECT_FLOAT_EQ(growth("DiHuo", DiHuoHurtInterval, &CommonBulletConfig::mIntervalDamageTime), 1.5f);
  EXPECT_FLOAT_EQ(growth("XuanFeng", XuanFengHurtInterval, &CommonBulletConfig::mIntervalDamageTime), 1.5f);
  EXPECT_FLOAT_EQ(growth("Ace103", XuanFengLuanWuHurtInterval, &CommonBulletConfig::mIntervalDamageTime), 1.5f);
  EXPECT_FLOAT_EQ(growth("OrbitSwords", SurroundSystemSpeed, &CommonBulletConfig::mSurroundSpeedDir), 1.5f);
  EXPECT_FLOAT_EQ(growth("YarnBall", ContagionSystemContagionRange, &CommonBulletConfig::mContagionRange), 1.5f);
  Give({{ThunderSystemChainProbability, 0.5f}});
  EXPECT_FLOAT_EQ(FirstFired("ThunderSystemLeiTing").mTriggerBulletsProbability, 0.8f);
}

TEST_F(BurstTest, RollsAndCoinFlipsComeUpAtTheirOdds) {
  constexpr int kCasts = 200;
  Give({{LeiZhanProbability, 5000}});
  int slashes = 0;
  int mirrored = 0;
  for (int i = 0; i < kCasts; ++i) {
    slashes += Count(Cast("LeiZhan"));
    mirrored += FirstFired("BianPao").mStartDir < 0;
  }
  // With 200 casts the standard deviations are about 5.7 and 7.1, so the tolerances of 20 and 25
  // allow some 3.5 of them and correct odds rarely fail.
  EXPECT_NEAR(slashes, 0.8 * kCasts, 20);
  EXPECT_NEAR(mirrored, 0.5 * kCasts, 25);
}

TEST_F(BurstTest, EvolvingAClassChangesTheLooksOfItsOwnSkillsAndTheirFollowUps) {
  const std::pair<AttributeType, std::vector<std::string>> classes[] = {
      {FireSystemEvolution, {"FireSystemBianPao", "FireSystemYouTong", "FireSystemDragon"}},
      {WindSystemEvolution, {"WindSystemBlade", "WindSystemCyclone", "WindSystemConfusion"}},
      {ThunderSystemEvolution, {"ThunderSystemBenLeiZhan", "ThunderSystemLeiTing", "ThunderSystemJingHun"}},
      {BladeSystemEvolution, {"BladeSystemSuiRenZhan", "BladeSystemScatter", "BladeSystemBurst"}}};
  const auto looksOf = [&](const std::string& id) {
    const CommonBulletConfig fired = FirstFired(id);
    std::vector<std::string> looks = {fired.mBulletRes->name};
    if (fired.mBoomRes) looks.push_back(fired.mBoomRes->name);
    for (const CommonBulletConfig& followUp : fired.mBullets) looks.push_back(followUp.mBulletRes->name);
    return looks;
  };
  Give({{WindSystemConfusionLength, 1}});
  for (const auto& [evolution, ids] : classes) {
    // Classes from earlier rounds stay evolved, so this also shows that they do not change the
    // looks of a later class.
    for (const std::string& id : ids) EXPECT_THAT(looksOf(id), Each(Not(testing::EndsWith("Evolved")))) << id;
    Give({{evolution, 1}});
    for (const std::string& id : ids) EXPECT_THAT(looksOf(id), Each(testing::EndsWith("Evolved"))) << id;
  }
}

TEST_F(BurstTest, WithNothingToFireOrToReadACastStillEnds) {
  // Penalties this large leave no bullet to fire, and the cast has to end all the same.
  Give({{JianGangZhanNum, -5}, {BladeSystemScatterNum, -5}});
  EXPECT_THAT(Cast("WeaponSword"), SizeIs(0));
  EXPECT_THAT(Cast("BladeSystemScatter"), SizeIs(0));

  // An empty trigger has no target enemy. ThunderSystemBenLeiZhan then fires nothing, while LeiQiu
  // still fires, from (0, 0), and logs what it needs.
  mTrigger = {};
  EXPECT_THAT(Cast("ThunderSystemBenLeiZhan"), SizeIs(0));
  EXPECT_THAT(PlacesOf("LeiQiu"), ElementsAre(IsAt(0, 0)));
  EXPECT_EQ(CountLogged("\"LeiQiu\" needs"), 2);
}

}  // namespace

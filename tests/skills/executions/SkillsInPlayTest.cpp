// Every skill of a hero's, started by its own trigger in a crowd.

#include "battle/objects/BattleMath.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "engine/scene/Resources.h"
#include "tests/skills/executions/SkillTest.h"

namespace {

using enum EventTriggerBaseType;

// Adds a skill to the hero, brings about the event that its trigger waits for, and watches the
// battle's damage statistics for the skill's id.
class SkillsInPlayTest : public SkillTest {
 protected:
  /// The shipped skills that a trigger starts.
  static std::vector<std::string> HeroSkills() {
    constexpr std::string_view kPrefix = "Data/Skill/Skill_";
    constexpr std::string_view kSuffix = ".xml";
    std::vector<std::string> ids;
    for (const std::string& file : Resources::ListFiles("Data/Skill", kSuffix)) {
      // Cuts the id out of the path: "Data/Skill/Skill_StaffIce.xml" gives "StaffIce".
      const std::string id = file.substr(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
      const auto skill = Resources::LoadAsset<Vy::Combat::SkillDataObject>(std::string(kPrefix) + id);
      // Assets whose own id differs from their file name are left out, as are those without a
      // trigger.
      if (skill && skill->Id == id && skill->TriggerType != None) ids.push_back(id);
    }
    return ids;
  }

  // Brings about the event that the skill's trigger type stands for. Skills of type Always need
  // nothing, and the types not named here are given a drawn line.
  void Provoke(const BattleSkillData& skill) {
    switch (skill.mTriggerType) {
      case ActiveUseSkill: Hero().UseSpecialSkill(); break;
      // Cast fires through a slot of its own and not through the one that was added. That is
      // enough, because the statistics are searched by skill id.
      case ActiveUseAce: Cast(skill.mSkillId); break;
      case GetItem:
        Hero().mEventComponent.TriggerEvent(GetItem, {.ItemId = skill.mNeedItemId, .ItemPos = Vec2()});
        break;
      // The enumerator needs its full name, since a plain Kill means the fixture's function in
      // here.
      case EventTriggerBaseType::Kill: Kill(*SpawnEnemy({2, 1})); break;
      case Always: break;
      default:
        // The line ends at the origin, so the hero is put back first and every try covers the same
        // way through the crowd.
        Hero().SetPosWithOutZ({0, -5});
        RunLine({{3, 0}, {0, 3}, {-3, 0}, {0, 0}});
        break;
    }
  }

  /// Whether the damage statistics come to count hits of the skill. Some need luck, or a few seconds.
  bool ComesToHurt(const std::string& id) {
    constexpr int kTries = 12;
    const BattleSkillPtr skill = Hero().AddSkillById(id, 1);
    bool hasHurt = false;
    for (int i = 0; i < kTries && !hasHurt; ++i) {
      Provoke(*skill);
      // An entry from an earlier run would count at once, so a skill can be tested only once per
      // battle.
      hasHurt = WaitUntil([&] { return Battle().mDpsParameters.Find(id) != nullptr; }, 2);
    }
    // The skill goes away again so that it does not keep fighting while the next one is tried.
    Hero().RemoveSkillById(id, 1);
    return hasHurt;
  }

  static void GatherCrowd() {
    // Eight enemies stand 45 degrees apart, alternately 3 and 4 away from the origin, with enough
    // HP to outlive all the skills tried on them.
    for (int i = 0; i < 8; ++i) Set(*SpawnEnemy(UnitVector(45 * i) * (3.f + i % 2)), AttributeType::Hp, 1e9f);
  }
};

TEST_F(SkillsInPlayTest, EverySkillOfAHeroHurtsEnemies) {
  std::vector<std::string> ids = HeroSkills();
  // An empty list would let the loop below pass without testing anything.
  ASSERT_THAT(ids, testing::IsSupersetOf({"Ace108", "DiHuo", "StaffIce"}));
  // These have tests of their own.
  for (const char* id : {"WeaponStaff", "GuardLion", "QianNianSha"}) std::erase(ids, id);

  GatherCrowd();
  for (const std::string& id : ids) EXPECT_TRUE(ComesToHurt(id)) << id;
  EXPECT_EQ(CountLogged("which its trigger does not give"), 0);
}

TEST_F(SkillsInPlayTest, ShotsAimedAtABossFromItsSideReachItsBody) {
  // The boss is created only to read where its body is. A plain enemy then takes over that offset,
  // which has to happen after SpawnEnemy because that clears it.
  const BattleViewPtr view = Battle().CreateEnemyUnitByConfig({"boss1", {}});
  const BattleUnitPtr tall = SpawnEnemy({6, 0});
  tall->mBodyCenterPos = view->mBaseObjectData->mBodyCenterPos;
  Battle().DestroyUnitByKey(view->mBaseObjectData->mUniqueKey);
  // The test means something only if the body is well above the feet, so that a shot along the
  // ground would miss it.
  ASSERT_GT(tall->BodyPos().y, 1);
  for (const char* id : {"BladeSystemScatter", "FeiShi", "YarnBall", "SpiritLantern", "TurretCrossbow"}) {
    EXPECT_TRUE(ComesToHurt(id)) << id;
  }
}

TEST_F(SkillsInPlayTest, TheStaffDropsPearlsThatItsOtherSkillsWaitFor) {
  GatherCrowd();
  for (const char* id : {"WeaponStaff", "StaffFire", "StaffIce", "StaffThunder"}) Hero().AddSkillById(id, 1);
  ASSERT_TRUE(WaitUntil([] { return !Effects(EffectUnitType::ITEM).empty(); }));
  const auto pearl = Effects(EffectUnitType::ITEM).front();
  RunLine({pearl->Pos()});
  // The size of the literal counts its terminator, hence the minus 1. "ElementFire" loses seven
  // characters and becomes "StaffFire", the skill that waits for this pearl.
  const std::string skill = "Staff" + pearl->mEffectId.substr(std::size("Element") - 1);
  EXPECT_TRUE(WaitUntil([&] { return Battle().mDpsParameters.Find(skill) != nullptr; }, 2)) << skill;
}

TEST_F(SkillsInPlayTest, TheLionShootsAndThePawPokesAnEnemyAway) {
  const BattleUnitPtr enemy = SpawnEnemy({-4, 4});
  Hero().AddSkillById("GuardLion", 1);
  // The lion has to do its damage before the paw is added, so the hit can only be the lion's.
  EXPECT_TRUE(WaitUntil([&] { return DamageTaken(*enemy) > 0; }, 3));
  Hero().AddSkillById("QianNianSha", 1);
  EXPECT_TRUE(WaitUntil([&] { return enemy->mCurBattleUnitState == BattleUnitState::HIT_FLY; }, 3));
}

}  // namespace

/*
 * Tests how the hero takes talents and what the battle offers. Picks go through SelectOneTalent,
 * which adds a talent or raises an owned copy; draws and pools are checked under limits of slots,
 * waves, weights and guide tasks. The later tests plant their own offers with Choose and press
 * cards in the dialog to check closing, resuming and the extra offer for late picks. Table rows
 * and attributes are changed in place to force one case at a time.
 */
#include <set>

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "model/api/ChapterApi.h"
#include "skills/build/TalentPools.h"
#include "tests/skills/build/BuildTest.h"
#include "ui/BaseDialog.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

constexpr int kDraws = 300;

class TalentsTest : public BuildTest {
 protected:
  // A guide task this far on keeps tasks from locking talents; with task 1, 3003 stays locked even
  // beside a classmate.
  TalentsTest() { User().mCurGuideTaskId = 9999; }

  static BattleTalentList Draw() { return Battle().GetComplexCanObtainTalent(kTalentOfferCount); }
  static void SetSlots(int count) { Set(Hero(), AttributeType::ActiveBattleTalentNum, count); }
  static bool IsUnlocked(const std::string& id) { return TalentPools::IsUnLockTalent(Row(id)); }

  static Static_ChapterAbility_t& Row(const std::string& id) {
    return const_cast<Static_ChapterAbility_t&>(*StaticChapterAbility::Find(id));
  }

  // The offers are planted after the start and before the wait, so the dialog finds them in place
  // of drawn ones by the time it has opened.
  void Choose(BattleTalentList offers) {
    Battle().StartSelectTalent(false);
    Battle().mCanSelectTalentDataList = std::move(offers);
    Wait(1);
  }
};

TEST_F(TalentsTest, LevelsAddUpAndTheSkillIsGivenOnce) {
  Learn("3001", 3);
  EXPECT_FLOAT_EQ(Hero().Attribute(AttributeType::FireSystemBianPaoDamage), 1);
  ASSERT_EQ(Count(Hero().mBattleSkillDataList), 1);
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("3001:3"));

  Learn("103", 2);
  EXPECT_NEAR(Hero().GetCurHp(), kHp * 1.4f, 1);
}

TEST_F(TalentsTest, ALevelGoesToTheLastCopyThatCanTakeIt) {
  Learn("101");
  Learn("101", 3);
  // The last copy already stands at 3 and cannot take a level 2, so the first one rises from 1 to
  // 2.
  Hero().SelectOneTalent(MakeTalent("101", 2));
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("101:2", "101:3"));
  Hero().MaxLvOneTalent(*MakeTalent("101"));
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("101:3", "101:3"));
  // Two copies at level 3 add 0.45 each: 1 + 0.9 = 1.9.
  EXPECT_NEAR(Hero().Attribute(AttributeType::Attack), kAttack * 1.9f, 0.01f);
}

TEST_F(TalentsTest, AHigherLevelOfATalentThatIsNotOwnedIsItsFirst) {
  Hero().SelectOneTalent(MakeTalent("3102", 3));
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("3102:1"));
  EXPECT_TRUE(Hero().IsHaveSkillById("WindSystemCyclone"));
}

TEST_F(TalentsTest, OneClassEvolvesAtATimeTheHighestFirst) {
  for (const char* id : {"3101", "3102", "3103", "3301", "3302", "3303"}) Learn(id);
  Hero().MaxLvAllTalent();
  // Both classes are complete at the same moment, yet only Blade evolves; Wind has to wait for a
  // later pick, here one of the unrelated 101 and 102.
  EXPECT_TRUE(Hero().IsAlreadyEvolution(TalentClass::Blade));
  EXPECT_FALSE(Hero().IsAlreadyEvolution(TalentClass::Wind));
  EXPECT_TRUE(IsOpen(Constant::EvolutionDialog));

  Learn("101");
  Learn("102");
  EXPECT_TRUE(Hero().IsAlreadyEvolution(TalentClass::Wind));
  EXPECT_FLOAT_EQ(Hero().Attribute(AttributeType::BladeSystemSkillDamage), 0.5f);
}

TEST_F(TalentsTest, TheSummaryCountsPassivesAndPlainTreasuresOnly) {
  Learn("101", 2);
  Learn("3001", 2);
  Gain({"601", "h203"});
  const AttributeMap summary = Hero().GetPassiveBattleTalentAttribute();
  // 3001 is active and h203 is no plain treasure, so only 101 and 601 count, merged under one
  // attribute.
  ASSERT_EQ(Count(summary), 1);
  EXPECT_FLOAT_EQ(*summary.Find(AttributeType::AttackPct), 0.36f);
}

TEST_F(TalentsTest, ProgressAClassmateAndATaskUnlockTalents) {
  Battle().mCurWave = 6;
  EXPECT_FALSE(IsUnlocked("4003"));
  Battle().mCurWave = 7;
  EXPECT_TRUE(IsUnlocked("4003"));

  EXPECT_FALSE(IsUnlocked("3003"));
  Learn("3001");
  EXPECT_TRUE(IsUnlocked("3003"));
  User().mCurGuideTaskId = 1;
  EXPECT_FALSE(IsUnlocked("3003"));
}

TEST_F(TalentsTest, OffersDifferAndFitTheFreeSlotsAndTheWeapon) {
  SetSlots(4);
  // Three actives beside the passive 101 leave one of the four slots free, so a draw may hold at
  // most one new active.
  for (const char* id : {"3001", "3101", "3201", "101"}) Learn(id);
  std::set<std::string> seen;
  for (int i = 0; i < kDraws; ++i) {
    std::set<std::string> ids;
    int newActives = 0;
    for (const BattleTalentPtr& offer : Draw()) {
      ids.insert(offer->mTalentId);
      newActives += IsActiveTalent(*offer) && offer->mCurTalentLevel == 1;
    }
    ASSERT_EQ(Count(ids), kTalentOfferCount);
    ASSERT_LE(newActives, 1);
    // merge moves the new ids out of the set, so it has to come after the count.
    seen.merge(ids);
  }
  EXPECT_THAT(seen, Contains("131"));
  EXPECT_THAT(seen, Not(Contains("132")));
}

TEST_F(TalentsTest, WithNoActiveTalentLeftToGrowOnlyReplacementsAreOffered) {
  SetSlots(1);
  Master({"3001"});
  for (int i = 0; i < kDraws; ++i) {
    const BattleTalentList offers = Draw();
    ASSERT_EQ(Count(offers), kTalentOfferCount);
    for (const BattleTalentPtr& offer : offers) ASSERT_EQ(offer->StaticData()->IsUse, 2);
  }
}

TEST_F(TalentsTest, ANarrowedDrawKeepsToTheHerosClass) {
  SetSlots(3);
  Learn("3201");
  // A probability of 1 makes the narrowing certain. One of three slots is taken, so both 3202 and
  // 3203 may appear as new.
  StaticConfig::Load("labels\nKey,Value,Description\ntypes\nSelectTalentIdenticalProbability,1,\n");
  EXPECT_THAT(Listed(Draw()), UnorderedElementsAre("3201:2", "3202:1", "3203:1"));
}

TEST_F(TalentsTest, AClassPoolHoldsNoMoreNewTalentsThanThereAreFreeSlots) {
  Learn("3201");
  SetSlots(2);
  // Two slots less the owned 3201 leave room for one new talent, 3202; with a single slot only the
  // next level of 3201 remains.
  EXPECT_THAT(Listed(TalentPools::GetAllCanObtainTalentByClass(3)), ElementsAre("3202:1", "3201:2"));
  SetSlots(1);
  EXPECT_THAT(Listed(TalentPools::GetAllCanObtainTalentByClass(3)), ElementsAre("3201:2"));
}

TEST_F(TalentsTest, ADrawEndsWhenNothingMoreCanBeDrawn) {
  for (const Static_ChapterAbility_t& row : StaticChapterAbility::GetAllDatas()) Row(row.ID).IsUse = 0;
  Learn("101");
  Row("191").IsUse = 2;
  // 101 is switched off as well but owned, so its next level is still drawn.
  EXPECT_THAT(Listed(Draw()), ElementsAre("101:2", "191:1"));

  // Four entries, but two share an id and one has no weight.
  Row("191").IsUse = 0;
  for (const char* id : {"101", "102", "103"}) Row(id).IsUse = 1;
  Row("103").Weight = 0;
  // The entries are 101 at level 2, 101 as a new copy, 102 and 103; one of the two 101s and 102
  // remain.
  EXPECT_EQ(Count(Draw()), 2);
}

TEST_F(TalentsTest, AChoiceWithoutOffersClosesAndResumes) {
  Choose({});
  EXPECT_FALSE(IsOpen(Constant::SelectTalentDialog));
  EXPECT_FALSE(Battle().mIsPause);
}

TEST_F(TalentsTest, OnlyOneCardCanBeTaken) {
  Choose({MakeTalent("101"), MakeTalent("102")});
  Press("Card1");
  Press("Card2");
  Wait(1);
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("101:1"));
  EXPECT_FALSE(Battle().mIsPause);
}

TEST_F(TalentsTest, ALatePickOffersItsNextLevelAndThenCoolsDown) {
  Battle().mCurWave = StaticConfig::GetIntDataById("AdditionalSkillStartWave") + 1;
  Battle().mTotalTime = 10;
  Choose({MakeTalent("3001")});
  Run("press Card1\nwait 1.5\ntap 540 1090\npress RecieveBtn\nwait 4");
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("3001:2"));
  EXPECT_FALSE(Battle().mIsPause);

  Choose({MakeTalent("3002")});
  Run("press Card1\nwait 1");
  EXPECT_FALSE(IsOpen(Constant::SelectTalentDialog));
}

TEST_F(TalentsTest, EachBattleOffersTheNextLevelAtItsFirstLatePickAndAContinuedRunKeepsTheCooling) {
  const auto isOfferedAt = [this](float seconds, const char* talent) {
    Battle().mCurWave = StaticConfig::GetIntDataById("AdditionalSkillStartWave") + 1;
    Battle().mTotalTime = seconds;
    Choose({MakeTalent(talent)});
    Run("press Card1\nwait 1.5");
    // A choice that is still open after the pick means that the next level is on offer; it is
    // declined so that the choice is closed before the next call.
    const bool isOffered = IsOpen(Constant::SelectTalentDialog);
    if (isOffered) Run("press NoNeedBtn\nwait 0.6");
    return isOffered;
  };
  const auto reenter = [this] {
    EnterBattle(*this);
    MakeHeroPlain();
  };
  ASSERT_TRUE(isOfferedAt(100, "3001"));

  // Within the cooling time of the offer, by the clock of the run.
  ASSERT_TRUE(User().mBattleData.mIsFighting);
  reenter();
  EXPECT_FALSE(isOfferedAt(150, "3002"));

  // A new battle begins its clock, and its offers, afresh.
  ApiHelper::CancelBattleInfo();
  reenter();
  // The clock reads 50, earlier than the offer at 100 in the old run, so a cooling time carried
  // over would refuse it.
  EXPECT_TRUE(isOfferedAt(50, "3001"));
}

TEST_F(TalentsTest, ALessonFixesTheCardsAndWaivesTheAdverts) {
  Choose({MakeTalent("101")});
  BaseDialog& dialog = *DialogManager::Instance->FindDialog(Constant::SelectTalentDialog);
  dialog.Call("StartGuideEvent", "GuideRefresh");
  EXPECT_THAT(Listed(Battle().mCanSelectTalentDataList), ElementsAre("3001:1", "3102:1", "3302:1"));
  Press("Refresh");
  EXPECT_EQ(Battle().mFreeRefreshTalentNum, 1);
  dialog.Call("StartGuideEvent", "GuideGetAll");
  Press("GetAll");
  EXPECT_THAT(Listed(Hero().mBattleTalentDataList), ElementsAre("3201:1", "3202:1", "3203:1"));
}

TEST_F(TalentsTest, EveryShippedTalentGivesItsSkillAndFitsItsCard) {
  for (const Static_ChapterAbility_t& row : StaticChapterAbility::GetAllDatas()) {
    SCOPED_TRACE(row.ID);
    Choose({MakeTalent(row.ID), MakeTalent(row.ID, row.MaxLevel)});
    EXPECT_THAT(row.AtLevel(row.MaxLevel).description, Not(IsEmpty()));
    Run("expect button Card2\npress Card1\nwait .5");
    EXPECT_EQ(Hero().IsHaveSkillById(row.Skill), row.SkillType == static_cast<int>(BattleBaseSkillType::ACTIVE));
  }
}

}  // namespace

/*
 * Checks the messages laid over a battle: the combo counter, the damage numbers and the banners.
 * The tests call BattleShowInfoManager directly, let time pass and then read the texts, colours
 * and active nodes of the widgets. Banners share one queue, including the finished-task banner
 * that comes in through ShowFinishedEffectComponent, so a test can follow both the queue and what
 * is really on screen. The waits are chosen close around the moments of change, so a new duration
 * in the code will break them.
 */
#include "battle/scene/BattleShowInfoManager.h"

#include "battle/flow/BattleManager.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/Constant.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/support/BattleTest.h"
#include "ui/DialogManager.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"

namespace {

using BattleShowInfoManagerTest = BattleTest;

// The colour of the counter from 10 hits up to 19; from 20 on it is red.
constexpr Color kYellow = Color::Hex(0xfff547);
constexpr Color kRed = Color::Hex(0xff230b);

/// The damage numbers on the field: their texts and the animations that they play, in the order in which they came.
std::vector<std::pair<std::string, std::string>> DamageNumbers() {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const Node* number : Node::Find("DamageNumbers")->Children()) {
    // Numbers that have run out stay in the tree as inactive children, ready for use again, and do
    // not count as shown.
    if (!number->IsActive()) continue;
    const Animator& animator = *number->GetComponentInChildren<Animator>();
    shown.emplace_back(number->GetComponentInChildren<Text>()->text, animator.CurrentState());
  }
  return shown;
}

TEST_F(BattleShowInfoManagerTest, TheComboCounterShowsTheWholeBonusAndGrowsBrighterAtTenAndTwenty) {
  const struct {
    // The bonus of a single hit; the text shows it times the hits, so 0.02 at 19 hits reads +38 %.
    // The pairs 9 and 10, and 19 and 20, stand on both sides of the steps in colour and size.
    float bonus;
    int hits;
    const char* text;
    Color color;
    float scale;
    bool isDecorated;
  } cases[] = {
      // Products that floats put just below the whole percent still read as it; a true fraction is cut.
      {0.03f, 5, "+15 %", Color::White(), 1, false},   {0.05f, 3, "+15 %", Color::White(), 1, false},
      {0.3299f, 1, "+32 %", Color::White(), 1, false}, {0.02f, 9, "+18 %", Color::White(), 1, false},
      {0.01f, 10, "+10 %", kYellow, 1.15f, false},     {0.02f, 19, "+38 %", kYellow, 1.15f, false},
      {0.01f, 20, "+20 %", kRed, 1.3f, true},          {0, 35, "+0 %", kRed, 1.3f, true},
  };
  const Node& combo = *Node::Find("Banners")->FindDescendant("Combo");
  for (const auto& [bonus, hits, text, color, scale, isDecorated] : cases) {
    SCOPED_TRACE(testing::Message() << bonus << " x " << hits);
    Set(Hero(), AttributeType::DrawLineHitDamageAddition, bonus);
    BattleShowInfoManager::Instance->ChangeHitPaintNum(hits);
    Step();
    ASSERT_TRUE(combo.IsActive());
    const std::vector<Text*> texts = combo.GetComponentsInChildren<Text>();
    // The count is asserted first because the texts are then taken by position. The middle one is
    // checked for its colour alone.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0]->text, fmt::format("{} HIT", hits));
    EXPECT_EQ(texts[2]->text, text);
    for (const Text* part : texts) EXPECT_EQ(part->color, color);
    EXPECT_EQ(combo.GetComponentsInChildren<Image>().at(1)->color, color);
    EXPECT_FLOAT_EQ(combo.Scale().x, scale);
    // The first child is the ornament, which belongs only to the highest step.
    EXPECT_EQ(combo.Child(0)->IsActive(), isDecorated);
  }

  // The counter fades once the dash is over.
  BattleShowInfoManager::Instance->DisappearHitPaintNum();
  // The counter is still up after 0.6 s and has to be gone by 0.9 s.
  Wait(0.6f);
  EXPECT_TRUE(combo.IsActive());
  Wait(0.3f);
  EXPECT_FALSE(combo.IsActive());
}

TEST_F(BattleShowInfoManagerTest, DamageNumbersAlternateTheirSidesAndGoBackToThePoolAfterASecond) {
  const BattleUnitPtr enemy = SpawnEnemy({2, 2});
  const BattleBaseObjectUnit& view = *enemy->mBattleBaseObjectUnit;
  // Plain and critical hits share one alternation: the second and fourth numbers get the state
  // ending in R, whichever kind they are. A damage of 0 is written without the minus.
  for (const auto& [damage, crit] : {std::pair(120, false), {7, true}, {0, true}, {45, false}}) {
    BattleShowInfoManager::ShowDamage(view, damage, crit);
  }
  using testing::Pair;
  EXPECT_THAT(DamageNumbers(), testing::UnorderedElementsAre(Pair("-120", "ShowDamage"), Pair("-7", "ShowDamageCritR"),
                                                             Pair("0", "ShowDamageCrit"), Pair("-45", "ShowDamageR")));
  // The four nodes made so far. The later number must reuse one of them, so the count may not
  // grow.
  const int made = Node::Find("DamageNumbers")->ChildCount();

  Wait(1.1f);
  EXPECT_THAT(DamageNumbers(), testing::IsEmpty());
  BattleShowInfoManager::ShowDamage(view, 9, false);
  // Four numbers have gone before, so the fifth is back on the side of the first.
  EXPECT_THAT(DamageNumbers(), testing::ElementsAre(Pair("-9", "ShowDamage")));
  EXPECT_EQ(Node::Find("DamageNumbers")->ChildCount(), made);
}

using Banner = BattleShowInfoManager::Banner;
using Kind = Banner::Kind;

/// The banner in the slot, then those waiting their turn.
std::vector<Banner> Banners() {
  const BattleShowInfoManager& banners = *BattleShowInfoManager::Instance;
  std::vector<Banner> line;
  // Showing gives a null pointer when the slot is empty, and then the list holds only what waits.
  if (banners.Showing()) line.push_back(*banners.Showing());
  line.insert(line.end(), banners.Waiting().begin(), banners.Waiting().end());
  return line;
}

bool IsUp(const char* banner) { return Node::Find("Banners")->FindDescendant(banner)->IsActive(); }
// This banner hangs under the node of its own component and not under Banners, so IsUp cannot be
// used for it.
bool IsFinishedBannerUp() {
  return ShowFinishedEffectComponent::Instance->GetNode()->FindDescendant("Banner")->IsActive();
}

TEST_F(BattleShowInfoManagerTest, BannersCalledTogetherShowOneAtATimeInTurn) {
  BattleShowInfoManager& banners = *BattleShowInfoManager::Instance;
  banners.ShowWaveMsg("2");
  banners.AppearUnlockSkill("3001");
  ShowFinishedEffectComponent::Instance->ShowEffect2("击杀10个敌人");
  Step();
  // The task is queued with its prefix already in the text, although ShowEffect2 was given only
  // what follows the colon.
  const Banner wave{Kind::Wave, "2"}, unlock{Kind::Unlock, "3001"}, task{Kind::Finished, "完成任务：击杀10个敌人"};
  EXPECT_THAT(Banners(), testing::ElementsAre(wave, unlock, task));
  EXPECT_TRUE(IsUp("WaveBanner"));
  EXPECT_FALSE(IsUp("Unlocked"));
  EXPECT_FALSE(IsFinishedBannerUp());

  // Each wait is just long enough for one banner to finish and the next to come up, so the three
  // take about 8.5 s in all.
  Wait(2.8f);
  EXPECT_THAT(Banners(), testing::ElementsAre(unlock, task));
  EXPECT_TRUE(IsUp("Unlocked"));
  EXPECT_FALSE(IsFinishedBannerUp());

  Wait(3);
  EXPECT_THAT(Banners(), testing::ElementsAre(task));
  // The node is judged by its scale and not by whether it is active: shrunk to nothing counts as
  // gone.
  EXPECT_FALSE(Node::Find("Unlocked")->Scale().x > 0.01f);
  EXPECT_TRUE(IsFinishedBannerUp());

  Wait(2.7f);
  EXPECT_THAT(Banners(), testing::IsEmpty());
  EXPECT_FALSE(IsFinishedBannerUp());
}

TEST_F(BattleShowInfoManagerTest, AWaveIsAnnouncedOnceWhateverComesBetween) {
  const struct {
    // An interruption, with the calls that begin and end it. Both must hide the banner and leave
    // its entry in the queue.
    const char* what;
    std::function<void()> begin, end;
  } moments[] = {
      {"the talent choice", [this] { Run("talents 3001\nuntil button Card1"); },
       [this] { Run("press Card1\nuntil no dialog " + std::string(Constant::SelectTalentDialog)); }},
      {"a pause", [] { Battle().Pause(); }, [] { Battle().Resume(); }},
  };
  // Each round uses a new number, 2 and then 3, so the second wave is not mistaken for a repeat of
  // the first.
  int wave = 2;
  for (const auto& [what, begin, end] : moments) {
    SCOPED_TRACE(what);
    const std::string number = std::to_string(wave++);
    BattleShowInfoManager& banners = *BattleShowInfoManager::Instance;
    banners.ShowWaveMsg(number);
    // One second is too short for the banner to count as read, which is why it has to come back
    // later.
    Wait(1);
    ASSERT_TRUE(IsUp("WaveBanner"));

    // What comes takes the banner away, and it waits for its end.
    begin();
    // The wait is longer than the whole run of a banner, so one whose time went on behind the
    // interruption would have left the queue by now.
    Wait(3);
    EXPECT_FALSE(IsUp("WaveBanner"));
    EXPECT_THAT(Banners(), testing::ElementsAre(Banner{Kind::Wave, number}));
    // The same wave is called once during the interruption and once after it, and neither call may
    // add a second entry.
    banners.ShowWaveMsg(number);
    end();
    banners.ShowWaveMsg(number);
    EXPECT_THAT(Banners(), testing::ElementsAre(Banner{Kind::Wave, number}));

    // Then it shows again from the start, and only once.
    Wait(1);
    EXPECT_TRUE(IsUp("WaveBanner"));
    EXPECT_FLOAT_EQ(Node::Find("WaveBanner")->LocalPosition().x, 0);
    // Together with the second before, this is enough for one full showing but not for two, so an
    // empty queue proves that the wave came only once.
    Wait(2);
    EXPECT_THAT(Banners(), testing::IsEmpty());
  }
}

TEST_F(BattleShowInfoManagerTest, ABannerCutShortOnceItHasBeenReadIsNotShownAgain) {
  BattleShowInfoManager& banners = *BattleShowInfoManager::Instance;
  banners.ShowWaveMsg("2");
  // At 1.8 s the banner counts as read, unlike after the single second in the test before, so the
  // pause ends it for good.
  Wait(1.8f);
  ASSERT_TRUE(IsUp("WaveBanner"));
  Battle().Pause();
  Wait(0.5f);
  EXPECT_FALSE(IsUp("WaveBanner"));
  Battle().Resume();
  // Time for a banner that was wrongly kept to come up again.
  Wait(1);
  EXPECT_FALSE(IsUp("WaveBanner"));
  EXPECT_THAT(Banners(), testing::IsEmpty());
}

}  // namespace

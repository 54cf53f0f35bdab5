#include "battle/scene/BattleShowInfoManager.h"

#include "battle/views/BattleBaseObjectUnit.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/support/BattleTest.h"

namespace {

using BattleShowInfoManagerTest = BattleTest;

constexpr Color kYellow = Color::Hex(0xfff547);
constexpr Color kRed = Color::Hex(0xff230b);

/// The damage numbers on the field: their texts and the animations that they play, in the order in which they came.
std::vector<std::pair<std::string, std::string>> DamageNumbers() {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const Node* number : Node::Find("DamageNumbers")->Children()) {
    if (!number->IsActive()) continue;
    const Animator& animator = *number->GetComponentInChildren<Animator>();
    shown.emplace_back(number->GetComponentInChildren<Text>()->text, animator.CurrentState());
  }
  return shown;
}

TEST_F(BattleShowInfoManagerTest, TheComboCounterShowsTheWholeBonusAndGrowsBrighterAtTenAndTwenty) {
  const struct {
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
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0]->text, fmt::format("{} HIT", hits));
    EXPECT_EQ(texts[2]->text, text);
    for (const Text* part : texts) EXPECT_EQ(part->color, color);
    EXPECT_EQ(combo.GetComponentsInChildren<Image>().at(1)->color, color);
    EXPECT_FLOAT_EQ(combo.Scale().x, scale);
    EXPECT_EQ(combo.Child(0)->IsActive(), isDecorated);
  }

  // The counter fades once the dash is over.
  BattleShowInfoManager::Instance->DisappearHitPaintNum();
  Wait(0.6f);
  EXPECT_TRUE(combo.IsActive());
  Wait(0.3f);
  EXPECT_FALSE(combo.IsActive());
}

TEST_F(BattleShowInfoManagerTest, DamageNumbersAlternateTheirSidesAndGoBackToThePoolAfterASecond) {
  const BattleUnitPtr enemy = SpawnEnemy({2, 2});
  const BattleBaseObjectUnit& view = *enemy->mBattleBaseObjectUnit;
  for (const auto& [damage, crit] : {std::pair(120, false), {7, true}, {0, true}, {45, false}}) {
    BattleShowInfoManager::ShowDamage(view, damage, crit);
  }
  using testing::Pair;
  EXPECT_THAT(DamageNumbers(), testing::UnorderedElementsAre(Pair("-120", "ShowDamage"), Pair("-7", "ShowDamageCritR"),
                                                             Pair("0", "ShowDamageCrit"), Pair("-45", "ShowDamageR")));
  const int made = Node::Find("DamageNumbers")->ChildCount();

  Wait(1.1f);
  EXPECT_THAT(DamageNumbers(), testing::IsEmpty());
  BattleShowInfoManager::ShowDamage(view, 9, false);
  EXPECT_THAT(DamageNumbers(), testing::ElementsAre(Pair("-9", "ShowDamage")));
  EXPECT_EQ(Node::Find("DamageNumbers")->ChildCount(), made);
}

}  // namespace

/*
 * Reads the hero's HP bar while the HP changes: its text, the blinking front image and the trail
 * that sinks after it. The fixture finds the bar once, and its helpers read the live widgets again
 * at each call.
 */
#include "battle/scene/HeroGauges.h"

#include <set>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/support/BattleTest.h"

namespace {

class HeroGaugesTest : public BattleTest {
 protected:
  // The bar is the HealthBar found beneath the parent of MpBar. Base constructors run first, so
  // the battle scene must already stand when BattleTest is built.
  HeroGaugesTest() : mBar(*Node::Find("MpBar")->Parent()->GetComponentInChildren<HealthBar>()) {}

  const Image& Trail() const { return *mBar.GetNode()->GetComponentsInChildren<Image>().at(1); }
  const Image& Front() const { return *mBar.mImageFront; }
  std::string HpText() const { return mBar.GetNode()->GetComponentInChildren<Text>()->text; }

  const HealthBar& mBar;
};

TEST_F(HeroGaugesTest, TheHpBarBlinksFromAThirdDownAndNeverReadsBelowNothing) {
  const struct {
    // The edge belongs to the blinking side: 3000 of 10000 blinks and 3001 does not.
    float hp;
    bool isBlinking;
    const char* text;
  } cases[] = {{3001, false, "3001 / 10000"}, {3000, true, "3000 / 10000"}, {-40, true, "0 / 10000"}};
  for (const auto& [hp, isBlinking, text] : cases) {
    SCOPED_TRACE(hp);
    Set(Hero(), AttributeType::Hp, hp);
    // A set keeps each opacity once. Blinking must give exactly 0 and 1, with nothing between, and
    // a steady bar only 1.
    std::set<float> opacities;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      opacities.insert(Front().color.a);
    }
    EXPECT_EQ(opacities, isBlinking ? std::set<float>({0, 1}) : std::set<float>({1}));
    EXPECT_EQ(HpText(), text);
  }
}

// The trail drains a full bar in a second of real time, slow motion or not, and not at all during a pause.
TEST_F(HeroGaugesTest, TheTrailFollowsALossOnRealTimeAndWaitsOutAPause) {
  // At one bar a second this allows for 0.03 s of draining.
  constexpr float kNear = 0.03f;
  // The plain hero has more HP than the bar began with.
  Wait(1.5f);
  ASSERT_FLOAT_EQ(Trail().fillAmount, 1);
  Set(Hero(), AttributeType::Hp, kHp / 2);
  Battle().Pause();
  Wait(1);
  // The front drops at once even during the pause, while the trail has to wait.
  EXPECT_FLOAT_EQ(Front().fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(Trail().fillAmount, 1);

  Battle().Resume();
  Wait(0.2f);
  EXPECT_NEAR(Trail().fillAmount, 0.8f, kNear);
  Battle().StartDrawLine();
  ASSERT_FLOAT_EQ(Battle().TimeScale(), 0.1f);
  Wait(0.2f);
  // Another 0.2 s of real time takes another 0.2 of the bar. On battle time, at a tenth of the
  // speed, the trail would still be near 0.78.
  EXPECT_NEAR(Trail().fillAmount, 0.6f, kNear);
  // Only 0.1 is left to drain, so the longer wait shows that the trail stops at the front and does
  // not sink past it.
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Trail().fillAmount, 0.5f);
}

}  // namespace

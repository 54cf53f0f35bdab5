#include "engine/core/World.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Text.h"
#include "guide/SpeechPlacement.h"
#include "tests/support/PlayerTest.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"

namespace {

using FinishedBannerTest = PlayerTest;

Rect BannerRect() {
  return PointerEvents::ScreenRect(*ShowFinishedEffectComponent::Instance->GetNode()->FindDescendant("Banner"));
}

TEST_F(FinishedBannerTest, ABannerLeavesATitleThatShowsWhileItIsUpInView) {
  Run("reach 2\npress enterGame\nsettle\npress LevelBtn\nuntil button entryBattle\nwait 0.5\npress close\nwait 0.5");
  ShowFinishedEffectComponent::Instance->ShowEffect("通关第1章");
  Wait(0.5f);
  const Rect resting = BannerRect();

  // The map's cheer for a won chapter comes up where the banner stands, as it does on coming home from a victory.
  Node* cheer = nullptr;
  for (SpeechKeepOut* mark : World::Root().GetComponentsInChildren<SpeechKeepOut>()) {
    const Text* words = mark->GetNode()->GetComponentInChildren<Text>();
    if (words && words->text == "闯关成功") cheer = mark->GetNode();
  }
  ASSERT_TRUE(cheer);
  cheer->Parent()->SetActive(true);
  ASSERT_TRUE(resting.Overlaps(PointerEvents::ScreenRect(*cheer)));
  Wait(0.2f);
  EXPECT_FALSE(BannerRect().Overlaps(PointerEvents::ScreenRect(*cheer)));
  EXPECT_NEAR(BannerRect().Center().x, resting.Center().x, 1);

  // The next banner, with nothing in its way, stands in its own place again.
  cheer->Parent()->SetActive(false);
  Wait(3);
  ShowFinishedEffectComponent::Instance->ShowEffect("通关第2章");
  Wait(0.5f);
  EXPECT_NEAR(BannerRect().Center().y, resting.Center().y, 1);
}

}  // namespace

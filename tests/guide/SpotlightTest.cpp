#include "battle/flow/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "data/Constant.h"
#include "engine/core/World.h"
#include "engine/widgets/PointerEvents.h"
#include "guide/GuideSpeech.h"
#include "guide/SpeechPlacement.h"
#include "tests/support/PlayerTest.h"
#include "ui/BaseDialog.h"
#include "ui/DialogManager.h"

namespace {

using SpotlightTest = PlayerTest;

TEST_F(SpotlightTest, ADialogOverTheTargetCanBeClosedAndTheLessonGoesOn) {
  Run("reach 3\nunlearn 50\npress enterGame\nuntil scene MainScene\nfollow 30 ShopTenOpen");
  DialogManager::Instance->CreateDialog(Constant::SetUpDialog);
  Wait(1);
  Press("Close");
  Wait(1);
  Run("expect step ShopTenOpen\nexpect no button RoleBtn\npress Open10\nuntil step ShopHeroFound");
}

}  // namespace

namespace {

Rect BoxAround(const Node& node) {
  Rect box = PointerEvents::ScreenRect(node);
  for (const Node* child : node.Children()) {
    const Rect rect = PointerEvents::ScreenRect(*child);
    box = {glm::min(box.min, rect.min), glm::max(box.max, rect.max)};
  }
  return box;
}

TEST_F(SpotlightTest, TheSpeechLeavesTheDialogsTitleAndTheTargetInView) {
  Run("reach 2\nunlearn 70 71\ndeed GameLevelID 1\npress enterGame\nuntil step QuestDone\nwait 1\npress Quest\n"
      "until step QuestReceive\nwait 1");
  const Rect speech = BoxAround(*World::Root().GetComponentInChildren<TipCtrl>()->GetNode());
  const BaseDialog* quest = DialogManager::Instance->FindDialog(Constant::ThreadTaskDialog);
  ASSERT_TRUE(quest);
  const auto* title = quest->GetNode()->GetComponentInChildren<SpeechKeepOut>();
  ASSERT_TRUE(title);
  EXPECT_FALSE(speech.Overlaps(PointerEvents::ScreenRect(*title->GetNode())));
  EXPECT_FALSE(speech.Overlaps(PointerEvents::ScreenRect(*Node::Find("Receive"))));
}

TEST_F(SpotlightTest, TheSpeechInABattleLessonLeavesTheFightersAndTheWaveCounterInView) {
  Run("press enterGame\nuntil scene BattleScene\nfollow 120 FinishLineAttack\nwait 0.5");
  const Rect speech = BoxAround(*World::Root().GetComponentInChildren<TipCtrl>()->GetNode());
  const std::vector<Rect> fighters = BattleManager::Instance->mScene->FightersOnScreen();
  // The hero and the two dummies to be struck.
  EXPECT_EQ(fighters.size(), 3);
  for (const Rect& fighter : fighters) EXPECT_FALSE(speech.Overlaps(fighter));
  EXPECT_FALSE(speech.Overlaps(PointerEvents::ScreenRect(*Node::Find("Wave"))));
}

}  // namespace

#include <fmt/format.h>

#include "battle/flow/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "data/Constant.h"
#include "engine/core/World.h"
#include "engine/widgets/PointerEvents.h"
#include "guide/GuideManager.h"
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
  std::optional<Rect> box;
  for (const Node* child : node.Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    const Rect rect = PointerEvents::ScreenRect(*child);
    box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
  }
  return box.value_or(PointerEvents::ScreenRect(node));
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

/// The speech as it shows: the bubble with its portrait, and the hint to go on under it at its side.
struct Speech {
  std::vector<Rect> parts;
  bool Overlaps(const Rect& rect) const {
    return std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(rect); });
  }
  /// The area of the rectangle that it covers.
  float Covered(const Rect& rect) const {
    float area = 0;
    for (const Rect& part : parts) {
      const Vec2 size = glm::max(glm::min(part.max, rect.max) - glm::max(part.min, rect.min), Vec2(0));
      area += size.x * size.y;
    }
    return area;
  }
};

Speech SpeechBox() {
  const Node& guide = *World::Root().GetComponentInChildren<GuideManager>()->GetNode();
  Speech speech{{BoxAround(*World::Root().GetComponentInChildren<TipCtrl>()->GetNode())}};
  for (const char* hint : {"mDialogueGuideCtrl/mRootAnimator", "mTapAnywhereHint"}) {
    const Node* node = guide.FindChild(hint);
    if (node && node->IsActiveInHierarchy()) speech.parts.push_back(BoxAround(*node));
  }
  return speech;
}

// The lessons of the first battles, as the driver's tutorial-follower plays them and as a person played them in a
// window: lines elsewhere leave the crowd where the follower's would not, and no place is then clear of every foe. The
// speech must still leave the HUD that the player reads and the hero in view.
TEST_F(SpotlightTest, TheSpeechInABattleLessonLeavesTheHudTheHeroAndTheLessonsSubjectsInView) {
  struct Case {
    const char* name;
    const char* script;
    /// The foes too are clear of it while they show, as a lesson with a few dummies can have them.
    bool foesClear;
  };
  const std::string tutorial = "press enterGame\nuntil scene BattleScene\n";
  // Lines that take the hero up and to the left while the crowd of the fourth wave closes in from below.
  const std::string crowd = tutorial + "follow 300 TalentPick3\nfollow 1\nwait 1\ndraw 540 900 200 1400\nwait 1.5\n"
                                       "draw 200 1400 900 1300\nwait 1\ndraw 900 1300 540 500\nuntil guiding 40\n";
  const Case cases[] = {
      {"two dummies to strike with one line", "follow 120 FinishLineAttack", true},
      {"the third talent", "follow 300 TalentOffer3", true},
      {"help comes, as followed", "follow 300 TryRoleStartTalk", false},
      {"the help shows itself, as followed", "follow 300 TryRoleEndTalk", false},
      {"help comes to an idle hero", "follow 300 TalentPick3\nfollow 1\nuntil step TryRoleStartTalk 40", false},
      {"the crowd below the hero", "", false},
      {"the ace", "", false},
  };
  // The screen without a notch, and one whose notch pulls the HUD in from the top and bottom and rescales it.
  for (const int notch : {0, 80}) {
    for (const Case& c : cases) {
      const std::string name = c.name;
      // Under a notch the third talent comes later in the fourth wave, and the help comes before these lines could
      // draw the crowd in: they would only tap the speeches away.
      if (notch != 0 && name == "the crowd below the hero") continue;
      SCOPED_TRACE(fmt::format("{} with a notch of {}", c.name, notch));
      Run(fmt::format("forget\noptions --set notch={}\nuntil button enterGame", notch));
      if (name == "the crowd below the hero") {
        Run(crowd);
      } else if (name == "the ace") {
        Run("reach 2\nunlearn 18\nfight 2\nfollow 10 DrawAce");
      } else {
        Run(tutorial + c.script);
      }
      Wait(0.5);
      const Speech speech = SpeechBox();
      const SpeechSubjects::Seen fighters = BattleManager::Instance->mScene->FightersOnScreen();
      ASSERT_EQ(fighters.kept.size(), 1);
      EXPECT_FALSE(speech.Overlaps(fighters.kept.front())) << "the hero";
      // A dialog hides the field; it has subjects of its own.
      if (c.foesClear && DialogManager::Instance->OpenDialogs().empty()) {
        for (const Rect& foe : fighters.others) EXPECT_FALSE(speech.Overlaps(foe)) << "a foe";
      }
      if (!DialogManager::Instance->OpenDialogs().empty()) {
        // The cards of the choice that the master speaks of.
        for (const char* card : {"Card1", "Card2", "Card3"}) {
          if (const Node* node = Node::Find(card)) {
            EXPECT_FALSE(speech.Overlaps(PointerEvents::ScreenRect(*node))) << card;
          }
        }
        continue;
      }
      const Node& hud = *Node::Find("Hud");
      for (const char* widget : {"mUpUi/Wave", "mUpUi/Hero/mHpBar", "mUpUi/Hero/MpBar", "Task", "Demo",
                                 "mDownUi/Ace/mCanUseAceTalk"}) {
        const Node* node = hud.FindChild(widget);
        ASSERT_TRUE(node) << widget;
        if (node->IsActiveInHierarchy()) {
          EXPECT_FALSE(speech.Overlaps(PointerEvents::ScreenRect(*node))) << widget;
        }
      }
      // The ring that the paw goes round in the ace lesson is clear of the speech where there is room for it above the
      // hero. Under a notch there is none, and the speech goes below the hero, where it covers the foot of the ring but
      // leaves most of it in view.
      if (const Node* demo = Node::Find("AceDemo"); demo && demo->IsActiveInHierarchy()) {
        const Rect ring = PointerEvents::ScreenRect(*demo->Children().front());
        EXPECT_LE(speech.Covered(ring), notch == 0 ? 0 : ring.Width() * ring.Height() / 2) << "the ring";
      }
    }
  }
}

// A box 1000 wide and 200 tall on a screen around the origin, with the only room for it between two things to keep in
// view. The room is a few pixels more than the box, less than the margin that the speech keeps where it can, and off
// the heights that lie a round step from the preferred one: the box must still find it and cover neither.
TEST(SpeechPlacementTest, ABoxFindsTheOnlyRoomThatItFitsWhereverThatLies) {
  const Rect screen{{-540, -960}, {540, 960}};
  const Rect extent{{-500, -100}, {500, 100}};
  struct Case {
    const char* name;
    Rect below;
    Rect above;
  };
  const Case cases[] = {
      {"a room 10 pixels more than the box, under a narrow mark",
       {{-520, -960}, {520, -300}},
       {{-100, -90}, {100, 960}}},
      {"a room 2 pixels more than the box, off the round heights",
       {{-520, -960}, {520, -297}},
       {{-520, -95}, {520, 960}}},
      {"a room just as tall as the box", {{-520, -960}, {520, -313}}, {{-520, -113}, {520, 960}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect kept[] = {c.below, c.above};
    for (const Vec2& preferred : {Vec2(0, 0), Vec2(0, 576), Vec2(0, -576)}) {
      const Vec2 place = PlaceSpeech(extent, preferred, screen, kept, {});
      const Rect box{extent.min + place, extent.max + place};
      EXPECT_FALSE(box.Overlaps(c.below)) << place.y;
      EXPECT_FALSE(box.Overlaps(c.above)) << place.y;
    }
  }
}

// The hint hangs under one side of the bubble: the room beside it is no part of the speech.
TEST(SpeechPlacementTest, OnlyWhatThePartsOfTheBoxCoverCounts) {
  const Rect screen{{-540, -960}, {540, 960}};
  const Rect parts[] = {{{-500, -100}, {500, 100}}, {{300, -140}, {450, -100}}};
  // Under the middle of the bubble, higher than the hint's foot and clear of the bubble by more than the margin.
  const Rect hero[] = {{{-60, -400}, {60, -130}}};
  EXPECT_EQ(PlaceSpeech(parts, {0, 0}, screen, hero, {}), Vec2(0, 0));
  const Rect whole{{-500, -140}, {500, 100}};
  EXPECT_NE(PlaceSpeech(whole, {0, 0}, screen, hero, {}), Vec2(0, 0));
}

// Where no room is clear of the foes, the box covers as few of them as it can, and the hero never.
TEST(SpeechPlacementTest, ABoxCoversTheLeastOfTheCrowdAndNoneOfTheHero) {
  const Rect screen{{-540, -960}, {540, 960}};
  const Rect extent{{-500, -100}, {500, 100}};
  const Rect hero[] = {{{-60, -50}, {60, 100}}};
  // A thin crowd above the hero and a thick one below; the box fits above or below the hero.
  const Rect foes[] = {{{-400, 300}, {-300, 400}}, {{-400, -500}, {400, -200}}, {{-400, -900}, {400, -500}}};
  const Vec2 place = PlaceSpeech(extent, {0, -576}, screen, hero, foes);
  const Rect box{extent.min + place, extent.max + place};
  EXPECT_FALSE(box.Overlaps(hero[0]));
  EXPECT_GT(box.min.y, hero[0].max.y);
  // Clear of the thin crowd too, as there is room for that above the hero.
  EXPECT_FALSE(box.Overlaps(foes[0]));
}

}  // namespace

/*
 * Checks the motion text format and the components that play it: Animator for clips on nodes,
 * Skeleton for bones and pictures, and also particles and trails. Text is read by
 * Motion::FromText, handed to a component by Animate or Rig, and played by stepping the world; the
 * tests then read positions, states and events. Most clips move the child of mRoot, whose resting
 * place is x = 100. Clip values are added to that, so a key of 40 shows as 140.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Trail.h"
#include "tests/engine/BareWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bell : public Component {
 public:
  // Events in a clip find the method by this name.
  static void Describe(Schema<Bell>& s) { s.Action("Ring", &Bell::Ring); }
  void Ring(int tone) { tones.push_back(tone); }

  std::vector<int> tones;
};

class AnimationTest : public BareWorld {
 protected:
  AnimationTest() { mChild->SetLocalPosition(Vec2(100, 0)); }

  static void Pass(float seconds) { Step(RoundToInt(seconds * 64)); }
  float X() const { return mChild->LocalPosition().x; }

  Animator* Animate(std::string_view clips) {
    auto* animator = mRoot->AddComponent<Animator>();
    // The clips must be in place before the restart, which begins playing them.
    animator->clips = Motion::FromText(clips);
    animator->Restart();
    return animator;
  }
  Skeleton* Rig(std::string_view rig) {
    auto* skeleton = mRoot->AddComponent<Skeleton>();
    skeleton->rig = Motion::FromText(rig);
    skeleton->Initialize();
    return skeleton;
  }

  Node* mRoot = Node::Create("Root");
  Node* mChild = Node::Create("Child", mRoot);
};

TEST(MotionTextTest, SpreadsKeysWithoutATime) {
  // In a clip of 4 seconds, keys without a time are spread evenly between the fixed ones. In the
  // second row 1:3 fixes the value 3 at second 1, so 2 falls on 0.5 and 4 on 2.5. Values of active
  // are held, not blended, so four of them get a second each and the last starts at 3, not at the
  // end.
  const std::pair<const char*, std::vector<float>> cases[] = {{"x 1 2 3", {0, 2, 4}},
                                                              {"x 1 2 1:3 4 5", {0, 0.5f, 1, 2.5f, 4}},
                                                              {"x 1:1 3:2", {1, 3}},
                                                              {"active 1 0 1 0", {0, 1, 2, 3}},
                                                              {"active 1 3:0", {0, 3}}};
  for (const auto& [curve, expected] : cases) {
    const MotionPtr motion = Motion::FromText(fmt::format("clip a 4; . {}", curve));
    std::vector<float> times;
    for (const MotionCurve::Key& key : motion->clips[0].curves[0].keys) times.push_back(key.time);
    EXPECT_THAT(times, testing::Pointwise(testing::FloatEq(), expected)) << curve;
  }
}

TEST(MotionTextTest, NamesItsFaults) {
  const std::pair<const char*, const char*> cases[] = {{"clip a 1\n\n. wobble 1", "motion:3"},
                                                       {". x 1 2", "belongs in a clip"},
                                                       {"clip a 0", "some time"},
                                                       {"clip a 1; . x .5:1 .2:0", "back in time"},
                                                       {"clip a 1 then b", "no clip b"},
                                                       {"clip a 1; on Go a from c", "no clip c"},
                                                       {"bone a - 0 0; clip a 1; b x 1", "no bone b"},
                                                       {"bone a - 0 0; bone b a 0 0; bone a b 0 0", "come first"},
                                                       {"use Nowhere", "no motion Nowhere"}};
  for (const auto& [text, fault] : cases) {
    const auto read = [source = text] { Motion::FromText(source); };
    EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
  }
}

TEST_F(AnimationTest, FollowsTriggersAndFlagsAndPutsNodesBackToRest) {
  Animator* animator = Animate(R"(
      clip idle 1 loop
      clip run 1 loop; Child scale 2
      clip strike 1 then idle; Child x 0 40
      when Moving run from idle; when !Moving idle from run; on Attack strike from run)");
  // No rule leads from idle on Attack, so the trigger must be dropped. If it were kept, it would
  // fire as soon as run begins, and the scale of 2 would not be seen.
  animator->SetTrigger("Attack");
  animator->SetTrigger("Unknown");
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetBool("Moving", true);
  Step();
  EXPECT_EQ(mChild->Scale().x, 2);

  // Halfway through strike the child is at 100 + 20. Its scale is back to 1, because strike does
  // not animate what run had changed.
  animator->SetTrigger("Attack");
  Pass(0.5f);
  EXPECT_FLOAT_EQ(X(), 120);
  EXPECT_EQ(mChild->Scale().x, 1);
  // Strike ends in idle, and since Moving is still set the animator goes straight on to run.
  Pass(1);
  EXPECT_EQ(animator->CurrentState(), "run");
  EXPECT_EQ(X(), 100);
  EXPECT_THAT(mErrors, ElementsAre());
}

TEST_F(AnimationTest, PausesWhileDisabledButStartsOverWhenSwitchedOn) {
  Animator* animator = Animate("clip slide 1; Child x 0 40");
  Pass(0.5f);
  animator->SetEnabled(false);
  Pass(1);
  // The second spent disabled does not count, so the clip resumes at its middle.
  animator->SetEnabled(true);
  EXPECT_FLOAT_EQ(X(), 120);
  Pass(1);
  EXPECT_FLOAT_EQ(X(), 140);
  // A clip that does not loop holds its last value, while its time runs on past 1.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);

  // Switching the node off and on differs from disabling the component: the clip starts over, and
  // the first pose shows without a step.
  mRoot->SetActive(false);
  mRoot->SetActive(true);
  EXPECT_EQ(X(), 100);
}

TEST_F(AnimationTest, EventsCallActionsOnceInEveryRunHoweverFast) {
  const Bell* bell = mRoot->AddComponent<Bell>();
  // At speed 80 a frame covers 1.25 seconds, more than the whole clip. Nothing may be skipped, and
  // events come by time, not in the order written: the one at 1 fires before the next run's event
  // at 0.
  Animate("clip chime 1 loop; event 1 Ring 3; event 0 Ring 1; event .5 Ring 2")->speed = 80;
  Step(2);
  EXPECT_THAT(bell->tones, ElementsAre(1, 2, 3, 1, 2, 3, 1));
}

TEST_F(AnimationTest, AMissingTargetIsReportedOnce) {
  Animate("clip slide 1; Nobody x 0 40");
  // Three frames, but a single error, so a wrong name does not flood the log.
  Step(3);
  EXPECT_THAT(mErrors, ElementsAre(HasSubstr("Nobody")));
}

TEST_F(AnimationTest, BonesCarryTheirChildrenAndHigherTracksWin) {
  // Bone places are measured from the rig's root, not from the parent, so the hand lies 20 beyond
  // the arm.
  Skeleton* skeleton = Rig(R"(
      bone arm - 10 0; bone hand arm 30 0; size 2
      clip raise 1; arm angle 0 90; event .5 half
      clip reach 1; arm angle 0; hand x 5)");
  std::vector<std::string> heard;
  skeleton->timelineEvent.Listen(mRoot, [&](std::string name) { heard.push_back(name); });
  skeleton->completed.Listen(mRoot, [&](std::string name) { heard.push_back(name); });
  // Raise plays without being asked for. At its end the arm points up, so the hand is at (10, 20),
  // doubled by size to (20, 40). The clip completes once, although three seconds pass.
  Pass(3);
  EXPECT_NEAR(glm::distance(skeleton->BonePosition("hand"), Vec2(20, 40)), 0, 1e-3);
  EXPECT_THAT(heard, ElementsAre("half", "raise"));

  // Track 1 overrides the 90 degrees that track 0 still holds. The hand is at 30 + 5, doubled to
  // 70, and it can be read without another step.
  skeleton->SetAnimation(1, "reach", false);
  EXPECT_EQ(skeleton->BonePosition("hand"), Vec2(70, 0));
}

TEST_F(AnimationTest, ARunTimeSkinShowsAndSlowMotionReachesADrivenSkeleton) {
  mRoot->AddComponent<MotionSpeed>()->speed = 0.25f;
  Skeleton* skeleton = Rig("bone root - 0 0; slot hat root -; slot cane root - 3 0; clip walk 1; root x 0 40");
  mRoot->AddComponent<Animator>();
  const auto skin = std::make_shared<Skin>();
  const SpritePtr cane = std::make_shared<Sprite>();
  skin->SetAttachment(1, "cane", cane);
  skeleton->SetSkin(skin);
  // At a quarter of the speed the root has moved 10 after a second, and the cane hangs 3 further,
  // which gives 13.
  Pass(1);

  const std::vector<PosedPicture> pose = skeleton->Snapshot();
  // The hat has no picture and is left out of the pose. The assertion guards the access to the
  // first entry.
  ASSERT_EQ(pose.size(), 1u);
  EXPECT_EQ(pose[0].picture, cane);
  EXPECT_FLOAT_EQ(pose[0].placement.origin.x, 13);
}

TEST_F(AnimationTest, ParticlesEndByThemselvesAndStartOverWhenSwitchedOn) {
  auto* particles = mRoot->AddComponent<ParticleSystem>();
  particles->burst = 5;
  particles->rate = 16;
  particles->duration = 0.5f;
  particles->life = {1, 1};
  for (int round = 0; round < 2; ++round) {
    Pass(0.75f);
    // The burst of 5 and 16 a second for half a second make 13, none of them older than its life
    // of 1 second. By 1.75 seconds the last one has died.
    EXPECT_EQ(particles->ParticleCount(), 13);
    Pass(1);
    EXPECT_FALSE(particles->IsPlaying());
    mRoot->SetActive(false);
    mRoot->SetActive(true);
  }
}

TEST_F(AnimationTest, ATrailKeepsOnlyTheRecentWay) {
  const auto* trail = mChild->AddComponent<Trail>();
  Animate("clip slide 1; Child x 0 40");
  Pass(0.75f);
  // Of 48 frames the trail keeps the last 16, a quarter of a second. Once the child stands still,
  // the old points run out.
  EXPECT_EQ(trail->PointCount(), 16);
  Pass(1);
  EXPECT_LE(trail->PointCount(), 1);
}

}  // namespace

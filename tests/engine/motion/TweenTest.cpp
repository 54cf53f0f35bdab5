/*
 * Checks tweens, sequences, loops, easing and the ways in which they end. Tweens are not part of
 * the world's frame, so Pass runs a world step and then Tweens::Step for each frame. Most tests
 * move one node along x with linear easing, which lets the expected position be worked out from
 * the time passed, and collect callbacks in mNotes to check their order.
 */
#include "engine/motion/Tween.h"

#include "tests/engine/BareWorld.h"

namespace {

using testing::ElementsAre;

class TweenTest : public BareWorld {
 protected:
  static void Pass(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 64); ++frame) {
      Step();
      Tweens::Step();
    }
  }
  float X() const { return mNode->LocalPosition().x; }
  Tween MoveTo(float x, float seconds) const { return Tweens::LocalMoveX(mNode, x, seconds).SetEase(Ease::Linear); }
  Action Note(std::string text) {
    return [=, this] { mNotes.push_back(text); };
  }

  Ref<Node> mNode = Node::Create("Target");
  std::vector<std::string> mNotes;
};

TEST(EaseTest, FollowsTheStandardCurves) {
  // At half time the quint curve gives 0.5 to the fifth power, 0.03125. The back curves leave the
  // range of 0 to 1, so results must not be clamped.
  const std::pair<Ease, float> halfway[] = {{Ease::OutQuad, 0.75f},
                                            {Ease::InQuint, 0.03125f},
                                            {Ease::InBack, -0.0876975f},
                                            {Ease::OutBack, 1.0876975f},
                                            {Ease::OutBounce, 0.765625f}};
  for (const auto& [ease, value] : halfway) EXPECT_NEAR(Eased(ease, 0.5f), value, 1e-5) << EnumName(ease);
}

TEST_F(TweenTest, ReadsItsStartValueAfterTheDelayAndRunsOnAnInactiveNode) {
  // The second OnComplete replaces the first instead of joining it.
  const Tween tween = MoveTo(20, 1).SetDelay(1).OnComplete(Note("replaced")).OnComplete(Note("done"));
  mNode->SetActive(false);
  Pass(0.5f);
  // Moved during the delay. The tween starts from 10, so halfway it is at 15; a start value read
  // at creation would give 10.
  mNode->SetLocalPosition(Vec2(10, 0));
  Pass(1);
  EXPECT_FLOAT_EQ(X(), 15);
  Pass(2);
  EXPECT_EQ(X(), 20);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(mNotes, ElementsAre("done"));
}

TEST_F(TweenTest, LoopsRestartTurnBackOrAddUp) {
  // A quarter into the second run, Restart is at 2 again, Yoyo has come back from 8 to 6, and
  // Incremental goes on from 8 to 10.
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 16}};
  for (const auto& [type, inSecondRun, atEnd] : cases) {
    mNode->SetLocalPosition(Vec2());
    MoveTo(8, 1).SetLoops(2, type);
    Pass(1.25f);
    EXPECT_FLOAT_EQ(X(), inSecondRun);
    Pass(2);
    EXPECT_FLOAT_EQ(X(), atEnd);
  }
}

TEST_F(TweenTest, ASequenceKeepsItsTimetableInEveryLoop) {
  // One loop lasts 2 seconds: a pause until 0.5, the move to 10 until 1.5 with the scaling joined
  // to its start, then the move to 30. InsertCallback counts from the start of the loop, not from
  // the end of the steps before it.
  Tweens::Sequence(mNode)
      .AppendInterval(0.5f)
      .Append(MoveTo(10, 1))
      .Join(Tweens::Scale(mNode, 3, 0.5f))
      .AppendCallback(Note("there"))
      .Append(MoveTo(30, 0.5f))
      .InsertCallback(0.25f, Note("early"))
      .SetLoops(2)
      .OnComplete(Note("done"));
  Pass(1);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_EQ(mNode->Scale().x, 3);
  Pass(0.75f);
  EXPECT_FLOAT_EQ(X(), 20);
  // At 2.25 seconds the second loop is in its pause, and the node is back at 0 rather than left at
  // 30.
  Pass(0.5f);
  EXPECT_EQ(X(), 0);
  Pass(2);
  EXPECT_EQ(X(), 30);
  EXPECT_THAT(mNotes, ElementsAre("early", "there", "early", "there", "done"));
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
  Tweens::Sequence(mNode).Append(MoveTo(10, 1)).Append(MoveTo(50, 1)).SetLoops(2, LoopType::Yoyo);
  // Half a second on the way back corresponds to 1.5 seconds forward, the middle of the move from
  // 10 to 50.
  Pass(2.5f);
  EXPECT_FLOAT_EQ(X(), 30);
  Pass(1);
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(TweenTest, KillStopsDeadWhileCompleteJumpsToTheEnd) {
  MoveTo(8, 1).OnComplete(Note("killed"));
  Pass(0.5f);
  // Killing leaves the node where it is and does not call OnComplete.
  Tweens::Kill(mNode);
  Pass(1);
  EXPECT_FLOAT_EQ(X(), 4);

  // Complete applies all 100 turns at once, and the angle of 100 times 180 is not reduced to a
  // single turn.
  Tweens::RotateBy(mNode, 180, 1).SetLoops(100, LoopType::Incremental).OnComplete(Note("completed")).Complete();
  EXPECT_FLOAT_EQ(mNode->Angle(), 18000);
  EXPECT_THAT(mNotes, ElementsAre("completed"));
}

TEST_F(TweenTest, CallbacksMayKillThrowAndStartOthers) {
  const Tween sequence = Tweens::Sequence(mNode);
  // The exception is logged, and the sequence still goes on to its next callback.
  sequence.AppendCallback([] { throw std::runtime_error("oops"); })
      .AppendCallback([&] {
        // The sequence ends from within its own callback, so neither later note may come. The
        // hundred new tweens then make the list grow while it is being stepped.
        sequence.Kill();
        for (int i = 0; i < 100; ++i) MoveTo(7, 0.25f);
      })
      .AppendCallback(Note("too late"))
      .OnComplete(Note("too late"));
  Pass(1);
  EXPECT_EQ(X(), 7);
  EXPECT_THAT(mNotes, ElementsAre());
  EXPECT_THAT(mErrors, ElementsAre("tween: oops"));
}

TEST_F(TweenTest, EndsQuietlyWithItsTarget) {
  const Tween tween = MoveTo(8, 1).OnComplete(Note("tween"));
  Tweens::Sequence(mNode).AppendInterval(1).OnComplete(Note("owned"));
  // A sequence without an owner outlives the node: it skips the move whose target is gone and
  // still completes.
  Tweens::Sequence(nullptr).Append(MoveTo(8, 1)).OnComplete(Note("free"));
  mNode->DestroyAfter(0.5f);
  Pass(2);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(mNotes, ElementsAre("free"));
  EXPECT_THAT(mErrors, ElementsAre());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Clock::SetTimeScale(0);
  MoveTo(8, 1);
  Tweens::Scale(mNode, 2, 1).SetUnscaled();
  Pass(2);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(mNode->Scale().x, 2);
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPaceAndOverlappingShakesEndAtRest) {
  Tweens::LocalPath(mNode, {{10, 0}, {10, 30}}, 1).SetEase(Ease::Linear);
  Pass(0.5f);
  // The path is 10 + 30 = 40 long. Half of it is 20, which is 10 along x and then 10 up; equal
  // time per point would give 0.
  EXPECT_FLOAT_EQ(mNode->LocalPosition().y, 10);
  Pass(0.5f);
  for (int i = 0; i < 2; ++i) {
    // The second shake starts while the first is running. It must not take the shaken place for
    // the place of rest, or the node would end beside (10, 30).
    Tweens::Shake(mNode, 5, 1);
    Pass(0.5f);
    EXPECT_NE(mNode->LocalPosition(), Vec3(10, 30, 0));
  }
  Pass(1);
  EXPECT_EQ(mNode->LocalPosition(), Vec3(10, 30, 0));
}

}  // namespace

/*
 * Pins down the order in which nodes and components are created, started, updated and destroyed,
 * and how routines, delayed calls, references and parameters behave when their owner goes away.
 * Most tests use a node with a Recorder, which writes its callbacks into one string; Step advances
 * the frames in between. Smaller tests cover node rectangles, reparenting, the order of OrderedMap
 * and saturating conversions.
 */
#include "engine/core/OrderedMap.h"
#include "engine/core/Params.h"
#include "tests/engine/BareWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Recorder : public Component {
 public:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    if (mThrows) throw std::runtime_error("broken");
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string TakeCalls() { return std::exchange(*mCalls, {}); }

  // Shared, so that a test can hold a copy and still read the destroy call after the component is
  // gone.
  std::shared_ptr<std::string> mCalls = std::make_shared<std::string>();
  bool mThrows = false;

 private:
  void Note(const char* call) { *mCalls += mCalls->empty() ? call : std::string(" ") + call; }
};

class Lifecycle : public BareWorld {
 protected:
  // The node must come before the recorder, which is added to it. Adding runs create and enable at
  // once, so both calls are noted before a test begins.
  Ref<Node> mNode = Node::Create("Node");
  Ref<Recorder> mRecorder = mNode->AddComponent<Recorder>();
};

TEST_F(Lifecycle, StartIsDeferredAndWaitsUntilActive) {
  EXPECT_EQ(mRecorder->TakeCalls(), "create enable");
  mNode->SetActive(false);
  Step();
  EXPECT_EQ(mRecorder->TakeCalls(), "disable");
  mNode->SetActive(true);
  // Start comes once, right before the first update, although the node was already stepped while
  // inactive.
  Step(2);
  EXPECT_EQ(mRecorder->TakeCalls(), "enable start update late update late");
}

TEST_F(Lifecycle, DestroyedNodeStaysReadableUntilTheFrameEnds) {
  const Ref<Node> parent = Node::Create("Parent");
  mNode->SetParent(parent);
  const auto calls = mRecorder->mCalls;
  calls->clear();
  mNode->Destroy();
  // Destroying a second time must not add a second pair of calls.
  mNode->Destroy();
  // Until the frame ends the parent still counts the child but no longer lists it.
  EXPECT_EQ(parent->ChildCount(), 1);
  EXPECT_TRUE(parent->Children().empty());
  EXPECT_FALSE(mRecorder->IsActiveAndEnabled());
  Step();
  EXPECT_EQ(*calls, "disable destroy");
  EXPECT_FALSE(mNode);
  EXPECT_EQ(parent->ChildCount(), 0);
  // Using a reference to a destroyed object throws instead of reading freed memory.
  EXPECT_THROW(mRecorder->TakeCalls(), std::logic_error);
}

TEST_F(Lifecycle, ComponentAwaitingDestructionReportsDisabled) {
  mRecorder->DestroyComponent();
  EXPECT_FALSE(mRecorder->IsEnabled());
  Step();
  EXPECT_FALSE(mRecorder);
  EXPECT_TRUE(mNode->Components().empty());
}

TEST_F(Lifecycle, DelayedDestructionCountsScaledTime) {
  mNode->DestroyAfter(0.5f);
  Clock::SetTimeScale(0);
  // Half a second is 32 frames. The 64 frames at time scale 0 do not count, so after 31 more the
  // node still lives, and the next one removes it.
  Step(64);
  Clock::SetTimeScale(1);
  Step(31);
  EXPECT_TRUE(mNode);
  Step();
  EXPECT_FALSE(mNode);
}

TEST_F(Lifecycle, FailingCallbackIsLoggedAndTheFrameGoesOn) {
  mRecorder->mThrows = true;
  auto* next = mNode->AddComponent<Recorder>();
  Step();
  EXPECT_THAT(mErrors, ElementsAre(HasSubstr("broken")));
  // The exception ends only the failing callback; the second component on the same node gets its
  // full frame.
  EXPECT_EQ(next->TakeCalls(), "create enable start update late");
}

Routine CountFrames(int* count, int frames) {
  for (int i = 0; i < frames; ++i) {
    // Counts before it waits, so the first count needs no frame, and one more frame passes after
    // the last count.
    ++*count;
    co_await NextFrame();
  }
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("inner");
}

Routine CountThenFail(int* count) {
  // A condition that already holds costs no frame, which is why the count is 1 before the first
  // step.
  co_await Until([] { return true; });
  co_await CountFrames(count, 2);
  co_await Seconds(0.25f);
  *count += 10;
  co_await Fail();
  *count = -1;
}

TEST_F(Lifecycle, RoutineRunsAtOnceAwaitsOthersAndEndsOnFailure) {
  int count = 0;
  const RoutineHandle routine = mRecorder->StartRoutine(CountThenFail(&count));
  EXPECT_EQ(count, 1);
  // The second step ends the counting and starts the wait of 0.25 seconds, or 16 frames. It is
  // over in step 18, which adds 10, and the inner failure follows in step 19. It ends the outer
  // routine too, so the count never becomes -1.
  Step(17);
  EXPECT_EQ(count, 2);
  Step(2);
  EXPECT_EQ(count, 12);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(mErrors, ElementsAre(HasSubstr("inner")));
}

TEST_F(Lifecycle, DeactivationEndsRoutinesButNotDelayedCalls) {
  int frames = 0;
  std::string fired;
  mRecorder->StartRoutine(CountFrames(&frames, 100));
  // Due after 7 frames, while the node is inactive, and it fires all the same. The call due after
  // a second is lost, because the node is destroyed before that.
  mRecorder->Delay(0.1f, [&] { fired += "kept"; });
  mRecorder->Delay(0.1f, [&] { fired += "cancelled"; }).Stop();
  mRecorder->Delay(1, [&] { fired += "orphaned"; });
  mNode->SetActive(false);
  Step(10);
  mNode->SetActive(true);
  Step();
  mNode->Destroy();
  Step(100);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(fired, "kept");
}

TEST_F(Lifecycle, RectanglesFollowTheirParent) {
  mNode->SetSize({400, 200});
  Node* bar = Node::Create("Bar", mNode);
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetOffsets({10, -40}, {-30, 0});
  // The parent spans -200 to 200 and -100 to 100. The bar is anchored to its whole top edge, so
  // the offsets give -200 + 10, 100 - 40, 200 - 30 and 100 + 0.
  EXPECT_EQ(bar->WorldRect(), (Rect{{-190, 60}, {170, 100}}));
  mNode->SetSize({200, 200});
  mNode->SetScale(2);
  EXPECT_EQ(bar->WorldRect(), (Rect{{-180, 120}, {140, 200}}));
  // Scale 0 cannot be inverted, so the answer must be false for every point.
  mNode->SetScale(0);
  EXPECT_FALSE(bar->ContainsWorldPoint({0, 0}));
}

TEST_F(Lifecycle, ReparentingCanKeepThePlaceInTheWorld) {
  mNode->SetPosition(Vec2(10, 0));
  mNode->SetAngle(90);
  mNode->SetScale(2);
  Node* child = Node::Create("Child");
  child->SetPosition(Vec2(10, 6));
  child->SetParent(mNode, true);
  // The child is 6 above the parent in the world. Turned back by 90 degrees that is 6 along x, and
  // the scale of 2 halves it to 3.
  EXPECT_NEAR(child->LocalPosition().x, 3, 1e-4);
  EXPECT_NEAR(child->Position().y, 6, 1e-4);
  EXPECT_EQ(child->WorldScale(), Vec3(1));
  EXPECT_EQ(child->WorldAngle(), 0);
}

TEST_F(Lifecycle, ParamsHoldObjectsWeaklyAndReportWrongTypes) {
  int calls = 0;
  const Params params{{"id", "cat"}, {"who", mRecorder}, {"done", mRecorder->Guard([&] { ++calls; })}};
  EXPECT_EQ(params.Get<std::string>("id"), "cat");
  EXPECT_EQ(params.GetObject<Recorder>("who"), mRecorder.Get());
  params.Run("done");
  mNode->Destroy();
  Step();
  // The guarded action is silent once its recorder is gone, and the object below reads as null.
  // Neither is an error; the one logged comes from asking for a text as a number.
  params.Run("done");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(params.GetObject<Recorder>("who"), nullptr);
  EXPECT_EQ(params.Get<int>("id", 7), 7);
  EXPECT_THAT(mErrors, ElementsAre(HasSubstr("\"id\"")));
}

TEST(OrderedMap, NewEntriesTakeThePlaceFreedLast) {
  OrderedMap<int, int> map{{5, 0}, {3, 0}, {9, 0}, {1, 0}};
  // Frees the first slot, then the third. Key 20 takes the third, 21 the first, and 22 finds no
  // gap and goes to the end.
  map.erase(5);
  map.erase(9);
  for (const int key : {20, 21, 22}) map[key] = 1;
  EXPECT_THAT(map.Keys(), ElementsAre(21, 3, 20, 1, 22));
}

TEST(Math, ConversionsSaturate) {
  EXPECT_EQ(ToInt(-3.9f), -3);
  EXPECT_EQ(ToInt(1e30f), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt64(-1e30), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(ToInt(std::nan("")), 0);
}

}  // namespace

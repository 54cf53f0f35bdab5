/*
 * Exercises the UI widgets and effects by letting time pass, sending input or calling their
 * methods, and then reading back pictures, positions, texts and callbacks. SmallWidgets works on
 * nodes found by name in WidgetsDemo, while Controls and RecyclingList build what they need. Rows
 * stands in for the data behind a recycling list and records what the list asks of it. Waits are
 * set a little before and after the expected moment, so changing a duration in a widget means
 * changing them too. The last tests check pure text and geometry functions without a scene.
 */
#include <set>

#include "data/Constant.h"
#include "engine/widgets/Image.h"
#include "tests/support/GameTest.h"
#include "ui/EngineHelperTools.h"
#include "engine/core/World.h"
#include "engine/widgets/Group.h"
#include "ui/effects/AfterImage.h"
#include "ui/effects/AnimatorHelper.h"
#include "ui/effects/FrameAnimation.h"
#include "ui/effects/SmallEffects.h"
#include "ui/widgets/RadarChart.h"
#include "ui/widgets/TextWidgets.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/JoystickController.h"
#include "ui/widgets/UIFadeInFadeOut.h"
#include "ui/widgets/ReuseScrollListCtrl.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace {

class SmallWidgets : public GameTest {
 protected:
  SmallWidgets() { Launch("WidgetsDemo"); }

  // The name must exist in the scene, since the node is used without a check.
  template <class T>
  static T* The(std::string_view name) {
    return Node::Find(name)->GetComponent<T>();
  }
};

TEST_F(SmallWidgets, OneShotFlipBookEndsOnItsFirstPicture) {
  auto* book = The<FrameAnimationComponent>("Book");
  Wait(0.13f);
  EXPECT_EQ(The<Image>("Book")->overridePicture->name, "UI/Kit/lock");
  // A frame outside the book is logged and otherwise ignored: the book plays on and still ends on
  // its first picture, the star.
  book->PlayFrame(-1);
  EXPECT_EQ(CountLogged("帧数超过最大帧数"), 1);
  Wait(0.3f);
  EXPECT_FALSE(book->IsPlaying());
  EXPECT_EQ(The<Image>("Book")->overridePicture->name, "UI/Kit/star");
}

TEST_F(SmallWidgets, ShakeEndsWhereItBegan) {
  const Vec3 rest = Node::Find("Shaker")->LocalPosition();
  MessageManager::Instance->EmitMessage(Constant::MSG_SHAKE_SCREEN);
  Wait(0.1f);
  EXPECT_NE(Node::Find("Shaker")->LocalPosition(), rest);
  Wait(0.5f);
  EXPECT_EQ(Node::Find("Shaker")->LocalPosition(), rest);
}

TEST_F(SmallWidgets, NumberCountsToItsTarget) {
  The<NumberComponent>("Counter")->SetNumber(500);
  Wait(0.3f);
  // Strictly between the ends: the number is on its way and has neither waited at 0 nor jumped to
  // 500.
  EXPECT_THAT(std::stoi(The<Text>("Counter")->text), testing::AllOf(testing::Gt(0), testing::Lt(500)));
  Wait(4);
  EXPECT_EQ(The<Text>("Counter")->text, "500");
}

TEST_F(SmallWidgets, JoystickIsClampedAndLetsGo) {
  auto* joystick = The<JoystickController>("Stick");
  float farthest = 0;
  joystick->OnPointDrag.Listen(joystick, [&](Vec2 value) { farthest = std::max(farthest, value.x); });
  // A pull of 360 to the right goes well beyond the stick's reach, so the value must stop at 1.
  // The gesture includes the release, so dragging is over afterwards.
  Run("draw 540 300 900 300");
  EXPECT_FLOAT_EQ(farthest, 1);
  EXPECT_FALSE(joystick->IsDraging());
}

TEST_F(SmallWidgets, RadarDrawsZeroAtFullRadiusAndMitresItsOutline) {
  auto* chart = The<RadarChart>("Radar");
  chart->SetRadarChart();
  // The chart has four corners, so the last two ratios are dropped. At a radius of 100, the ratio
  // 0.5 gives 50 and the ratio 0 gives the full 100.
  chart->SetRatioList({0.5f, 0, 1, 1, 9, 9});
  EXPECT_EQ(chart->GetRatioList().size(), 4u);
  EXPECT_NEAR(chart->CalcVertexPos()[0].x, 50, 1e-3);
  EXPECT_NEAR(chart->CalcVertexPos()[1].y, 100, 1e-3);
  // At a right angle both edges move out by 2 and meet at (12, -2). On a straight line there is no
  // corner, and the point just moves 2 sideways.
  EXPECT_EQ(RadarChart::OuterCorner({0, 0}, {10, 0}, {10, 10}, 2), Vec2(12, -2));
  EXPECT_EQ(RadarChart::OuterCorner({0, 0}, {10, 0}, {20, 0}, 2), Vec2(10, -2));
}

TEST_F(SmallWidgets, ArrowPointsAlongThePushAndWaitsUnseenUntilThen) {
  auto* arrow = Node::Find("Stick")->FindDescendant("Arrow")->GetComponent<DirectionArrow>();
  EXPECT_FALSE(arrow->IsActive());
  // Angles are in degrees, counted from a push to the right. Straight left must come out as -180,
  // not 180.
  const std::pair<Vec2, float> anglesByPush[] = {{{-1, 0}, -180}, {{0, -1}, -90}, {{0, 1}, 90}, {{1, 1}, 45}};
  for (const auto& [push, angle] : anglesByPush) {
    arrow->UpdateDirectionArrow(push);
    EXPECT_TRUE(arrow->IsActive());
    EXPECT_NEAR(arrow->GetNode()->Angle(), angle, 1e-3) << push.x << "," << push.y;
  }
}

TEST_F(SmallWidgets, DashLeavesCopiesAtEveryIntervalThatFadeInGameTime) {
  Node* dasher = Node::Find("Dasher");
  // Copies are children of the world's root, not of the dasher, so they stay where they were left.
  const auto copies = [] {
    std::vector<Vec3> places;
    for (const Node* node : World::Root().Children()) {
      if (node->name == "AfterImage") places.push_back(node->Position());
    }
    return places;
  };
  // The first frame lets the effect take its starting place; standing still must leave no copies.
  Step();
  EXPECT_TRUE(copies().empty());
  // A single jump of 3.5 at an interval of 1 must leave copies at 1, 2 and 3, not one copy for the
  // frame.
  dasher->SetPosition(dasher->Position() + Vec3(3.5f, 0, 0));
  Step();
  const Vec3 start = dasher->Position() - Vec3(3.5f, 0, 0);
  ASSERT_EQ(copies().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(copies()[i].x - start.x, i + 1, 1e-4);
  // Half a unit is left over: the next half makes a copy.
  dasher->SetPosition(dasher->Position() + Vec3(0.5f, 0, 0));
  Step();
  EXPECT_EQ(copies().size(), 4u);

  // With game time stopped, a second of waiting must not fade the copies; 0.6 s of running time
  // then removes them.
  Clock::SetTimeScale(0);
  Wait(1);
  EXPECT_EQ(copies().size(), 4u);
  Clock::SetTimeScale(1);
  Wait(0.6f);
  EXPECT_TRUE(copies().empty());
}

TEST_F(SmallWidgets, AnimatorHelperCallsAtItsPointAndAtTheEndAndWaitsOutAPause) {
  auto* helper = The<AnimatorHelper>("Lantern");
  std::string heard;
  const auto note = [&](const char* what) { return [&heard, what] { heard += what; }; };
  // The glow lasts 1 s, so the halfway call falls between the checks at 0.4 and 0.6 s and the
  // final call between those at 0.9 and 1.1 s.
  helper->StartRoutine(helper->PlayProgress("glow", 0.5f, note("half "), note("end ")));
  Wait(0.4f);
  EXPECT_EQ(heard, "");
  Wait(0.2f);
  EXPECT_EQ(heard, "half ");
  Wait(0.3f);
  EXPECT_EQ(heard, "half ");
  Wait(0.2f);
  EXPECT_EQ(heard, "half end ");

  heard.clear();
  // Progress 1.2 lies beyond the end of the animation, so the first callback is not called. The
  // final one still waits for that moment: silent at 1.1 s, heard by 1.3 s.
  helper->StartRoutine(helper->PlayProgress("glow", 1.2f, note("early "), note("late")));
  Wait(1.1f);
  EXPECT_EQ(heard, "");
  Wait(0.2f);
  EXPECT_EQ(heard, "late");

  heard.clear();
  helper->Play("glow", note("again"));
  Wait(0.5f);
  helper->Pause();
  // The pause does not count as playing time. With 0.5 s played before it, the 0.6 s after it are
  // enough to finish.
  Wait(2);
  EXPECT_EQ(heard, "");
  helper->GoOnPlay();
  Wait(0.6f);
  EXPECT_EQ(heard, "again");
  EXPECT_EQ(helper->AnimName, "glow");
}

using Controls = GameTest;

TEST_F(Controls, LongPressFiresOnceHeldAndAShortOneOnlyClicks) {
  auto* button = Spawn<ButtonLongPress>();
  std::string fired;
  button->onClick.Listen(button, [&] { fired += "click "; });
  button->onLongPress.Listen(button, [&] { fired += "long "; });
  button->onUpPress.Listen(button, [&] { fired += "up "; });
  // The default hold time is shorter than 0.1 s, so this press is already a long one and its
  // release gives no click.
  button->OnPointerDown({});
  Wait(0.1f);
  button->OnPointerUp({});
  EXPECT_EQ(fired, "long up ");

  fired.clear();
  button->SetHoldTime(0.5f);
  button->OnPointerDown({});
  Wait(0.1f);
  button->OnPointerUp({});
  // Long enough for the hold time of 0.5 s to run out: a button released early must not fire its
  // long press later.
  Wait(1);
  EXPECT_EQ(fired, "click ");
}

TEST_F(Controls, FadeSettlesOnItsTargetAndAFadeOutSwitchesThePanelOff) {
  auto* panel = Spawn<UIFadeInFadeOut>();
  Step();
  int shown = 0;
  panel->ShowByFade([&] { ++shown; });
  EXPECT_EQ(panel->GetNode()->GetComponent<Group>()->alpha, 0);
  // 113 fixed steps of 0.02 s bring it within 0.01 of opaque.
  Wait(2.2f);
  EXPECT_EQ(shown, 0);
  Wait(0.12f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(panel->GetNode()->GetComponent<Group>()->alpha, 1);
  EXPECT_TRUE(panel->GetNode()->IsActive());
  panel->HideByFade();
  Wait(2.4f);
  EXPECT_FALSE(panel->GetNode()->IsActive());
  EXPECT_EQ(panel->GetNode()->GetComponent<Group>()->alpha, 0);
}

TEST_F(Controls, ShineWaitsAtItsStartThroughTheDelay) {
  auto* image = Spawn<Image>();
  // A value left over from before, which the effect must set back to 0 when it starts. The delay
  // ends between 1.9 and 2.2 s.
  image->material.shine = 0.7f;
  image->GetNode()->AddComponent<WaveLightCtrl>();
  Step();
  EXPECT_EQ(image->material.shine, 0);
  Wait(1.9f);
  EXPECT_EQ(image->material.shine, 0);
  Wait(0.3f);
  EXPECT_GT(image->material.shine, 0);
}

/// Rows of 40 with gaps of 10 in a view of 5.5 pitches, or as many columns of 100.
class Rows : public IReuseScrollList {
 public:
  Rows(int count, int perLine) : count(count), perLine(perLine) {}

  Vec2 GetItemSize() override { return {100, 40}; }
  Vec2 GetItemGap() override { return {10, 10}; }
  int GetAllDataCount() override { return count; }
  int GetEachLineCount() override { return perLine; }
  // Called by the list whenever it needs a new set of views. The nodes become children of content
  // in the order of their index, which PlaceOf relies on.
  std::vector<Node*> CreateUIItems(int views) override {
    created.push_back(views);
    // -1 marks a view without data. A view that the list forgets to bind stays -1 and makes the
    // comparison with Span fail.
    shown.assign(views, -1);
    std::vector<Node*> items;
    for (int i = 0; i < views; ++i) items.push_back(Node::Create("Row", content));
    return items;
  }
  void UpdateItem(int itemIndex, int dataIndex) override { shown.at(itemIndex) = dataIndex; }

  // A set, because recycling may hand the rows to the views in any order.
  std::set<int> Shown() const { return {shown.begin(), shown.end()}; }

  int count;
  int perLine;
  Node* content = nullptr;
  std::vector<int> created;
  std::vector<int> shown;
};

class RecyclingList : public GameTest {
 protected:
  /// A list of `rows` on a view that scrolls one way.
  ReuseScrollListCtrl* Build(Rows& rows, bool vertical) {
    Node* list = Node::Create("List");
    // 275 shows 5.5 rows at a pitch of 40 + 10, and 550 shows five columns at a pitch of 100 + 10.
    list->SetSize(vertical ? Vec2(300, 275) : Vec2(550, 40));
    // Must be set before InitComponent, which makes the list ask for its views and so needs a
    // parent for them.
    rows.content = Node::Create("Content", list);
    auto* view = list->AddComponent<ScrollView>();
    view->horizontal = !vertical;
    view->vertical = vertical;
    auto* ctrl = list->AddComponent<ReuseScrollListCtrl>();
    ctrl->InitComponent(&rows);
    return ctrl;
  }

  static std::set<int> Span(int first, int last) {
    std::set<int> rows;
    for (int row = first; row <= last; ++row) rows.insert(row);
    return rows;
  }

  static Vec3 PlaceOf(const Rows& rows, int dataIndex) {
    // Finds the view that is bound to this data; the same index then picks its node among the
    // children. The data must be shown at the moment.
    const auto at = std::ranges::find(rows.shown, dataIndex) - rows.shown.begin();
    return rows.content->Children().at(at)->LocalPosition();
  }
};

TEST_F(RecyclingList, VerticalListKeepsEveryVisibleRowBoundAndPlaced) {
  Rows rows(100, 1);
  auto* list = Build(rows, true);
  // Six rows can be touched by a view of 5.5 pitches, and three more are kept to spare.
  EXPECT_EQ(rows.created, std::vector<int>{9});
  EXPECT_FLOAT_EQ(rows.content->Size().y, 100 * 50);
  EXPECT_EQ(rows.Shown(), Span(0, 8));

  // The scroll value is 1 at the top and 0 at the bottom, so this jumps to the last nine rows.
  list->OnScrollListDrag({0, 0});
  EXPECT_EQ(rows.Shown(), Span(91, 99));
  // Down in small steps and back up again: whatever the view covers is shown, each row at its own place.
  const float range = 100 * 50 - 275;
  for (const float step : {0.013f, -0.017f}) {
    for (float y = step > 0 ? 0 : 1; y >= 0 && y <= 1; y += step) {
      list->OnScrollListDrag({0, y});
      // Turns the scroll value into the distance from the top of the content. At 0 this is 4725,
      // so the first row in view is 4725 / 50, rounded down to 94.
      const float top = (1 - y) * range;
      const std::set<int> shown = rows.Shown();
      for (int row = FloorToInt(top / 50); row * 50 < top + 275 && row < 100; ++row) {
        ASSERT_TRUE(shown.contains(row)) << "row " << row << " at " << y;
        // A row is placed by its centre, half its height of 40 below its upper edge: row 2 is at
        // -(20 + 100) = -120.
        EXPECT_EQ(PlaceOf(rows, row), Vec3(0, -(20 + 50 * row), 0));
      }
    }
  }
  list->OnScrollListDrag({0, 1});
  EXPECT_EQ(rows.Shown(), Span(0, 8));
}

TEST_F(RecyclingList, GridAndShortListsMakeNoMoreViewsThanRows) {
  // Eight entries at three to a line fill three lines. The last line is one short, so 8 views are
  // made, not 9.
  Rows grid(8, 3);
  Build(grid, true);
  EXPECT_FLOAT_EQ(grid.content->Size().y, 3 * 50);
  EXPECT_EQ(grid.created, std::vector<int>{8});
  EXPECT_EQ(PlaceOf(grid, 7), Vec3(100, -(20 + 50 * 2), 0));

  Rows rows(100, 1);
  auto* list = Build(rows, true);
  // Scrolls to the middle first, so the reload has to cope with a position that the shorter list
  // no longer has.
  list->OnScrollListDrag({0, 0.5f});
  rows.count = 4;
  list->ReloadScroll();
  // The nine old nodes are gone after this step, so the child count covers the new views alone.
  Step();
  EXPECT_EQ(rows.created, (std::vector<int>{9, 4}));
  EXPECT_EQ(rows.content->ChildCount(), 4);
  EXPECT_EQ(rows.Shown(), Span(0, 3));
  list->OnScrollListDrag({0, 0});
  EXPECT_EQ(rows.Shown(), Span(0, 3));

  // An empty list gets no views, and scrolling it must not bind one: at() in UpdateItem would
  // throw.
  rows.count = 0;
  list->ReloadScroll();
  list->OnScrollListDrag({0, 0.3f});
  EXPECT_TRUE(rows.shown.empty());
}

TEST_F(RecyclingList, HorizontalListCountsViewsAcross) {
  Rows columns(40, 1);
  auto* list = Build(columns, false);
  // 550 across at a pitch of 110: five columns and three to spare.
  EXPECT_EQ(columns.created, std::vector<int>{8});
  EXPECT_FLOAT_EQ(columns.content->Size().x, 40 * 110);
  // Across, 1 is the far end, so the eight views show the last columns, 32 to 39.
  list->OnScrollListDrag({1, 0});
  EXPECT_EQ(columns.Shown(), Span(32, 39));
  EXPECT_EQ(PlaceOf(columns, 39), Vec3(110 * 39 + 50, 0, 0));
}

TEST(VerticalText, ReadsDownColumnsAndKeepsNumbersTogether) {
  // Columns are three cells high and are filled one after the other: 攻, 击, 加 and then 15%, 了.
  // "15%" takes a single cell, and the result is written out line by line across the columns.
  EXPECT_EQ(VirticalText::InColumns("攻击加15%了", 3), "攻15%\n击了\n加\n");
}

TEST(PlaneGeometry, CrossingsAndDistances) {
  EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {4, 4}, {1, 5}, {1, -5}, true), Vec2(1, 1));
  // The last argument limits the crossing to the segments. These two lines meet at (3, 3), beyond
  // both segments, so with true the answer is the zero vector.
  EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {0, 6}, {1, 5}, false), Vec2(3, 3));
  EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {0, 6}, {1, 5}, true), Vec2());
  EXPECT_DOUBLE_EQ(EngineHelper::PointToLine({0, 0}, {10, 0}, {5, 2}), 2);
  // The point lies past the end of the segment, so the distance is taken to (10, 0): 3 across and
  // 4 up make 5.
  EXPECT_DOUBLE_EQ(EngineHelper::PointToLine({0, 0}, {10, 0}, {13, 4}), 5);
}

}  // namespace

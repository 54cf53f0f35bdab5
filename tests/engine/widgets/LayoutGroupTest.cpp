/*
 * Checks where rows, columns and grids put their children, and how a canvas and a text adapt when
 * their settings change. Each test loads a layout into a canvas, finds nodes by name and compares
 * their places, which RectOf measures from the middle of the screen with y pointing up.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "tests/engine/Stage.h"

namespace {

using Arranging = Stage;

/// Relative to the middle of the screen.
Rect RectOf(std::string_view name) {
  const Rect rect = Node::Find(name)->WorldRect();
  return {rect.min - kVirtualScreen / 2.f, rect.max - kVirtualScreen / 2.f};
}

TEST_F(Arranging, GroupsPlaceTheirChildren) {
  const struct {
    const char* layout;
    Rect expected;
  } cases[] = {
      {R"(<Row gap="10"><Node size="30 40"/><Node name="It" size="20" pivot="0 0"/></Row>)", {{10, -10}, {30, 10}}},
      {R"(<Row size="200 100" padding="5" align="top-right"><Node name="It" size="20"/></Row>)", {{75, 25}, {95, 45}}},
      {R"(<Column align="top-left" gap="4"><Node size="50"/><Node size="9" active="false"/><Node anchor="fill"/>
          <Unarranged size="9"/><Node name="It" size="20"/></Column>)",
       {{0, -74}, {20, -54}}},
      {R"(<Column name="It" padding="1 2"><Row gap="10"><Node repeat="3" size="20"/></Row><Node size="10"/></Column>)",
       {{-41, -17}, {41, 17}}},
      {R"(<Row name="It" useScale="true"><Node repeat="2" size="20" scale="0.5"/></Row>)", {{-10, -5}, {10, 5}}},
      {R"(<Grid size="100 0" gap="20"><Node repeat="4" size="20"/><Node name="It" size="10"/></Grid>)",
       {{-5, -25}, {5, -15}}},
      {R"(<Grid columns="2" alignRows="true"><Node repeat="2" size="20"/><Node name="It" size="20"/></Grid>)",
       {{-10, -20}, {10, 0}}},
  };
  // In the first case the row is 30 + 10 + 20 = 60 wide and starts at -30, so It begins at 10. In
  // the column with gap 4, inactive, anchored and Unarranged children take neither room nor gap:
  // It starts at -(50 + 4) = -54. The grid of width 100 holds 20 + 20 + 20 + 20 + 20, three cells
  // and two gaps, so It is the second in the second row.
  for (const auto& [layout, expected] : cases) {
    LoadCanvas(layout);
    EXPECT_EQ(RectOf("It"), expected) << layout;
  }
}

TEST_F(Arranging, ARowFollowsItsTextWithinOneFrame) {
  LoadCanvas(R"(<Row align="left"><Text name="Label" text="猫" fontSize="40"/><Node name="Icon" size="10"/></Row>)");
  Get<Text>("Label").text = "功夫猫";
  Run();
  // Three characters of 40 make 120, reached in the same Run that first sees the new text.
  EXPECT_FLOAT_EQ(RectOf("Icon").min.x, 120);
}

TEST_F(Arranging, ACanvasKeepsCoveringTheScreenAtAnotherReference) {
  LoadCanvas(R"(<Node name="Corner" anchor="top-right"/>)");
  Get<Canvas>("Canvas").SetReferenceResolution({960, 2040});
  EXPECT_NEAR(Node::Find("Canvas")->Size().y, 2040, 0.01f);
  EXPECT_NEAR(glm::distance(Vec2(Node::Find("Corner")->Position()), kVirtualScreen), 0, 0.01f);
}

TEST_F(Arranging, TextShrinksToFitAndReportsWhatItCannotShow) {
  LoadCanvas(R"(<Text size="120 44" fontSize="40" wrap="false" text="一二三四"/>)");
  auto& label = Get<Text>("Text");
  // Four characters of 40 need 160, but the box has 120.
  EXPECT_TRUE(label.Overflows());
  label.shrink = true;
  EXPECT_FALSE(label.Overflows());
  EXPECT_NEAR(label.PreferredSize().x, 118, 3);

  label.text = "一二三四五六七\U0010FFF0";
  EXPECT_TRUE(label.Overflows());
  EXPECT_EQ(label.MissingCharacters(), "\U0010FFF0");
}

}  // namespace

#include "data/Constant.h"
#include "engine/widgets/Image.h"
#include "tests/support/GameTest.h"
#include "ui/EngineHelperTools.h"
#include "ui/effects/FrameAnimation.h"
#include "ui/effects/SmallEffects.h"
#include "ui/widgets/RadarChart.h"
#include "ui/widgets/TextWidgets.h"
#include "ui/widgets/JoystickController.h"
#include "engine/widgets/Text.h"

namespace {

class SmallWidgets : public GameTest {
 protected:
  SmallWidgets() { Launch("WidgetsDemo"); }

  template <class T>
  static T* The(std::string_view name) {
    return Node::Find(name)->GetComponent<T>();
  }
};

TEST_F(SmallWidgets, OneShotFlipBookEndsOnItsFirstPicture) {
  auto* book = The<FrameAnimationComponent>("Book");
  Wait(0.13f);
  EXPECT_EQ(The<Image>("Book")->overridePicture->name, "UI/Kit/lock");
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
  EXPECT_THAT(std::stoi(The<Text>("Counter")->text), testing::AllOf(testing::Gt(0), testing::Lt(500)));
  Wait(4);
  EXPECT_EQ(The<Text>("Counter")->text, "500");
}

TEST_F(SmallWidgets, JoystickIsClampedAndLetsGo) {
  auto* joystick = The<JoystickController>("Stick");
  float farthest = 0;
  joystick->OnPointDrag.Listen(joystick, [&](Vec2 value) { farthest = std::max(farthest, value.x); });
  Run("draw 540 300 900 300");
  EXPECT_FLOAT_EQ(farthest, 1);
  EXPECT_FALSE(joystick->IsDraging());
}

TEST_F(SmallWidgets, RadarDrawsZeroAtFullRadiusAndMitresItsOutline) {
  auto* chart = The<RadarChart>("Radar");
  chart->SetRadarChart();
  chart->SetRatioList({0.5f, 0, 1, 1, 9, 9});
  EXPECT_EQ(chart->GetRatioList().size(), 4u);
  EXPECT_NEAR(chart->CalcVertexPos()[0].x, 50, 1e-3);
  EXPECT_NEAR(chart->CalcVertexPos()[1].y, 100, 1e-3);
  EXPECT_EQ(RadarChart::OuterCorner({0, 0}, {10, 0}, {10, 10}, 2), Vec2(12, -2));
  EXPECT_EQ(RadarChart::OuterCorner({0, 0}, {10, 0}, {20, 0}, 2), Vec2(10, -2));
}

TEST(VerticalText, ReadsDownColumnsAndKeepsNumbersTogether) {
  EXPECT_EQ(VirticalText::InColumns("攻击加15%了", 3), "攻15%\n击了\n加\n");
}

TEST(PlaneGeometry, CrossingsAndDistances) {
  EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {4, 4}, {1, 5}, {1, -5}, true), Vec2(1, 1));
  EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {0, 6}, {1, 5}, false), Vec2(3, 3));
  EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {0, 6}, {1, 5}, true), Vec2());
  EXPECT_DOUBLE_EQ(EngineHelper::PointToLine({0, 0}, {10, 0}, {5, 2}), 2);
  EXPECT_DOUBLE_EQ(EngineHelper::PointToLine({0, 0}, {10, 0}, {13, 4}), 5);
}

}  // namespace

#include "battle/scene/BattleHud.h"

#include "battle/flow/CurrentBattle.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/LineInput.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/widgets/PointerEvents.h"
#include "tests/support/BattleTest.h"

namespace {

using BattleHudTest = BattleTest;

/// How far the hero's figure rises above the point where it stands, as drawn: to the tips of its ears.
constexpr float kFigureHeight = 2.5f;

bool IsDead(const Rect& button) {
  constexpr float kInside = 4;
  const Rect inner{button.min + kInside, button.max - kInside};
  return std::ranges::all_of(std::initializer_list<Vec2>{inner.min, inner.max, {inner.min.x, inner.max.y}, {inner.max.x, inner.min.y}},
                             LineInput::IsInDeadZone);
}

TEST_F(BattleHudTest, TheBarsKeepToTheSafeAreaAndTheHeroToThePlaceBetweenThem) {
  for (const int notch : {0, 80}) {
    SCOPED_TRACE(notch);
    Settings::Set("notch", std::to_string(notch));
    EnterBattle(*this);
    MakeHeroPlain();
    for (const char* name : {"Pause", "AutoFight", "Treasure", "SpecialSkill"}) {
      const Rect button = PointerEvents::ScreenRect(*Node::Find(name));
      EXPECT_LE(button.max.y, Screen::SafeArea().max.y) << name;
      EXPECT_TRUE(IsDead(button)) << name;
    }

    // Lines to the edges of the field, each followed by the camera.
    const BattleHud& hud = *Scene().mHud;
    RunLine({{-7, 10}});
    Wait(2);
    EXPECT_LT(Camera::Main->WorldToScreen(Vec2(Hero().Pos()) + Vec2(0, kFigureHeight)).y, hud.TopBarEdge());
    // The camera rises far enough for the whole field to be the hero's while no notch takes a strip of it.
    EXPECT_THAT(Hero().Pos(), IsAt(-7, notch == 0 ? 10 : Scene().HeroArea().max.y));
    EXPECT_GT(Hero().Pos().y, 8.5f);
    RunLine({{7, -10}});
    Wait(3);
    EXPECT_GT(Camera::Main->WorldToScreen(Hero().Pos()).y, hud.BottomBarEdge());
    EXPECT_THAT(Hero().Pos(), IsAt(7, -10));
  }
}

}  // namespace

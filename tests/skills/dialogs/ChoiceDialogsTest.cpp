/*
 * Opens the talent and the treasure choice over a running battle, once without and once with a
 * notch, and compares screen rectangles and world scales. The panel that carries the
 * SafeAreaFitter is held against the HUD, while the dialog's root leads to the shared canvas. Each
 * dialog is closed again before the next one opens.
 */
#include "battle/flow/CurrentBattle.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleScene.h"
#include "data/Constant.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerEvents.h"
#include "tests/support/BattleTest.h"
#include "ui/DialogManager.h"
#include "ui/widgets/SafeAreaFitter.h"

namespace {

using ChoiceDialogsTest = BattleTest;

// Compares edge by edge within half a pixel, which absorbs rounding from nested scales.
void ExpectNear(const Rect& actual, const Rect& expected) {
  constexpr float kPixel = 0.5f;
  EXPECT_NEAR(actual.min.x, expected.min.x, kPixel);
  EXPECT_NEAR(actual.min.y, expected.min.y, kPixel);
  EXPECT_NEAR(actual.max.x, expected.max.x, kPixel);
  EXPECT_NEAR(actual.max.y, expected.max.y, kPixel);
}

// The choices open over the HUD on the canvas that all dialogs and overlays share: on a screen with a notch they must
// take the HUD's place and scale without shrinking that canvas, and without a notch they must stay as they are.
TEST_F(ChoiceDialogsTest, TheirTopsLieWhereTheHudLiesAndTheSharedCanvasKeepsItsScale) {
  const struct {
    const char* dialog;
    // The test is itself the Driver, so the table can hold openers without captures and have it
    // passed in.
    std::function<void(Driver&)> open;
    const char* close;
    std::vector<const char*> topButtons;
  } kCases[] = {
      {Constant::SelectTalentDialog,
       [](Driver& driver) { driver.Run("talents 3001 3002 3003"); },
       "press Card1",
       {"AutoFight", "Treasure"}},
      {Constant::SelectTreasureDialog, [](Driver&) { Scene().OpenSelectTreasureDialog(); }, "press Close", {"Close"}},
  };
  for (const int notch : {0, 80}) {
    Settings::Set("notch", std::to_string(notch));
    // The battle is entered anew after the notch is set, and the HUD is looked up only then, so
    // that its layout belongs to this notch.
    EnterBattle(*this);
    const Node& hud = *Scene().mHud->GetNode();
    for (const auto& [dialog, open, close, topButtons] : kCases) {
      SCOPED_TRACE(fmt::format("{} with a notch of {}", dialog, notch));
      open(*this);
      Run(fmt::format("until dialog {}\nwait 1", dialog));
      const Node& root = *DialogManager::Instance->FindDialog(dialog)->GetNode();
      const SafeAreaFitter* fitter = root.GetComponentInChildren<SafeAreaFitter>();
      ASSERT_NE(fitter, nullptr);
      const Node& panel = *fitter->GetNode();

      ExpectNear(PointerEvents::ScreenRect(panel), PointerEvents::ScreenRect(hud));
      EXPECT_FLOAT_EQ(panel.WorldScale().x, hud.WorldScale().x);
      EXPECT_FLOAT_EQ(panel.WorldScale().y, hud.WorldScale().y);
      EXPECT_EQ(root.GetComponentInParent<Canvas>()->ReferenceResolution(), kVirtualScreen);
      if (notch == 0) ExpectNear(PointerEvents::ScreenRect(panel), {{0, 0}, {Screen::kWidth, Screen::kHeight}});
      for (const char* name : topButtons) {
        // Heights grow upwards, so a top edge at or below that of the safe area stays clear of the
        // notch.
        EXPECT_LE(PointerEvents::ScreenRect(*root.FindDescendant(name)).max.y, Screen::SafeArea().max.y) << name;
      }
      Run(fmt::format("{}\nuntil no dialog {}\nwait 1", close, dialog));
    }
  }
}

}  // namespace

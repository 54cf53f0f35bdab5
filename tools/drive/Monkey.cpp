// The `monkey` command: seeded random play.

#include <random>

#include "engine/platform/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "tools/drive/ScreenReader.h"
#include "tools/drive/Script.h"

namespace {

/// It has a generator of its own, so that its choices do not shift the game's.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : mDriver(driver), mRandom(driver.options.seed + Clock::FrameCount()) {}

  void Act() {
    if (mDriver.GetGame().HasQuit()) mDriver.Start();
    int roll = Below(kAllWeights);
    for (const Choice& choice : kChoices) {
      roll -= choice.weight;
      if (roll >= 0) continue;
      (this->*choice.action)();
      break;
    }
    mDriver.Step(1 + Below(kLongestBreath));
  }

  const std::string& LastAction() const { return mLastAction; }

 private:
  struct Choice {
    int weight;
    void (Monkey::*action)();
  };

  static constexpr int kLongestBreath = 30;
  static constexpr int kLongestWait = 180;
  static constexpr int kMostBends = 4;

  int Below(int limit) { return static_cast<int>(mRandom() % limit); }

  Vec2 AnyPoint() {
    const int x = Below(Screen::kWidth);
    return Vec2(x, Below(Screen::kHeight));
  }

  void PressButton() {
    auto buttons = ScreenReader::Buttons();
    std::erase_if(buttons, [](const auto& button) { return !button.tapPoint; });
    if (buttons.empty()) return DrawLine();
    const auto& chosen = buttons[Below(Count(buttons))];
    mLastAction = "pressing " + chosen.button->GetNode()->Path();
    mDriver.Tap(*chosen.tapPoint);
    if (TextInput::Focused) mDriver.Type(fmt::format("猫{}", Below(1000)));
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    mLastAction = fmt::format("tapping {} {}", point.x, point.y);
    mDriver.Tap(point);
  }

  void DrawLine() {
    std::vector<Vec2> points(2 + Below(kMostBends));
    std::ranges::generate(points, [this] { return AnyPoint(); });
    mLastAction = "drawing a line";
    mDriver.Draw(points);
  }

  void Idle() {
    mLastAction = "waiting";
    mDriver.Step(Below(kLongestWait));
  }

  void GoBack() {
    mLastAction = "pressing back";
    mDriver.Back();
  }

  void LookAway() {
    mLastAction = "losing focus";
    mDriver.SetFocus(false);
    mDriver.Step(Below(kLongestBreath));
    mDriver.SetFocus(true);
  }

  static constexpr int kAllWeights = 100;
  static constexpr Choice kChoices[] = {{64, &Monkey::PressButton}, {14, &Monkey::DrawLine}, {10, &Monkey::TapAnywhere},
                                        {8, &Monkey::Idle},         {3, &Monkey::LookAway},  {1, &Monkey::GoBack}};

  Driver& mDriver;
  std::mt19937_64 mRandom;
  std::string mLastAction;
};

const ScriptCommand kMonkey("monkey", [](Driver& driver, Arguments& arguments) {
  const int actions = arguments.Integer();
  Monkey monkey(driver);
  for (int action = 1; action <= actions; ++action) {
    try {
      monkey.Act();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("action {}, {}: {}", action, monkey.LastAction(), error.what()));
    }
  }
});

}  // namespace

// The `monkey` command: seeded random play.

#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "guide/GuideManager.h"
#include "tools/drive/GuideFollower.h"
#include "tools/drive/ScreenReader.h"
#include "tools/drive/Script.h"

namespace {

bool IsGuided() { return GuideManager::Instance && GuideManager::Instance->IsGuiding(); }

/// The tab bar leads everywhere else.
bool IsAtHome() {
  if (!ScreenReader::Dialogs().empty()) return false;
  const auto tab = ScreenReader::FindButton("SceneBtn");
  return tab && tab->tapPoint;
}

/// The topmost dialog, or else the scene.
std::string Place() {
  const std::vector<std::string> dialogs = ScreenReader::Dialogs();
  return dialogs.empty() ? Scenes::ActiveName() : dialogs.back();
}

/// The same for all the cells of a list, so that a long list does not drown the buttons beside it.
std::string KindOf(const ScreenReader::VisibleButton& visible) {
  std::string path = visible.button->GetNode()->Path();
  std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
  return path;
}

/// Roams the game, drawn to the buttons that it has pressed least. After a while away from home it looks for the way
/// back, and fails if there is none. It has a generator of its own, so that its choices do not shift the game's.
class Monkey {
 public:
  explicit Monkey(Driver& driver)
      : mDriver(driver), mPupil(driver), mRandom(driver.options.seed + Clock::FrameCount()) {}

  void Act() {
    if (mDriver.GetGame().HasQuit()) mDriver.Start();
    const auto weight = CurrentWeight();
    std::vector<double> weights;
    for (const Choice& choice : kChoices) weights.push_back(choice.*weight);
    (this->*kChoices[Pick(weights)].action)();
    // Mostly hasty, to land in the middle of animations and scene changes.
    mDriver.Step(1 + Below(1 + Below(kLongestBreath)));
    LookAround();
  }

  const std::string& LastAction() const { return mLastAction; }
  /// How many actions ended in each place.
  const std::map<std::string, int>& Visits() const { return mVisits; }

 private:
  /// An action with its weight in each situation.
  struct Choice {
    void (Monkey::*action)();
    int roaming;
    int fighting;
    int guided;
    int homesick;
  };

  static constexpr int kLongestBreath = 24;
  static constexpr int kLongestWait = 120;
  static constexpr int kMostBends = 3;
  static constexpr int kLongestAbsence = 36 * 3600;
  /// In actions: how long it stays away from home by choice, and how long it then searches for the way back.
  static constexpr int kLongestTrip = 600;
  static constexpr int kLongestSearch = 1500;

  int Below(int limit) { return static_cast<int>(mRandom() % limit); }
  size_t Pick(const std::vector<double>& weights) {
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(mRandom);
  }

  Vec2 AnyPoint() {
    const int x = Below(Screen::kWidth);
    return Vec2(x, Below(Screen::kHeight));
  }

  bool IsHomesick() const { return mActionsAway > kLongestTrip; }

  int Choice::*CurrentWeight() const {
    if (IsHomesick()) return &Choice::homesick;
    if (IsGuided()) return &Choice::guided;
    return IsInBattle() && ScreenReader::Dialogs().empty() ? &Choice::fighting : &Choice::roaming;
  }

  void LookAround() {
    ++mVisits[Place()];
    ScreenReader::ReportFaultyTexts();
    mDriver.CheckLog();
    mActionsAway = IsAtHome() ? 0 : mActionsAway + 1;
    if (mActionsAway == 0) mPressesOnTheWayBack.clear();
    if (mActionsAway > kLongestTrip + kLongestSearch) {
      throw std::runtime_error("no way out of " + DumpSection::Dump({"scene", "dialogs", "texts", "buttons"}));
    }
  }

  void PressButton() {
    std::map<std::string, std::vector<ScreenReader::VisibleButton>> buttonsByKind;
    for (const auto& button : ScreenReader::FrontButtons()) buttonsByKind[KindOf(button)].push_back(button);
    if (buttonsByKind.empty()) return TapAnywhere();
    std::vector<double> weights;
    // On the way back, it tries what it has pressed least since it left, so that a second try of a dialog
    // answers it differently.
    std::map<std::string, int>& presses = IsHomesick() ? mPressesOnTheWayBack : mPresses;
    for (const auto& [kind, buttons] : buttonsByKind) weights.push_back(1.0 / (1 + presses[kind]));
    const auto& [kind, buttons] = *std::next(buttonsByKind.begin(), Pick(weights));
    ++presses[kind];

    const auto& chosen = buttons[Below(Count(buttons))];
    mLastAction = "pressing " + chosen.button->GetNode()->Path();
    mLastTap = *chosen.tapPoint;
    mDriver.Tap(mLastTap);
    if (TextInput::Focused) mDriver.Type(fmt::format("猫{}", Below(1000)));
  }

  void TapAnywhere() {
    mLastTap = AnyPoint();
    TapAgain();
  }

  void TapAgain() {
    mLastAction = fmt::format("tapping {} {}", mLastTap.x, mLastTap.y);
    mDriver.Tap(mLastTap);
  }

  void DrawLine() {
    std::vector<Vec2> points(2 + Below(kMostBends));
    std::ranges::generate(points, [this] { return AnyPoint(); });
    mLastAction = "drawing a line";
    mDriver.Draw(points);
  }

  /// Chance alone wins no battle and finishes no lesson.
  void PlaySensibly() {
    if (!GuideManager::Instance) return;
    mLastAction = "playing sensibly";
    mPupil.Act();
  }

  void Idle() {
    mLastAction = "waiting";
    mDriver.Step(Below(kLongestWait));
  }

  void GoBack() {
    mLastAction = "pressing back";
    mDriver.Back();
  }

  void LookAway() { LoseFocusFor(0); }
  void StayAway() { LoseFocusFor(Below(kLongestAbsence)); }

  void LoseFocusFor(int seconds) {
    mLastAction = fmt::format("losing focus for {} s", seconds);
    mDriver.SetFocus(false);
    mDriver.Away(seconds);
    mDriver.Step(Below(kLongestBreath));
    mDriver.SetFocus(true);
  }

  void Crash() {
    mLastAction = "starting again after a crash";
    mDriver.Start();
  }

  /// Starting again does not count as a way out, so a homesick monkey neither quits nor crashes.
  static constexpr Choice kChoices[] = {
      {&Monkey::PressButton, 1500, 100, 400, 1000},
      {&Monkey::TapAgain, 160, 40, 100, 0},
      {&Monkey::TapAnywhere, 160, 300, 300, 200},
      {&Monkey::DrawLine, 70, 200, 100, 100},
      {&Monkey::PlaySensibly, 0, 1300, 1000, 600},
      {&Monkey::Idle, 80, 40, 80, 100},
      {&Monkey::LookAway, 20, 10, 10, 0},
      {&Monkey::StayAway, 6, 3, 3, 0},
      {&Monkey::GoBack, 3, 3, 4, 0},
      {&Monkey::Crash, 1, 2, 3, 0},
  };

  Driver& mDriver;
  GuideFollower mPupil;
  std::mt19937_64 mRandom;
  std::string mLastAction;
  Vec2 mLastTap;
  int mActionsAway = 0;
  std::map<std::string, int> mPresses;
  std::map<std::string, int> mPressesOnTheWayBack;
  std::map<std::string, int> mVisits;
};

const ScriptCommand kMonkey("monkey", [](Driver& driver, Arguments& arguments) {
  const int actions = arguments.Integer();
  // A repeated tap may ask for a dialog that is already opening.
  driver.Allow("dialog exist:");
  Monkey monkey(driver);
  for (int action = 1; action <= actions; ++action) {
    try {
      monkey.Act();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("action {}, {}: {}", action, monkey.LastAction(), error.what()));
    }
  }
  fmt::print("{}\n", nlohmann::json{{"visits", monkey.Visits()}}.dump());
});

}  // namespace

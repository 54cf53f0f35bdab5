// The commands that look at the game.

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "tools/drive/ScreenReader.h"
#include "tools/drive/Script.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSmallestShot = 9;

// An empty `part` matches as soon as there is one text, but an empty list never matches.
bool AnyContains(const std::vector<std::string>& texts, const std::string& part) {
  return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// The dump is taken at the moment of failure, so the message shows the screen that failed the
// test.
[[noreturn]] void FailWithScreen(std::string_view reason) {
  throw std::runtime_error(fmt::format("{}; on screen: {}", reason, DumpSection::Dump({"scene", "dialogs", "texts"})));
}

Json DescribeButton(const ScreenReader::VisibleButton& visible) {
  Json button = {{"name", visible.button->GetNode()->name}};
  // Each binding overwrites the one before, so the last is shown. `IsCalled` compares names with
  // the same value, but accepts that of any binding.
  for (const Binding& binding : visible.button->click.bindings) {
    button["click"] = binding.argument.value_or(binding.action);
  }
  const Rect& rect = visible.rect;
  // Position and size are rounded separately: from 10.4 with a width of 20.4 come 10 and 20,
  // although the right edge at 30.8 would round to 31.
  button["rect"] = {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()),
                    RoundToInt(rect.Height())};
  if (!visible.tapPoint) button["covered"] = true;
  return button;
}

const DumpSection kSceneSection("scene", [] { return Json(Scenes::ActiveName()); });
const DumpSection kDialogsSection("dialogs", [] { return Json(ScreenReader::Dialogs()); });
const DumpSection kTextsSection("texts", [] { return Json(ScreenReader::Texts()); });
const DumpSection kLinksSection("links", [] { return Json(Application::OpenedUrls()); });
const DumpSection kButtonsSection("buttons", [] {
  Json buttons = Json::array();
  for (const auto& button : ScreenReader::Buttons()) buttons.push_back(DescribeButton(button));
  return buttons;
});

const ScriptCondition kScene("scene", [](Driver&, Arguments& arguments) {
  // The word is read once, while the condition is built; the test can then run every frame without
  // using up more arguments. The other conditions here do the same.
  return [name = arguments.Word()] { return Scenes::ActiveName() == name; };
});
const ScriptCondition kDialog("dialog", [](Driver&, Arguments& arguments) {
  // The whole path must match, whereas `text`, `picture` and `link` are content with a part.
  return [path = arguments.Word()] { return std::ranges::count(ScreenReader::Dialogs(), path) > 0; };
});
const ScriptCondition kText("text", [](Driver&, Arguments& arguments) {
  return [part = arguments.Word()] { return AnyContains(ScreenReader::Texts(), part); };
});
const ScriptCondition kPicture("picture", [](Driver&, Arguments& arguments) {
  return [part = arguments.Word()] { return AnyContains(ScreenReader::Pictures(), part); };
});
const ScriptCondition kButton("button", [](Driver&, Arguments& arguments) {
  return [name = arguments.Word()] {
    const auto button = ScreenReader::FindButton(name);
    // A button that is found but covered at all the places tried does not count.
    return button && button->tapPoint;
  };
});
const ScriptCondition kLink("link", [](Driver&, Arguments& arguments) {
  return [part = arguments.Word()] { return AnyContains(Application::OpenedUrls(), part); };
});
const ScriptCondition kClipboard("clipboard", [](Driver&, Arguments& arguments) {
  return [text = arguments.Word()] { return Application::Clipboard() == text; };
});
const ScriptCondition kLog("log", [](Driver& driver, Arguments& arguments) {
  // The test keeps a reference to the driver, so it must not outlive it.
  return [&driver, part = arguments.Word()] { return driver.CountLogged(part) > 0; };
});
const ScriptCondition kQuit("quit", [](Driver& driver, Arguments&) {
  return [&driver] { return driver.GetGame().HasQuit(); };
});

const ScriptCommand kExpect("expect", [](Driver& driver, Arguments& arguments) {
  // Tested once, without stepping the game; `until` is the one that waits.
  if (!ScriptCondition::Read(driver, arguments)()) FailWithScreen("it is not so");
  // Faulty texts are logged as errors rather than thrown, so a condition that fails is reported
  // first.
  ScreenReader::ReportFaultyTexts();
});

const ScriptCommand kUntil("until", [](Driver& driver, Arguments& arguments) {
  // The condition has to take its words first, because what is left over is read as the time
  // limit.
  const ScriptCondition::Test test = ScriptCondition::Read(driver, arguments);
  const float seconds = arguments.IsEmpty() ? Driver::kDefaultPatience : arguments.Number();
  if (!driver.WaitUntil(test, seconds)) FailWithScreen(fmt::format("not so after {} s", seconds));
});

const ScriptCommand kDump("dump", [](Driver&, Arguments& arguments) {
  std::vector<std::string> sections;
  while (!arguments.IsEmpty()) sections.push_back(arguments.Word());
  fmt::print("{}\n", DumpSection::Dump(sections));
  // Whoever reads it should have it even if the game is killed next.
  std::fflush(stdout);
  ScreenReader::ReportFaultyTexts();
});

const ScriptCommand kShot("shot", [](Driver& driver, Arguments& arguments) {
  const std::filesystem::path file = arguments.Word();
  // A bare file name has an empty parent path, for which there is no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const int width =
      arguments.IsEmpty() ? Screen::kWidth : std::clamp(arguments.Integer(), kSmallestShot, Screen::kWidth);
  // Multiplying before dividing keeps the proportions in whole numbers: the full width gives
  // exactly `Screen::kHeight`.
  driver.GetGame().Capture(width, width * Screen::kHeight / Screen::kWidth).SavePng(file);
  ScreenReader::ReportFaultyTexts();
});

}  // namespace

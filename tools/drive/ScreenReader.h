#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Button;

/// What a player can see on the screen right now.
namespace ScreenReader {

struct VisibleButton {
  /// By its node's name, its label, or the argument (without one, the action) of a click binding.
  bool IsCalled(const std::string& name) const;

  Button* button = nullptr;
  /// The part of it that is on the screen.
  Rect rect;
  /// Where a tap would reach it. When there is no such place, `cover` names what lies over it.
  std::optional<Vec2> tapPoint;
  std::string cover;
};

/// All from back to front.
std::vector<std::string> Texts();
/// The names of the pictures shown.
std::vector<std::string> Pictures();
std::vector<VisibleButton> Buttons();
/// The uncovered buttons in front. Far quicker than `Buttons`, as it gives up once it is plainly behind a backdrop.
std::vector<VisibleButton> FrontButtons();
/// The topmost button of that name or, with an ordinal from 1, that one of the uncovered buttons of that name.
std::optional<VisibleButton> FindButton(const std::string& name, int ordinal = 0);
/// The resource paths of the open dialogs, the topmost last.
std::vector<std::string> Dialogs();

/// Logs an error for each visible text that overflows its box or has a character that the font lacks.
void ReportFaultyTexts();

}  // namespace ScreenReader

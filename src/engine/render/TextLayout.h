#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// A text broken into lines. Everything is measured for a font size of 1, so a layout serves any size.
class TextLayout {
 public:
  struct Letter {
    char32_t character = 0;
    std::optional<Color> color;  ///< Set inside a colour tag.
    float advance = 0;
  };

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
  };

  /// Takes a UTF-8 text. With `markup`, `<color=#RRGGBB>` and `</color>` are obeyed; other tags stay as they are.
  void SetText(std::string_view text, bool markup);
  /// Breaks at "\n" and wherever a line would pass `width`: between any two Chinese characters, but not inside a word
  /// or number that fits a line, nor before closing or after opening punctuation.
  void Wrap(float width);

  const std::vector<Letter>& Letters() const { return mLetters; }
  const std::vector<Line>& Lines() const { return mLines; }
  float Width() const;
  /// The text without its tags.
  std::string PlainText() const;

 private:
  size_t LineEnd(size_t begin, float width) const;

  std::vector<Letter> mLetters;
  std::vector<Line> mLines;
};

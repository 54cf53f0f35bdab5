/*
 * Checks where text breaks into lines and how colour tags become the colours of letters. Wrapped
 * lays out one text and joins its lines with bars, so that each row of the table states its breaks
 * as a single string.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace {

/// The lines, each followed by a bar.
std::string Wrapped(std::string_view text, float width) {
  TextLayout layout;
  layout.SetText(text, true);
  layout.Wrap(width);
  std::string lines;
  for (const TextLayout::Line& line : layout.Lines()) {
    for (size_t i = line.begin; i < line.end; ++i) Utf8::Append(lines, layout.Letters()[i].character);
    lines += '|';
  }
  return lines;
}

TEST(TextLayout, BreaksLinesAsAReaderExpects) {
  const struct {
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"", 3, "|"},
      {"一二三四五", 3, "一二三|四五|"},
      {"一\r\n\n二\n", 3, "一||二||"},
      {"一二三，四", 3, "一二|三，四|"},
      {"一，二三四。", 5, "一，|二三四。|"},
      {"一，二三四五六七", 5, "一，二三四|五六七|"},
      {"一二三四五。", 4, "一二三|四五。|"},
      {"一，二三四五六七", 7, "一，二三四五|六七|"},
      {"一二（三）", 3, "一二|（三）|"},
      {"伤害+15%提升", 4, "伤害|+15%|提升|"},
      {"cat  paw", 2.4f, "cat|paw|"},
      {"12345", 2, "123|45|"},
      {"一二", 0, "一|二|"},
      {"一<color=#FF0000>二</color>三", 3, "一二三|"},
      {"a\xe4\xb8z\x80", 9, "a\uFFFDz\uFFFD|"},
  };
  // Widths count in Chinese characters: five of them at width 3 give lines of 3 and 2. A comma may
  // not begin a line, so 一二三，四 at width 3 breaks before 三, although 一二三 would fit.
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines);
}

TEST(TextLayout, ColourTagsNestAndFaultyOnesStayText) {
  TextLayout layout;
  layout.SetText("<color=#00FF00>a<color=red>b</color>c</color>d<color=#12>", true);
  EXPECT_EQ(layout.PlainText(), "abcd<color=#12>");
  // Letters holds no tags, so 1 is b in red and 2 is c, back in the outer green.
  EXPECT_EQ(layout.Letters()[1].color, Color::Hex(0xff0000));
  EXPECT_EQ(layout.Letters()[2].color, Color::Hex(0x00ff00));
  EXPECT_EQ(layout.Letters()[3].color, std::nullopt);

  layout.SetText("<color=red>", false);
  EXPECT_EQ(layout.PlainText(), "<color=red>");
}

}  // namespace

/*
 * Turns a text into measured, coloured letters and then into lines. SetText comes first and clears
 * the lines; Wrap may then run again for another width, as it leaves the letters alone. For each
 * line Wrap asks LineEnd, which finds the last allowed break that fits and lets ClauseBreak, or
 * failing that KeepLastLetterCompany, move it forward in the text's favour. Lines hold index
 * ranges into the letters, with `end` exclusive.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】”’…·～,.;:?!)]}%";
constexpr std::u32string_view kClauseEnds = U"，。；？！";
constexpr std::u32string_view kOpening = U"（《「『【“‘([{";
constexpr char32_t kFirstWideCharacter = 0x2000;
/// Keeps a text that was measured to fit from wrapping through rounding.
constexpr float kSlack = 0.01f;

// Latin letters, digits and ASCII punctuation all count as word characters, so "a-b" is not broken
// at the hyphen.
bool IsWordCharacter(char32_t character) { return character != ' ' && character < kFirstWideCharacter; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // With no break before a space, spaces gather at the end of a line, where Wrap trims them.
  if (after == ' ' || kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return !IsWordCharacter(before) || !IsWordCharacter(after);
}

/// The last clause boundary up to `latest`, if the rest of the paragraph fits on one line from there. Breaking at it
/// costs no line and leaves no stray letter on the last one. One in the first third of the line is too early.
std::optional<size_t> ClauseBreak(const std::vector<TextLayout::Letter>& letters, size_t begin, size_t latest,
                                  float width) {
  // With begin 0 and latest 12, the breaks from 12 down to 5 are tried.
  const size_t earliest = begin + (latest - begin) / 3;
  for (size_t at = latest; at > earliest; --at) {
    const char32_t before = letters[at - 1].character;
    if (kClauseEnds.find(before) == kClauseEnds.npos || !MayBreakBetween(before, letters[at].character)) continue;
    float rest = 0;
    for (size_t i = at; i < letters.size() && letters[i].character != '\n'; ++i) rest += letters[i].advance;
    // No earlier boundary is tried, since the rest from there would be longer still.
    return rest <= width ? std::optional(at) : std::nullopt;
  }
  return std::nullopt;
}

/// The break at `at`, or one letter earlier if that keeps the paragraph's last letter from standing alone.
size_t KeepLastLetterCompany(const std::vector<TextLayout::Letter>& letters, size_t begin, size_t at, float width) {
  // Moving the break back needs two letters on this line, or the line would become empty and Wrap
  // would not advance.
  if (at < begin + 2 || !MayBreakBetween(letters[at - 2].character, letters[at - 1].character)) return at;
  float rest = letters[at - 1].advance + letters[at].advance;
  for (size_t i = at + 1; i < letters.size() && letters[i].character != '\n'; ++i) {
    // Anything but closing punctuation after `at` is company enough, so the break stays.
    if (kClosing.find(letters[i].character) == kClosing.npos) return at;
    rest += letters[i].advance;
  }
  return rest <= width ? at - 1 : at;
}

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Consumes "<color=#RRGGBB>", "<color=#RRGGBBAA>" or "<color=red>" at the start of the text.
std::optional<Color> TakeColorTag(std::string_view& text) {
  if (Take(text, "<color=red>")) return Color{1, 0, 0, 1};
  // Works on a copy, so that a damaged tag leaves `text` untouched and is shown as letters.
  std::string_view rest = text;
  if (!Take(rest, "<color=#")) return std::nullopt;
  uint32_t rgba = 0;
  const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), rgba, 16).ptr - rest.data();
  rest.remove_prefix(digits);
  // Longer runs of digits overflow, but from_chars still steps over them all, so their count rules
  // them out here.
  if ((digits != 6 && digits != 8) || !Take(rest, ">")) return std::nullopt;
  text = rest;
  // Six digits get full opacity: ff8000 becomes ff8000ff.
  if (digits == 6) rgba = rgba << 8 | 0xff;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void TextLayout::SetText(std::string_view text, bool markup) {
  mLetters.clear();
  mLines.clear();
  // A stack, so that a closing tag returns to the colour around it. With no colour open,
  // "</color>" stays as text.
  std::vector<Color> colors;
  while (!text.empty()) {
    if (const auto color = markup ? TakeColorTag(text) : std::nullopt) {
      colors.push_back(*color);
    } else if (!colors.empty() && Take(text, "</color>")) {
      colors.pop_back();
    } else if (!Take(text, "\r")) {
      Letter& letter = mLetters.emplace_back();
      letter.character = Take(text, "\t") ? ' ' : Utf8::TakeFirst(text);
      letter.advance = letter.character == '\n' ? 0 : Font::Default().Advance(letter.character);
      if (!colors.empty()) letter.color = colors.back();
    }
  }
}

void TextLayout::Wrap(float width) {
  mLines.clear();
  // The `<=` gives an empty text one empty line, and "ab\n" a second, empty line after the first.
  for (size_t begin = 0; begin <= mLetters.size();) {
    const size_t end = LineEnd(begin, width);
    const bool wrapped = end < mLetters.size() && mLetters[end].character != '\n';
    Line line{begin, end};
    while (wrapped && line.end > begin && mLetters[line.end - 1].character == ' ') --line.end;
    for (size_t i = begin; i < line.end; ++i) line.width += mLetters[i].advance;
    mLines.push_back(line);
    // A newline is skipped, but a wrapped line's next letter starts the following line.
    begin = wrapped ? end : end + 1;
  }
}

size_t TextLayout::LineEnd(size_t begin, float width) const {
  size_t lastBreak = begin;
  float used = 0;
  for (size_t i = begin; i < mLetters.size(); ++i) {
    const char32_t character = mLetters[i].character;
    if (character == '\n') return i;
    used += mLetters[i].advance;
    // The first letter is accepted however wide it is, so that each line advances.
    if (i == begin) continue;
    if (MayBreakBetween(mLetters[i - 1].character, character)) lastBreak = i;
    // A space may hang over the edge, as it is trimmed when the line wraps.
    if (used <= width + kSlack || character == ' ') continue;
    // A word longer than the whole line is cut at the letter that does not fit.
    if (lastBreak == begin) return i;
    return ClauseBreak(mLetters, begin, lastBreak, width)
        .value_or(KeepLastLetterCompany(mLetters, begin, lastBreak, width));
  }
  return mLetters.size();
}

float TextLayout::Width() const { return mLines.empty() ? 0 : std::ranges::max(mLines, {}, &Line::width).width; }

std::string TextLayout::PlainText() const {
  std::string text;
  for (const Letter& letter : mLetters) Utf8::Append(text, letter.character);
  return text;
}

/*
 * Converts between UTF-8 bytes and code points, one character at a time.
 */
#include "engine/render/Utf8.h"

#include <bit>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr int kBitsPerTrail = 6;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailBits = 0x3f;

int LeadingOnes(char byte) { return std::countl_one(static_cast<uint8_t>(byte)); }

}  // namespace

char32_t Utf8::TakeFirst(std::string_view& text) {
  // 0 means ASCII, 2 to 4 the length of a sequence, and 1 a stray trailing byte.
  const int length = LeadingOnes(text.front());
  // For the lead byte 0xe4, length 3 leaves the mask 0x0f and the value 4.
  char32_t character = static_cast<uint8_t>(text.front()) & (0x7f >> length);
  text.remove_prefix(1);
  if (length == 1 || length > 4) return kReplacement;
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and starts the next character.
    if (text.empty() || LeadingOnes(text.front()) != 1) return kReplacement;
    character = character << kBitsPerTrail | (text.front() & kTrailBits);
    text.remove_prefix(1);
  }
  return character;
}

void Utf8::Append(std::string& text, char32_t character) {
  const int trails = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // Two trails give 0x1fe0, of which the cast to char keeps 0xe0.
  const unsigned leadMark = trails == 0 ? 0 : 0xff00 >> (trails + 1);
  text += static_cast<char>(leadMark | character >> (kBitsPerTrail * trails));
  for (int i = trails - 1; i >= 0; --i) {
    text += static_cast<char>(kTrailMark | (character >> (kBitsPerTrail * i) & kTrailBits));
  }
}

/*
 * Parses numbers and separated lists, draws random pieces from them, and edits or hashes text. The
 * list and random functions go through Split, whose pieces are views into the caller's text and
 * must not outlive it. The ...ParseByString functions turn unusable text into 0, while TryParse
 * reports it as an empty optional.
 */
#include "util/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "engine/core/Parse.h"
#include "util/MD5Helper.h"

namespace {

constexpr std::string_view kUnambiguousCharacters = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";

template <class Number>
Number ParseOrZero(std::string_view text) {
  // The check is stricter than TryParse: "1e3" and " 5" give 0 here. "1.5" passes it, but as an
  // int64_t still gives 0 because the parse stops at the point.
  return Utils::IsNumeric(text) ? Utils::TryParse<Number>(text).value_or(0) : 0;
}

template <class T, class Convert>
void AppendPieces(std::string_view text, char separator, std::vector<T>& list, Convert convert) {
  // Pieces are added after whatever the list already holds, and an empty text adds none.
  for (const std::string_view piece : Utils::Split(text, separator)) list.push_back(convert(piece));
}

std::string_view RandomPiece(std::string_view text, char separator) {
  // An empty text has no pieces, so the result is an empty view, which the callers turn into an
  // empty string or 0.
  return RandomHelper::RandomItem(Utils::Split(text, separator));
}

/// Every character of a UTF-8 text that is outside ASCII becomes one question mark.
std::string ToAscii(std::string_view text) {
  std::string ascii;
  for (const unsigned char byte : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them lets a two-byte character
    // such as C3 A9 give a single question mark.
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return ascii;
}

}  // namespace

namespace Utils {

// This checks only the characters used, so an empty text, a lone sign or a lone point passes; the
// parse that follows turns those into 0.
bool IsNumeric(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(text, '.') <= 1;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Parse::Trim(text);
  // from_chars accepts a minus but no plus, so a plus is removed. "+-5" keeps its plus and is
  // rejected instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in "12a", is a failure. from_chars also reads "inf" and "nan" as floats,
  // which the last test refuses.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The template body is visible only here, so each number type that other sources use needs its own
// instantiation.
template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);

int IntParseByString(std::string_view text) {
  // Going through a float lets "2.9" give 2. The range is checked before the cast, because
  // converting a value that does not fit is undefined.
  const double value = FloatParseByString(text);
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : 0;
}

float FloatParseByString(std::string_view text) { return ParseOrZero<float>(text); }

int64_t LongParseByString(std::string_view text) { return ParseOrZero<int64_t>(text); }

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". Only an empty
// text gives no pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  pieces.reserve(std::ranges::count(text, separator) + 1);
  for (size_t cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
    pieces.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  pieces.push_back(text);
  return pieces;
}

void ParseStrings(std::string_view text, std::vector<std::string>& list, char separator) {
  AppendPieces(text, separator, list, [](std::string_view piece) { return std::string(piece); });
}

void ParseStrings(std::string_view text, std::vector<int>& list, char separator) {
  AppendPieces(text, separator, list, IntParseByString);
}

void ParseStrings(std::string_view text, std::vector<float>& list, char separator) {
  AppendPieces(text, separator, list, FloatParseByString);
}

void ParseStrings(std::string_view text, std::vector<int64_t>& list, char separator) {
  AppendPieces(text, separator, list, LongParseByString);
}

std::string GetRandomCharByString(std::string_view text, char separator) {
  return std::string(RandomPiece(text, separator));
}

int GetRandomIntByString(std::string_view text, char separator) {
  return IntParseByString(RandomPiece(text, separator));
}

float GetRandomFloatByString(std::string_view text, char separator) {
  return FloatParseByString(RandomPiece(text, separator));
}

int64_t GetRandomLongByString(std::string_view text, char separator) {
  return LongParseByString(RandomPiece(text, separator));
}

// The limit counts UTF-8 code points, not bytes, so a cut never splits one in well-formed text:
// one character of C3 A9 31 keeps the first two bytes.
std::string CutText(std::string text, size_t characters) {
  size_t end = 0;
  for (size_t taken = 0; end < text.size() && taken < characters; ++taken) {
    // A character is a leading byte and the continuation bytes after it.
    do ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
  }
  text.resize(end);
  return text;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop would not end properly.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so replacing "a" with "aa" in "aba" ends with
  // "aabaa" instead of growing forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string RandomString(int length) {
  // Not the game's generator: installations that start from the same seed must still get different ids.
  std::random_device source;
  // Both bounds are inclusive, hence the minus one.
  std::uniform_int_distribution<int> anyIndex(0, Count(kUnambiguousCharacters) - 1);
  std::string text;
  for (int i = 0; i < length; ++i) text += kUnambiguousCharacters[anyIndex(source)];
  return text;
}

std::string MD5(std::string_view text) {
  // An empty text gives an empty string, not the digest of no bytes. Other texts give 32
  // upper-case digits, and those that differ only in which non-ASCII characters they hold share a
  // digest.
  return text.empty() ? std::string() : ByteHelper::ToHex(MD5Helper::Digest(ToAscii(text)), "X2");
}

}  // namespace Utils

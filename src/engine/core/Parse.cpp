/*
 * Turns text into numbers, vectors, colours and enumerator lists. Numbers go through ReadNumber,
 * which trims the text and accepts it only as a whole; the vector readers split first and then
 * read each piece. Trim and Split return views into the caller's text, which must outlive them.
 */
#include "engine/core/Parse.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/Enum.h"

namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view wanted) {
  throw std::runtime_error(fmt::format("\"{}\" is not {}", text, wanted));
}

template <class Number, class... Base>
Number ReadNumber(std::string_view text, std::string_view wanted, Base... base) {
  const std::string_view digits = Parse::Trim(text);
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base...);
  // Both tests are needed: "12x" stops early without an error, while an empty text or an int of
  // 99999999999 sets one.
  if (error != std::errc{} || end != digits.data() + digits.size()) Reject(text, wanted);
  return value;
}

}  // namespace

namespace Parse {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    // Without a further separator the search gives npos, which is cut down to the length so that
    // the last piece runs to the end.
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (const auto piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
    // Drops the separator along with the piece; the clamp keeps the step in range when the text
    // ends without one.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

bool Bool(std::string_view text) {
  if (text != "true" && text != "false") Reject(text, "true or false");
  return text == "true";
}

int Int(std::string_view text) { return ReadNumber<int>(text, "a whole number"); }
int64_t Int64(std::string_view text) { return ReadNumber<int64_t>(text, "a whole number"); }
float Float(std::string_view text) { return ReadNumber<float>(text, "a number"); }
double Double(std::string_view text) { return ReadNumber<double>(text, "a number"); }

std::vector<float> Floats(std::string_view text) {
  std::vector<float> numbers;
  for (const auto piece : Split(text)) numbers.push_back(Float(piece));
  return numbers;
}

}  // namespace Parse

Vec2 ValueTraits<Vec2>::Parse(std::string_view text) {
  const auto numbers = Parse::Floats(text);
  if (numbers.empty() || numbers.size() > 2) Reject(text, "one or two numbers");
  // With one number, front and back are the same element, so "3" gives (3, 3).
  return {numbers.front(), numbers.back()};
}

Vec3 ValueTraits<Vec3>::Parse(std::string_view text) {
  const auto numbers = Parse::Floats(text);
  if (numbers.empty() || numbers.size() > 3) Reject(text, "one to three numbers");
  if (numbers.size() == 1) return Vec3(numbers[0]);
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

Color ValueTraits<Color>::Parse(std::string_view text) {
  constexpr std::string_view kWanted = "a colour such as #d8402f";
  if (!text.starts_with('#')) Reject(text, kWanted);
  std::string digits;
  const bool shortForm = text.size() <= std::string_view("#rgba").size();
  // The short form doubles each digit: "#f80" becomes ff8800, and the opaque alpha added below
  // makes it ff8800ff. Other lengths, such as "#ff" with its four doubled digits, fail the size
  // test.
  for (const char digit : text.substr(1)) digits.append(shortForm ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8) Reject(text, kWanted);
  const auto rgba = ReadNumber<uint32_t>(digits, kWanted, 16);
  // The upper 24 bits are the colour and the lowest 8 the alpha: d8402fff splits into d8402f and
  // 255 / 255 = 1.
  return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.f);
}

std::vector<Enumerator> ParseEnumerators(std::string_view source) {
  std::vector<Enumerator> members;
  int next = 0;
  for (const auto entry : Parse::Split(source, ",")) {
    const auto sides = Parse::Split(entry, "=");
    // A member without a value follows its predecessor, so "A, B = 5, C" gives 0, 5 and 6. Only a
    // plain decimal number can stand after the equals sign.
    const int value = sides.size() > 1 ? Parse::Int(sides[1]) : next;
    members.push_back({std::string(sides[0]), value});
    next = value + 1;
  }
  return members;
}

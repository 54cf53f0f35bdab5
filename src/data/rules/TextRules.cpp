/*
 * Turns amounts and fractions into short display text; both short-number functions share one
 * routine and differ only in their unit names.
 */
#include "data/rules/TextRules.h"

#include <fmt/format.h>

#include <cmath>

namespace GameFunction {
namespace {

constexpr int64_t kSmallUnit = 10'000;
constexpr int64_t kLargeUnit = 100'000'000;

/// Keeps a percentage that float arithmetic leaves a hair too low from rounding down.
constexpr float kPercentNudge = 0.001f;

std::string Shorten(int64_t number, const char* smallName, const char* largeName) {
  if (number < kSmallUnit) return std::to_string(number);
  const bool isLarge = number >= kLargeUnit;
  const float units = static_cast<float>(number) / (isLarge ? kLargeUnit : kSmallUnit);
  // Cutting instead of rounding keeps the text from overstating the amount: 19,999 becomes 1.9999
  // units, then 19 tenths, and prints as 1.9.
  return fmt::format("{}{}", std::trunc(units * 10) / 10, isLarge ? largeName : smallName);
}

}  // namespace

std::string GetScienceNumber(int64_t number) { return Shorten(number, "m", "b"); }

std::string GetScienceNumberByNormalFront(int64_t number) { return Shorten(number, "万", "亿"); }

std::string GetFloatToString(float count) {
  std::string text = fmt::format("{:.2f}", count * 100 + kPercentNudge);
  // Whole percentages lose their decimals: 0.5 formats as "50.00" and ends as "50%".
  if (text.ends_with(".00")) text.resize(text.find('.'));
  return text + "%";
}

}  // namespace GameFunction

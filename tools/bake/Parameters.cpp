/*
 * Fills parameters into text and replaces literal colours, using two maps of which mValues wins
 * over mFallbacks. Override, AddDefaults and AddFallbacks go through Parse, which expands the
 * right-hand sides with what is known at that moment, so stored values are final and Apply does
 * not expand them again.
 */
#include "tools/bake/Parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/bake/Files.h"

namespace bake {
namespace {

// Without '+' and '-', which end a name and may begin a shade, as in "$ink-20".
constexpr const char* kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

/// Moves "#rgb" or "#rrggbb" towards white (positive) or black (negative).
std::string Shaded(const std::string& colour, int percent) {
  const size_t digits = colour.size() == 4 ? 1 : 2;
  const float target = percent > 0 ? 255 : 0;
  const float share = std::min(std::abs(percent) / 100.0f, 1.0f);
  std::string result = "#";
  for (size_t channel = 0; channel < 3; ++channel) {
    const int written = std::stoi(colour.substr(1 + channel * digits, digits), nullptr, 16);
    // A single digit stands for a doubled one, 8 for 0x88. So "#08f" at 50 percent goes from 0,
    // 136, 255 to 128, 196, 255, which is "#80c4ff".
    const float value = digits == 1 ? written * 0x11 : written;
    result += fmt::format("{:02x}", std::lround(std::lerp(value, target, share)));
  }
  return result;
}

}  // namespace

void Parameters::Override(const std::string& assignments) {
  // The whole list is parsed before anything is stored, so "a=$b b=$a" swaps two values.
  for (const auto& [name, value] : Parse(assignments)) mValues[name] = value;
}

void Parameters::AddDefaults(const std::string& assignments) {
  // Parsed one by one, so that in "w=10 h=$w" the second can use the first. merge() leaves names
  // that are already set alone.
  for (const std::string& assignment : SplitWords(assignments)) mValues.merge(Parse(assignment));
}

void Parameters::AddFallbacks(const std::string& assignments) {
  for (const auto& [name, value] : Parse(assignments)) mFallbacks[name] = value;
}

std::string Parameters::Apply(const std::string& text) const {
  // The text must match the colour as a whole and as written: a value for "#fff" does not apply to
  // "#ffffff".
  if (const auto recoloured = mValues.find(text); text.starts_with('#') && recoloured != mValues.end()) {
    return recoloured->second;
  }
  std::string result;
  for (size_t position = 0; position < text.size();) {
    const char character = text[position++];
    if (character == '$' && position < text.size()) {
      result += ReadParameter(text, position);
    } else {
      result += character;
    }
  }
  return result;
}

Parameters::Values Parameters::Parse(const std::string& assignments) const {
  Values values;
  for (const std::string& assignment : SplitWords(assignments)) {
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw std::runtime_error("expected name=value, not \"" + assignment + '"');
    values[assignment.substr(0, equals)] = Apply(assignment.substr(equals + 1));
  }
  return values;
}

const std::string& Parameters::Lookup(const std::string& name) const {
  if (mValues.contains(name)) return mValues.at(name);
  if (mFallbacks.contains(name)) return mFallbacks.at(name);
  throw std::runtime_error("unknown parameter $" + name);
}

std::string Parameters::ReadParameter(const std::string& text, size_t& position) const {
  const bool braced = text[position] == '{';
  const size_t start = position + braced;
  const size_t end = std::min(text.find_first_not_of(kNameCharacters, start), text.size());
  const std::string& value = Lookup(text.substr(start, end - start));
  position = end + braced;

  // After a value that is no colour the sign is ordinary text: with x=10, "$x-5" becomes "10-5".
  const bool shaded = position + 1 < text.size() && (text[position] == '+' || text[position] == '-');
  if (!shaded || !value.starts_with('#')) return value;
  size_t length = 0;
  const int percent = std::stoi(text.substr(position), &length);
  position += length;
  return Shaded(value, percent);
}

}  // namespace bake

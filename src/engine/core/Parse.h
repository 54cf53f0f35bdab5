#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Reading values out of content files. Everything here throws `std::runtime_error` on text that does not fit.
namespace Parse {

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");
bool Bool(std::string_view text);
int Int(std::string_view text);
int64_t Int64(std::string_view text);
float Float(std::string_view text);
double Double(std::string_view text);
std::vector<float> Floats(std::string_view text);

}  // namespace Parse

/// Specialise with `static T Parse(std::string_view)` to let an attribute of a layout or data asset give a `T`.
template <class T>
struct ValueTraits {};

/// "x y", or one number for both.
template <>
struct ValueTraits<Vec2> {
  static Vec2 Parse(std::string_view text);
};

/// "x y z", "x y" with z 0, or one number for all.
template <>
struct ValueTraits<Vec3> {
  static Vec3 Parse(std::string_view text);
};

/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
template <>
struct ValueTraits<Color> {
  static Color Parse(std::string_view text);
};

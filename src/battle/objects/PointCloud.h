#pragma once

// Shape recognition that treats a stroke as a cloud of points, so that it matters neither where the stroke starts nor
// which way round it goes.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.h"

/// A stroke as evenly spaced points, scaled into a unit square and centred on the origin.
struct Gesture {
  static constexpr int kPointCount = 32;

  /// Empty for a stroke without length.
  static std::optional<Gesture> FromStroke(std::string name, std::span<const Vec2> stroke);
  /// From <Gesture Name=""><Stroke><Point X="" Y=""/>...; y points down. Empty for a text that holds no stroke.
  static std::optional<Gesture> FromXml(const std::string& text);

  std::string name;
  std::array<Vec2, kPointCount> points;
};

struct GestureMatch {
  std::string name;
  /// From 0, no likeness, to 1, the same shape.
  float score = 0;
};

/// The template that is most like `candidate`.
GestureMatch ClassifyGesture(const Gesture& candidate, std::span<const Gesture> templates);

#pragma once

// Shape recognition for closed strokes. A stroke is closed, evened out and stretched so that what is left is its shape
// alone: a circle and any ellipse look the same, as do all triangles, and a square and any rectangle or rhombus. It
// then matters neither how big the stroke is, nor how it is turned, where it starts or which way round it goes.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.h"

/// A stroke as evenly spaced points round its closed outline, stretched to the same spread every way and centred on
/// the origin.
struct Gesture {
  static constexpr int kPointCount = 64;

  /// Of the loop that the stroke closes: a hook, an overshoot or a way back at its ends is cut off, and of a stroke
  /// gone round more than once the first time round is taken. Empty for a stroke that encloses no area, one so long
  /// and thin that it is more a line than a shape, one whose ends lie so far apart that it is open, or one that went
  /// out and came back beside its start, so that the gap between its ends would be a side of its own. `feet`, where a
  /// straight lead to the stroke's first point began, is where the loop may have been closed instead.
  static std::optional<Gesture> FromStroke(std::string name, std::span<const Vec2> stroke,
                                           std::optional<Vec2> feet = {});
  /// From <Gesture Name=""><Stroke><Point X="" Y=""/>...; y points down. Empty for a text that holds no shape.
  static std::optional<Gesture> FromXml(const std::string& text);

  std::string name;
  std::array<Vec2, kPointCount> points;
  /// The way the drawn outline was longest, and how much a stray across it counts against one along it.
  Vec2 longWay{1, 0};
  float acrossWeight = 1;
  /// How much longer than wide, in spread, the drawn outline was.
  float elongation = 1;
  /// Of a template, from its MostElongated: how much longer than wide a stroke may be and still be taken for it.
  float mostElongated = 6;
};

struct GestureMatch {
  std::string name;
  /// From 0, no likeness, to 1, the same shape.
  float score = 0;
};

/// The template that is most like `candidate`, of those that allow a stroke as long and thin; no match when the
/// candidate is clearly more like one that does not.
GestureMatch ClassifyGesture(const Gesture& candidate, std::span<const Gesture> templates);

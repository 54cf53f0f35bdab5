#include "battle/objects/PointCloud.h"

#include <bitset>
#include <numeric>
#include <pugixml.hpp>
#include <vector>

namespace {

using Cloud = std::array<Vec2, Gesture::kPointCount>;

/// Matching is greedy, so it is tried from every so many points.
constexpr int kStartStride = 5;
/// The mean distance between matched points, in the unit square, that scores 0.
constexpr float kUnlikeDistance = 0.42f;

float LengthOf(std::span<const Vec2> stroke) {
  float length = 0;
  for (size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
  return length;
}

Cloud Resample(std::span<const Vec2> stroke, float length) {
  const float spacing = length / (Gesture::kPointCount - 1);
  Cloud cloud;
  cloud.fill(stroke.back());
  int placed = 0;
  float walked = 0;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const float segment = glm::distance(stroke[i - 1], stroke[i]);
    for (; placed < Gesture::kPointCount && placed * spacing < walked + segment; ++placed) {
      cloud[placed] = Lerp(stroke[i - 1], stroke[i], (placed * spacing - walked) / segment);
    }
    walked += segment;
  }
  return cloud;
}

/// False for a cloud without extent.
bool Normalise(Cloud& cloud) {
  Rect bounds{cloud.front(), cloud.front()};
  for (const Vec2& point : cloud) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  const float extent = std::max(bounds.Width(), bounds.Height());
  if (extent <= 0) return false;
  const Vec2 centre = std::accumulate(cloud.begin(), cloud.end(), Vec2()) / float{Gesture::kPointCount};
  for (Vec2& point : cloud) point = (point - centre) / extent;
  return true;
}

/// Pairs each point of `from`, beginning at `start`, with the nearest free point of `to`, and gives the mean distance.
/// Early pairs had the most to choose from and so count the most.
float CloudDistance(const Cloud& from, const Cloud& to, int start) {
  std::bitset<Gesture::kPointCount> taken;
  float sum = 0;
  float weights = 0;
  for (int paired = 0; paired < Gesture::kPointCount; ++paired) {
    const Vec2 point = from[(start + paired) % Gesture::kPointCount];
    int nearest = 0;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < Gesture::kPointCount; ++i) {
      if (taken[i]) continue;
      if (const float distance = glm::distance(point, to[i]); distance < least) {
        least = distance;
        nearest = i;
      }
    }
    taken.set(nearest);
    const float weight = Gesture::kPointCount - paired;
    sum += weight * least;
    weights += weight;
  }
  return sum / weights;
}

float Likeness(const Cloud& a, const Cloud& b) {
  float least = kUnlikeDistance;
  for (int start = 0; start < Gesture::kPointCount; start += kStartStride) {
    least = std::min({least, CloudDistance(a, b, start), CloudDistance(b, a, start)});
  }
  return 1 - least / kUnlikeDistance;
}

}  // namespace

std::optional<Gesture> Gesture::FromStroke(std::string name, std::span<const Vec2> stroke) {
  const float length = LengthOf(stroke);
  if (!std::isnormal(length)) return std::nullopt;
  Gesture gesture{std::move(name), Resample(stroke, length)};
  if (!Normalise(gesture.points)) return std::nullopt;
  return gesture;
}

std::optional<Gesture> Gesture::FromXml(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_string(text.c_str())) return std::nullopt;
  const pugi::xml_node root = document.child("Gesture");
  std::vector<Vec2> stroke;
  for (const pugi::xml_node point : root.child("Stroke").children("Point")) {
    stroke.emplace_back(point.attribute("X").as_float(), point.attribute("Y").as_float());
  }
  return FromStroke(root.attribute("Name").value(), stroke);
}

GestureMatch ClassifyGesture(const Gesture& candidate, std::span<const Gesture> templates) {
  GestureMatch best;
  for (const Gesture& known : templates) {
    if (const float score = Likeness(candidate.points, known.points); score > best.score) best = {known.name, score};
  }
  return best;
}

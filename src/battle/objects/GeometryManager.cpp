#include "battle/objects/GeometryManager.h"

#include <ranges>

#include "engine/scene/Resources.h"

namespace {

/// The hero's feet, where the input begins every line.
constexpr size_t kLeadPoints = 1;

}  // namespace

void GeometryManager::OnCreate() {
  Instance = this;
  for (const std::string& file : Resources::ListFiles("GestureSet/", ".xml")) {
    if (std::optional<Gesture> gesture = Gesture::FromXml(Resources::ReadFile(file).value_or(""))) {
      trainingSet.push_back(std::move(*gesture));
    } else {
      Log::Error("{} holds no gesture", file);
    }
  }
}

GestureMatch GeometryManager::GetClassifyResult(const std::vector<Vec3>& line) {
  points.clear();
  if (line.size() <= kLeadPoints) return {};
  // A line begins at the hero's feet and leads from there to where the finger came down: the shape is what the finger
  // drew from there on, unless the player closed it back at the feet.
  for (const Vec3& point : line | std::views::drop(kLeadPoints)) points.emplace_back(point.x, -point.y);
  const std::optional<Gesture> candidate = Gesture::FromStroke("", points, Vec2(line.front().x, -line.front().y));
  return candidate ? ClassifyGesture(*candidate, trainingSet) : GestureMatch{};
}

#include "battle/objects/GeometryManager.h"

#include "engine/scene/Resources.h"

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
  for (const Vec3& point : line) points.emplace_back(point.x, -point.y);
  const std::optional<Gesture> candidate = Gesture::FromStroke("", points);
  return candidate ? ClassifyGesture(*candidate, trainingSet) : GestureMatch{};
}

#pragma once

#include <vector>

#include "battle/objects/PointCloud.h"
#include "engine/core/Component.h"

/// Tells how much a drawn line resembles one of the closed shapes under "GestureSet/".
class GeometryManager : public Component {
 public:
  static inline Ref<GeometryManager> Instance;

  void OnCreate() override;

  GestureMatch GetClassifyResult(const std::vector<Vec3>& line);

 private:
  std::vector<Gesture> trainingSet;
  std::vector<Vec2> points;
};

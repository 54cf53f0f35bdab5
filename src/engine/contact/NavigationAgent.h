#pragma once

#include "engine/core/Component.h"

/// What steers a unit and what it is steered by share these fields. The engine itself finds no paths and moves nothing.
class NavigationAgent : public Component {
 public:
  float radius = 0.5f;
  /// 0 avoids nothing; 1 is the lowest level that does.
  int obstacleAvoidance = 0;
  bool isStopped = false;
  bool pathPending = false;
  float remainingDistance = 0;
  Vec3 velocity;
};

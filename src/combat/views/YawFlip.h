#pragma once

#include "engine/core/Component.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

/// Units and bullets turn about the vertical axis, which would show flat art edge-on. On the child that holds the art,
/// this undoes the parent's turn and mirrors the art instead: what is drawn facing right faces left for the bearings
/// that point left, between 0 and 180 degrees.
class YawFlip : public ::Component {
 public:
  void OnLateUpdate() override {
    constexpr float kHalfTurn = 180;
    Node& node = *GetNode();
    const float yaw = node.Parent() ? MathHelper::GetRotation(*node.Parent()) : 0;
    MathHelper::SetRotation(node, -yaw);
    Vec3 scale = node.Scale();
    scale.x = yaw > 0 && yaw < kHalfTurn ? -std::abs(scale.x) : std::abs(scale.x);
    node.SetScale(scale);
  }
};

}  // namespace Vy::Combat

#pragma once

#include "engine/core/Component.h"

namespace Vy::Combat {

/// Units and bullets turn about the vertical axis, which would show flat art edge-on. On the child that holds the art,
/// this undoes the parent's turn and mirrors the art instead: what is drawn facing right faces left for the bearings
/// that point left, between 0 and 180 degrees.
class YawFlip : public ::Component {
 public:
  static void Describe(Schema<YawFlip>& s);
  void OnLateUpdate() override;

  /// Off for what must stay readable, such as a health bar.
  bool mirrors = true;
};

}  // namespace Vy::Combat

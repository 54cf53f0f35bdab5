#pragma once

#include "engine/core/Component.h"

/// Leaves fading copies of the skeleton on its node along the way it moves.
class AfterImage : public Component {
 public:
  static void Describe(Schema<AfterImage>& s);

  /// Places a copy of the present pose in the world.
  void Create(const Vec3& position);

  void OnStart() override;
  void OnUpdate() override;

 private:
  float duration = 0.5f;
  /// World units between two copies.
  float interval = 1;
  Vec3 lastCreatePos;
};

/// One copy: it fades out and destroys itself.
class AfterImageItem : public Component {
 public:
  void OnUpdate() override;

  float duration = 0;
  double deleteTime = 0;
};

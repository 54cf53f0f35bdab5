#pragma once

#include "engine/motion/MotionSpeed.h"
#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

/// A ribbon behind a moving node that narrows and fades toward its tail. It is cleared whenever it is switched on.
class Trail : public Drawable {
 public:
  static void Describe(Schema<Trail>& s);
  void OnEnable() override;
  void OnLateUpdate() override;
  void Draw(Painter& painter) override;

  /// Call it after putting the node somewhere else.
  void Clear() { mPoints.clear(); }
  int PointCount() const { return Count(mPoints); }

  /// Stretched from the tail (left) to the node (right); without one the ribbon is plain `color`.
  SpritePtr picture;
  /// How long a point lasts.
  float seconds = 0.25f;
  /// In pixels.
  float width = 30;
  float endWidth = 0;
  Color endColor{1, 1, 1, 0};
  bool emitting = true;
  float timeScale = 1;

 private:
  struct Point {
    Vec2 position;
    float age = 0;
  };

  /// The oldest first.
  std::vector<Point> mPoints;
  Mesh mMesh;
  MotionClock mClock;
};

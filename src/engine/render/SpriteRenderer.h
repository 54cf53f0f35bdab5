#pragma once

#include "engine/render/Visual.h"

/// A picture in the world, 100 of its pixels to a unit, with its pivot at the node. If the node has a size, the picture
/// is stretched (or sliced) over that rectangle instead. With `hit` it takes taps.
class SpriteRenderer : public Drawable {
 public:
  static void Describe(Schema<SpriteRenderer>& s);
  void Draw(Painter& painter) override;
  Rect HitArea() const override;

  /// The size in world units, scale included.
  Vec2 BoundsSize() const;

  SpritePtr picture;
  bool flipX = false;
  bool flipY = false;

 private:
  Rect Area() const;
};

#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

/// A line of even width through points, with welded joins and round ends. The picture's height spans the width, and it
/// repeats along the line in its own proportions. Without one the line is plain `color`.
class Polyline : public Drawable {
 public:
  static void Describe(Schema<Polyline>& s);
  void Draw(Painter& painter) override;

  std::vector<Vec2> points;
  SpritePtr picture;
  /// In the units of the points, or in pixels of the virtual screen with `widthInPixels`.
  float width = 0.1f;
  bool widthInPixels = false;
  /// Whether the points are in the world or in the node's own space.
  bool worldSpace = true;
  bool roundCaps = true;

 private:
  Mesh mMesh;
};

#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

class Batch;
class PictureCache;

/// How world coordinates become pixels of the target: point * scale + offset.
struct View {
  Vec2 scale{1, 1};
  Vec2 offset;

  Vec2 Point(Vec2 world) const { return world * scale + offset; }
};

/// Takes the geometry of a drawable, in its node's own space, and batches it. Every colour given here is multiplied by
/// the drawable's own.
class Painter {
 public:
  static inline const Rect kWhole{{0, 0}, {1, 1}};

  Painter(Batch& batch, PictureCache& pictures);
  /// Comes before each pass over the draw list.
  void Reset() { mState = nullptr; }
  /// Has the drawable draw itself.
  void Paint(Drawable& drawable, const DrawState& state, const View& view);

  /// Stretches the picture, or the `part` of it, over `area`.
  void DrawQuad(const Sprite& picture, const Rect& area, Color color = {}, const Rect& part = kWhole);
  /// The picture, one unit to a pixel, with its pivot at the origin of `placement`.
  void DrawSprite(const Sprite& picture, const Affine& placement, Color color = {});
  /// Stretches the middle only. The borders are `borderScale` units to a pixel, or less if they would not fit.
  void DrawSliced(const Sprite& picture, const Rect& area, float borderScale = 1);
  /// The slice of the stretched picture from `start` through `sweep` degrees, counter-clockwise from +x.
  void DrawSector(const Sprite& picture, const Rect& area, float start, float sweep);
  void DrawMesh(const Mesh& mesh);
  /// Like `DrawSprite` for a picture made at `Scale()`: it lands on whole pixels and is not filtered.
  void DrawAligned(const Sprite& picture, Vec2 position, Color color);

  /// For the rest of this drawable, positions are in the world and not in the node's space.
  void UseWorldSpace();
  /// For the rest of this drawable, only the alpha of its colour is applied.
  void DropTint() { mTint = Color::White().WithAlpha(mTint.a); }
  /// Overrides the material's blending for the rest of this drawable.
  void SetAdditive(bool additive) { mAdditive = additive; }
  /// For the rest of this drawable, new pictures are shown at once even while it moves, for a drawable that has
  /// chosen for itself whether to wait for the frame's allowance.
  void ShowAtOnce() { mShowsAtOnce = true; }

  /// The length that shows one pixel of a picture at its natural size: 0.01 in the world, 1 under a canvas.
  float UnitsPerPixel() const { return mState->unitsPerPixel; }
  /// Pixels of the target to one unit.
  float Scale() const;
  /// The length of one pixel of the virtual screen.
  float VirtualPixel() const;
  /// Whether it is on the screen, upright and not scaled.
  bool IsAtRest() const;

 private:
  /// A flat placement: origin + x * point.x + y * point.y.
  struct Frame {
    Vec2 x, y, origin;

    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    /// The frame whose unit square is `area`.
    Frame Over(const Rect& area) const { return {x * area.Width(), y * area.Height(), Point(area.min)}; }
  };

  Frame ToTarget(const Affine& world) const;
  void ApplyClipAndMask();
  /// Draws the unit square of `quad`. A `scale` of 0 is worked out from the quad.
  void Emit(const Sprite& picture, const Frame& quad, const Rect& part, Color color, float scale = 0);
  void Emit(const Sprite& picture, const Mesh& mesh, float scale);
  /// What is at rest is shown as soon as it is drawn; what moves or grows may wait a frame for the allowance.
  bool MayWait() const { return !mShowsAtOnce && !IsAtRest(); }
  void EmitEffects(Vec2 uv);
  Pixel Pack(Color color) const;
  float MeshScale(const Mesh& mesh, const Sprite& picture) const;

  Batch& mBatch;
  PictureCache& mPictures;
  const DrawState* mState = nullptr;
  const Material* mMaterial = nullptr;
  View mView;
  Frame mFrame;
  Color mTint;
  bool mAdditive = false;
  bool mShowsAtOnce = false;
  bool mHasEffects = false;
  Mesh mScratch;
};

#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

class Drawable;
class Painter;

/// The virtual screen, in whose pixels all game code counts, from the bottom left.
inline const Vec2 kVirtualScreen{Screen::kWidth, Screen::kHeight};

/// What a node inherits from the modifiers on and above it.
struct DrawState {
  /// A picture, stretched over its node, that limits drawing to its inside or outside.
  struct Mask {
    const Sprite* picture = nullptr;
    const Node* node = nullptr;
    bool inverse = false;

    bool operator==(const Mask&) const = default;
  };

  /// Under a screen canvas, where world positions are screen pixels.
  bool onScreen = false;
  /// Local units to a pixel of a picture: 1 under any canvas.
  float unitsPerPixel = 1 / kPixelsPerUnit;
  /// The world scale of a node that nothing has scaled; 0 in the world, where there is no such thing.
  float restScale = 0;
  /// Only a camera of this layer sees it.
  int layer = 0;
  /// When set, everything is sorted with this node's depth and `groupOrder`, and keeps its tree order.
  const Node* group = nullptr;
  int groupOrder = 0;

  float alpha = 1;
  bool grey = false;
  bool takesHits = true;
  /// A change of looks only: a world point is drawn at point * zoom + shift.
  float zoom = 1;
  Vec2 shift;
  /// In world coordinates.
  std::optional<Rect> clip;
  Mask mask;
  /// The drawable that only lends its shape to the mask.
  const Drawable* unseen = nullptr;
};

/// A component that takes part in drawing or hit testing.
class Visual : public Component {
 public:
  /// Whether a pointer at this world point lands on it.
  virtual bool Covers(Vec2 /*point*/) const { return false; }
};

/// Changes how its node and all below it are drawn.
class Modifier : public Visual {
 public:
  virtual void Modify(DrawState& state) const = 0;
};

/// Something that is drawn. In the world, a higher `order` and then a smaller z lie in front, and after that a later
/// place in the tree; under a canvas only the tree counts.
class Drawable : public Visual {
 public:
  static void Describe(Schema<Drawable>& s);

  /// Gives the geometry in the node's own space. The painter applies `color` and `material`.
  virtual void Draw(Painter& painter) = 0;
  bool Covers(Vec2 point) const override;
  /// What takes hits, in the node's own space.
  virtual Rect HitArea() const { return GetNode()->LocalRect(); }

  Color color;
  Material material;
  int order = 0;
  /// Whether it stops the pointer, however transparent it is.
  bool hit = false;
};

/// Makes all below it sort as one object at this node's depth, drawn in tree order.
class SortGroup : public Modifier {
 public:
  static void Describe(Schema<SortGroup>& s);
  void Modify(DrawState& state) const override;

  int order = 0;
};

/// Hides all below it from every camera but those of its layer.
class CameraLayer : public Modifier {
 public:
  static void Describe(Schema<CameraLayer>& s);
  void Modify(DrawState& state) const override { state.layer = layer; }

  int layer = 1;
};

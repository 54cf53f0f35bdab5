#pragma once

#include "engine/render/Visual.h"

/// Fades or greys its node and all below it, and can take them out of the pointer's reach.
class Group : public Modifier {
 public:
  static void Describe(Schema<Group>& s);
  void Modify(DrawState& state) const override;

  float alpha = 1;
  bool grey = false;
  /// When false the pointer passes through everything in the group.
  bool blocking = true;
  /// When false its buttons stop the pointer but do not answer.
  bool interactable = true;
};

/// Cuts drawing and hits to the upright box around its node.
class Clip : public Modifier {
 public:
  void Modify(DrawState& state) const override;
};

/// Shows what lies below only inside the shape of the `Image` on its node, or with `inverse` only outside it. While
/// that image is disabled nothing is masked. Hits are not affected, and only the nearest mask counts.
class Mask : public Modifier {
 public:
  static void Describe(Schema<Mask>& s);
  void Modify(DrawState& state) const override;

  bool inverse = false;
  /// Whether the image itself is drawn too.
  bool showShape = false;
};

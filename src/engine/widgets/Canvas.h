#pragma once

#include "engine/render/Visual.h"
#include "engine/widgets/Arranger.h"

/// The root of an interface that lies over the world. It covers the screen, and world positions below it are screen
/// pixels. Canvases with a higher `order` lie in front; one inside another only changes the order of its part.
class Canvas : public SortGroup, public Arranger {
 public:
  static void Describe(Schema<Canvas>& s);
  void OnCreate() override { Arrange(); }
  void Modify(DrawState& state) const override;
  void Arrange() override;

  /// The canvas is scaled so that at least this many of its units fit the screen.
  Vec2 ReferenceResolution() const { return mReference; }
  void SetReferenceResolution(Vec2 reference);
  /// The scale at which a canvas with this reference resolution covers the screen.
  static float ScaleFor(Vec2 reference);

 private:
  Vec2 mReference = kVirtualScreen;
};

/// Lets widgets stand in the world, 100 of their units to a world unit, sorted as one object. It owns its node's scale:
/// to scale the whole, scale a node above or below it.
class WorldCanvas : public SortGroup {
 public:
  void OnCreate() override;
  void Modify(DrawState& state) const override;
};

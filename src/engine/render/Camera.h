#pragma once

#include "engine/render/Visual.h"

/// An orthographic view of the world, centred on its node. Depth only sorts; nothing is too near or too far.
class Camera final : public Component {
 public:
  /// The camera that draws the screen: the one of layer 0 that was created last.
  static inline Ref<Camera> Main;

  static void Describe(Schema<Camera>& s);
  void OnCreate() override;

  /// Half the width and half the height of what it sees, in world units.
  Vec2 HalfExtent() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  /// Draws what it sees now into a transparent picture of its target's size.
  Bitmap Capture() const;

  /// Half the height of the view in world units.
  float orthographicSize = 9.6f;
  Color background = Color::Black();
  /// It sees what lies under a `CameraLayer` of this number; 0 is everything else.
  int layer = 0;
  /// A surface (`Sprites::MakeSurface`) to draw into, every frame, in place of the screen.
  SpritePtr target;

 private:
  Vec2 TargetSize() const { return target ? target->size : kVirtualScreen; }
};

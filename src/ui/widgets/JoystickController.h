#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/widgets/Pointer.h"

DESCRIBED_ENUM(JoystickAxes, Horizontal = 1, Vertical = 2, Both = 3);

/// An on-screen joystick. Its events carry the knob's offset as a fraction of `maxRadius`.
class JoystickController : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  static void Describe(Schema<JoystickController>& s);

  bool IsDraging() const { return fingerId.has_value(); }
  /// A dynamic joystick moves to where the finger lands.
  bool DynamicJoystick() const { return dynamic; }
  void SetDynamicJoystick(bool isDynamic);
  void ConfigJoystick();
  void RestJoystick();
  void ShowTransform(bool isShow);

  void OnCreate() override;
  void OnUpdate() override { OnValueChanged.Invoke(Value()); }
  void OnDisable() override { RestJoystick(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// In every frame.
  Event<Vec2> OnValueChanged;
  Event<Vec2> OnPointDrag;
  Event<Vec2> OnPressed;
  Event<Vec2> OnReleased;

 private:
  Vec2 Value() const;

  float maxRadius = 100;
  JoystickAxes activatedAxis = JoystickAxes::Both;
  bool dynamic = true;
  Ref<Node> handle;
  Ref<Node> backGround;
  Vec3 backGroundOriginLocalPostion;
  Vec2 pointerDownPosition;
  std::optional<int> fingerId;
};

/// An arrow under a joystick that points the way it is pushed.
class DirectionArrow : public Component {
 public:
  void UpdateDirectionArrow(Vec2 position);

  void OnStart() override;
};

/*
 * Tracks one finger from press to release and reports the knob's offset as a fraction of the
 * radius. The handle's local position is the only store of that value, so the events and the
 * per-frame update all read it through `Value`. `DirectionArrow` listens to the joystick above it,
 * turning with each frame's value and hiding on release.
 */
#include "ui/widgets/JoystickController.h"

#include "engine/widgets/Image.h"

void JoystickController::Describe(Schema<JoystickController>& s) {
  s.Field("maxRadius", &JoystickController::maxRadius);
  s.Field("activatedAxis", &JoystickController::activatedAxis);
  s.Field("dynamic", &JoystickController::dynamic);
  s.Field("handle", &JoystickController::handle);
  s.Field("backGround", &JoystickController::backGround);
  s.Field("OnValueChanged", &JoystickController::OnValueChanged);
  s.Field("OnPointDrag", &JoystickController::OnPointDrag);
  s.Field("OnPointerDown", &JoystickController::OnPressed);
  s.Field("OnPointerUp", &JoystickController::OnReleased);
}

void JoystickController::OnCreate() { backGroundOriginLocalPostion = backGround->LocalPosition(); }

void JoystickController::SetDynamicJoystick(bool isDynamic) {
  if (std::exchange(dynamic, isDynamic) != isDynamic) ConfigJoystick();
}

void JoystickController::ConfigJoystick() {
  // On a switch to static, the place where the background stands now becomes its resting place.
  // Presses are then taken by the knob's image instead of the whole area's.
  if (!dynamic) backGroundOriginLocalPostion = backGround->LocalPosition();
  if (auto* area = GetComponent<Image>()) area->hit = dynamic;
  if (auto* knob = handle->GetComponent<Image>()) knob->hit = !dynamic;
}

void JoystickController::RestJoystick() {
  backGround->SetLocalPosition(backGroundOriginLocalPostion);
  handle->SetLocalPosition(Vec3());
  fingerId.reset();
}

void JoystickController::ShowTransform(bool isShow) {
  handle->SetActive(isShow);
  backGround->SetActive(isShow);
}

Vec2 JoystickController::Value() const { return maxRadius > 0 ? Vec2(handle->LocalPosition()) / maxRadius : Vec2(); }

void JoystickController::OnPointerDown(const PointerEvent& event) {
  // While one finger holds the joystick, a second one is ignored.
  if (event.pointerId < PointerEvent::kMouseId || IsDraging()) return;
  fingerId = event.pointerId;
  pointerDownPosition = event.position;
  if (dynamic) backGround->SetPosition(event.position);
  OnPressed.Invoke(Value());
}

void JoystickController::OnDrag(const PointerEvent& event) {
  if (fingerId != event.pointerId) return;
  const Vec2 pull = event.position - pointerDownPosition;
  // With a radius of 100, a pull of (300, 400) is cut to (60, 80), a value of (0.6, 0.8). The axis
  // lock comes after the cut, so a horizontal joystick gives 0.6 here, not 1.
  Vec2 offset = Normalized(pull) * std::min(glm::length(pull), std::max(maxRadius, 0.f));
  if (activatedAxis == JoystickAxes::Vertical) offset.x = 0;
  if (activatedAxis == JoystickAxes::Horizontal) offset.y = 0;
  handle->SetLocalPosition(offset);
  OnPointDrag.Invoke(Value());
}

void JoystickController::OnPointerUp(const PointerEvent& event) {
  if (fingerId != event.pointerId) return;
  // Before the reset, which zeroes the handle: listeners still get the last value.
  OnReleased.Invoke(Value());
  RestJoystick();
}

void DirectionArrow::OnStart() {
  auto* joystick = GetComponentInParent<JoystickController>();
  if (!joystick) {
    throw std::logic_error(
        "The directional arrow is an optional part of the joystick and it relies on the instance of the joystick!");
  }
  joystick->OnReleased.Listen(this, [this](Vec2) { SetActive(false); });
  joystick->OnValueChanged.Listen(this, [this](Vec2 position) { UpdateDirectionArrow(position); });
  SetActive(false);
}

void DirectionArrow::UpdateDirectionArrow(Vec2 position) {
  // Zero has no direction. Values come in every frame, so without this test the arrow would show
  // again right after a release.
  if (position == Vec2()) return;
  SetActive(true);
  // The angle from +x, counted downwards unless the push points up: straight left is -180.
  const float fromRight = std::acos(std::clamp(Normalized(position).x, -1.f, 1.f)) * kRadToDeg;
  GetNode()->SetAngle(position.y > 0 ? fromRight : -fromRight);
}

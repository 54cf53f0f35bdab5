/*
 * Converts between world units and target pixels through one ratio, the target's height over twice
 * orthographicSize, so the height sets the zoom and the width follows the target's shape.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"

void Camera::Describe(Schema<Camera>& s) {
  s.Field("orthographicSize", &Camera::orthographicSize);
  s.Field("background", &Camera::background);
  s.Field("layer", &Camera::layer);
}

void Camera::OnCreate() {
  if (layer == 0) Main = this;
}

Vec2 Camera::HalfExtent() const { return TargetSize() * (orthographicSize / TargetSize().y); }

// A target 1920 pixels high and an orthographicSize of 9.6 give 100 pixels per unit.
Vec2 Camera::WorldToScreen(Vec2 world) const {
  const float pixelsPerUnit = TargetSize().y / (2 * orthographicSize);
  return (world - Vec2(GetNode()->Position())) * pixelsPerUnit + TargetSize() / 2.f;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const float unitsPerPixel = 2 * orthographicSize / TargetSize().y;
  return (screen - TargetSize() / 2.f) * unitsPerPixel + Vec2(GetNode()->Position());
}

Bitmap Camera::Capture() const {
  return Renderer::Instance->Capture(*this, ToInt(TargetSize().x), ToInt(TargetSize().y));
}

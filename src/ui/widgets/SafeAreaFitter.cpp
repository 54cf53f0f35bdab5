#include "ui/widgets/SafeAreaFitter.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "services/platform/PlatformHelper.h"

namespace {

constexpr float kSecondLookDelay = 0.1f;
constexpr float kBottomInset = 20;
constexpr float kTopInset = 100;
const Vec2 kNotchResolution{960, 2040};

}  // namespace

void SafeAreaFitter::Describe(Schema<SafeAreaFitter>& s) { s.Field("mDelayCheck", &SafeAreaFitter::mDelayCheck); }

void SafeAreaFitter::OnStart() {
  if (PlatformHelper::IsNotch()) {
    UpdateNotch();
  } else if (mDelayCheck) {
    StartSchedulerOnce([this] { UpdateNotch(); }, kSecondLookDelay);
  }
}

void SafeAreaFitter::UpdateNotch() {
  if (!PlatformHelper::IsNotch()) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  // The canvas that outlives the scenes carries every dialog and overlay, so a panel there takes the notch's scale on
  // its own: rescaling that canvas would shrink them all, on every screen.
  if (canvas && Scenes::IsKept(canvas->GetNode())) {
    FitAtScale(Canvas::ScaleFor(kNotchResolution));
    return;
  }
  Node* node = GetNode();
  node->SetOffsets(node->OffsetMin() + Vec2(0, kBottomInset), node->OffsetMax() - Vec2(0, kTopInset));
  if (canvas) canvas->SetReferenceResolution(kNotchResolution);
}

// The panel ends up where it would lie on a canvas of the notch's resolution: the insets count in its scaled units, and
// its own rectangle grows by the inverse of the scale, so that its content keeps the room that it was laid out for.
void SafeAreaFitter::FitAtScale(float scale) {
  Node* node = GetNode();
  const Vec2 anchorSpan = node->Size() - (node->OffsetMax() - node->OffsetMin());
  const Vec2 shownMin = node->OffsetMin() + Vec2(0, kBottomInset * scale);
  const Vec2 shownSize = node->Size() - Vec2(0, (kBottomInset + kTopInset) * scale);
  const Vec2 pivotAt = shownMin + shownSize * node->Pivot();
  const Vec2 size = shownSize / scale;
  const Vec2 min = pivotAt - size * node->Pivot();
  node->SetOffsets(min, min + size - anchorSpan);
  node->SetScale(node->Scale() * Vec3(scale, scale, 1));
}

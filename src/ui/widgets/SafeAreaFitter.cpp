#include "ui/widgets/SafeAreaFitter.h"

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
  Node* node = GetNode();
  node->SetOffsets(node->OffsetMin() + Vec2(0, kBottomInset), node->OffsetMax() - Vec2(0, kTopInset));
  if (auto* canvas = GetComponentInParent<Canvas>()) canvas->SetReferenceResolution(kNotchResolution);
}

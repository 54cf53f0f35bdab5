#include "guide/SpeechPlacement.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/widgets/PointerEvents.h"
#include "ui/BaseDialog.h"
#include "ui/DialogManager.h"

namespace {

/// What the speech keeps between itself and what it must not cover.
constexpr float kGap = 12;
/// The heights tried lie this far apart.
constexpr float kStep = 8;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.min, b.min - Vec2(kGap));
  const Vec2 high = glm::min(a.max, b.max + Vec2(kGap));
  return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

/// A centre brought within the range that keeps the box on the screen; the middle of the range when the box is too big.
float Clamped(float value, float low, float high) {
  return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

const BaseDialog* TopDialog() {
  if (!DialogManager::Instance) return nullptr;
  const std::vector<std::string> open = DialogManager::Instance->OpenDialogs();
  return open.empty() ? nullptr : DialogManager::Instance->FindDialog(open.back());
}

}  // namespace

std::vector<Rect> SpeechKeepOut::InView() {
  const BaseDialog* top = TopDialog();
  std::vector<Rect> marks;
  for (const SpeechKeepOut* mark : sShowing) {
    if (top && !mark->GetNode()->IsUnder(top->GetNode())) continue;
    marks.push_back(PointerEvents::ScreenRect(*mark->GetNode()));
  }
  return marks;
}

void SpeechSubjects::Set(const Object& owner, Finder find) {
  sOwner = RefBase(&owner);
  sFind = std::move(find);
}

SpeechSubjects::Seen SpeechSubjects::InView() {
  if (!sOwner.Target() || !sFind || TopDialog()) return {};
  return sFind();
}

Vec2 PlaceSpeech(const Rect& extent, Vec2 preferred, const Rect& screen, std::span<const Rect> targets,
                 std::span<const Rect> landmarks) {
  const float lowest = screen.min.y - extent.min.y;
  const float highest = screen.max.y - extent.max.y;
  const float x = Clamped(preferred.x, screen.min.x - extent.min.x, screen.max.x - extent.max.x);
  const float first = Clamped(preferred.y, lowest, highest);
  if (lowest > highest) return {x, first};

  std::vector<float> heights{first};
  for (float offset = kStep; first - offset >= lowest || first + offset <= highest; offset += kStep) {
    if (first + offset <= highest) heights.push_back(first + offset);
    if (first - offset >= lowest) heights.push_back(first - offset);
  }
  // What it covers of the targets, then of the rest: the first decides, whatever the second.
  const auto cost = [&](float y) {
    const Rect box = Moved(extent, {x, y});
    std::pair<float, float> covered{0, 0};
    for (const Rect& target : targets) covered.first += OverlapArea(box, target);
    for (const Rect& landmark : landmarks) covered.second += OverlapArea(box, landmark);
    return covered;
  };
  constexpr std::pair<float, float> kClear{0, 0};
  float best = first;
  std::pair<float, float> bestCost = cost(first);
  for (const float y : heights) {
    if (bestCost == kClear) break;
    if (const std::pair<float, float> c = cost(y); c < bestCost) {
      best = y;
      bestCost = c;
    }
  }
  return {x, best};
}

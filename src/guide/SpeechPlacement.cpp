#include "guide/SpeechPlacement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/widgets/PointerEvents.h"
#include "ui/BaseDialog.h"
#include "ui/DialogManager.h"

namespace {

/// What the speech keeps between itself and what it must not cover, where there is room for it.
constexpr float kGap = 12;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// The area that `a` covers of `b` grown by `margin` on every side.
float OverlapArea(const Rect& a, const Rect& b, float margin) {
  const Vec2 low = glm::max(a.min, b.min - Vec2(margin));
  const Vec2 high = glm::min(a.max, b.max + Vec2(margin));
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

Vec2 PlaceSpeech(std::span<const Rect> parts, Vec2 preferred, const Rect& screen, std::span<const Rect> targets,
                 std::span<const Rect> landmarks) {
  if (parts.empty()) return preferred;
  Rect extent = parts.front();
  for (const Rect& part : parts) extent = {glm::min(extent.min, part.min), glm::max(extent.max, part.max)};
  const float lowest = screen.min.y - extent.min.y;
  const float highest = screen.max.y - extent.max.y;
  const float x = Clamped(preferred.x, screen.min.x - extent.min.x, screen.max.x - extent.max.x);
  const float first = Clamped(preferred.y, lowest, highest);
  if (lowest > highest) return {x, first};

  // What the box covers changes course only where an edge of one of its parts meets an edge of a rectangle or of the
  // margin around it, so the best heights lie among those and the ends of the screen, however little room they leave.
  std::vector<float> heights{first, lowest, highest};
  for (const std::span<const Rect> rects : {targets, landmarks}) {
    for (const Rect& rect : rects) {
      for (const Rect& part : parts) {
        for (const float margin : {0.f, kGap}) {
          heights.push_back(rect.min.y - margin - part.max.y);
          heights.push_back(rect.max.y + margin - part.min.y);
        }
      }
    }
  }
  std::erase_if(heights, [&](float y) { return y < lowest || y > highest; });
  // The nearest to the preferred height first, and of two as near the higher.
  std::ranges::sort(heights, [&](float a, float b) {
    const float nearA = std::abs(a - first);
    const float nearB = std::abs(b - first);
    return nearA != nearB ? nearA < nearB : a > b;
  });
  // What it covers of the targets, then of the margin around them, then of the rest: each decides, whatever the next.
  const auto cost = [&](float y) {
    std::tuple<float, float, float> covered{0, 0, 0};
    for (const Rect& part : parts) {
      const Rect box = Moved(part, {x, y});
      for (const Rect& target : targets) {
        std::get<0>(covered) += OverlapArea(box, target, 0);
        std::get<1>(covered) += OverlapArea(box, target, kGap);
      }
      for (const Rect& landmark : landmarks) std::get<2>(covered) += OverlapArea(box, landmark, kGap);
    }
    return covered;
  };
  float best = first;
  std::tuple<float, float, float> bestCost = cost(first);
  for (const float y : heights) {
    if (bestCost == std::tuple<float, float, float>{}) break;
    if (const std::tuple<float, float, float> c = cost(y); c < bestCost) {
      best = y;
      bestCost = c;
    }
  }
  return {x, best};
}

Vec2 PlaceSpeech(const Rect& extent, Vec2 preferred, const Rect& screen, std::span<const Rect> targets,
                 std::span<const Rect> landmarks) {
  return PlaceSpeech(std::span(&extent, 1), preferred, screen, targets, landmarks);
}

/*
 * Keeps a column of notices moving: Add lifts the older ones clear of a newcomer, and Rise moves
 * all of them by frame time.
 */
#include "ui/overlays/RisingStack.h"

#include "engine/core/Clock.h"

namespace {

constexpr float kSpeed = 350;
constexpr float kCeiling = 500;

void Raise(Node& notice, float distance) { notice.SetLocalPosition(notice.LocalPosition() + Vec3(0, distance, 0)); }

}  // namespace

void RisingStack::Add(Node& notice) {
  if (!mNotices.empty()) {
    // For a height of 60 and a newest notice 40 above the new one, the older ones move up 20. At
    // 80 above, the result is -20 and they stay.
    const float overlap = notice.Size().y - (mNotices.back()->LocalPosition().y - notice.LocalPosition().y);
    for (Node* older : mNotices) Raise(*older, std::max(overlap, 0.f));
  }
  mNotices.push_back(&notice);
}

void RisingStack::Rise(const Node& noticeTemplate) {
  for (Node* notice : mNotices) {
    Raise(*notice, kSpeed * Clock::DeltaTime());
    if (notice->LocalPosition().y >= noticeTemplate.LocalPosition().y + kCeiling) notice->Destroy();
  }
  // Erasing waits until the loop is over, as it would invalidate the iteration.
  std::erase_if(mNotices, [](const Node* notice) { return notice->IsBeingDestroyed(); });
}

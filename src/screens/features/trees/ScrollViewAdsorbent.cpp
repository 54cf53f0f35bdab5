/*
 * Snaps a dragged stack of pages to a whole page. A drag kills any glide and is clamped to the
 * stack; its release picks a page from the position and the pointer's direction, and arrival there
 * is announced.
 */
#include "screens/features/trees/ScrollViewAdsorbent.h"

#include "data/Constant.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "ui/MessageManager.h"

void ScrollViewAdsorbent::Describe(Schema<ScrollViewAdsorbent>& s) {
  s.Field("mContent", &ScrollViewAdsorbent::mContent);
}

std::optional<int> ScrollViewAdsorbent::TargetPage(float y, float rise, int pages) {
  // A drag that comes this close to the next page goes on to the one beyond it.
  constexpr float kReach = 150;
  const int above = ToInt(y / kPageHeight);
  const int below = above + 1;
  // With 3 pages, 2000 is the last page's rest: `below` becomes 3, so nothing moves.
  if (y <= 0 || below >= pages || rise == 0) return std::nullopt;
  const float pastAbove = y - static_cast<float>(above) * kPageHeight;
  // Released at 1900 while rising, with 5 pages, 900 + 150 passes 1000 and page 3 is chosen, not
  // 2. Falling at 1100, 100 is within reach and page 0 is chosen.
  if (rise > 0) return pastAbove + kReach >= kPageHeight ? std::min(below + 1, pages - 1) : below;
  return pastAbove <= kReach ? std::max(above - 1, 0) : above;
}

void ScrollViewAdsorbent::OnStart() { mChildCount = Count(mContent->Children()); }

void ScrollViewAdsorbent::OnBeginDrag(const PointerEvent& event) {
  Tweens::Kill(mContent);
  mStartPos = event.pressPosition;
}

void ScrollViewAdsorbent::OnDrag(const PointerEvent&) {
  Vec2 position = mContent->AnchoredPosition();
  // The inner `max` keeps the upper bound from going below 0 for an empty stack, which `clamp`
  // does not allow.
  position.y = std::clamp(position.y, 0.f, kPageHeight * static_cast<float>(std::max(mChildCount - 1, 0)));
  mContent->SetAnchoredPosition(position);
}

void ScrollViewAdsorbent::OnEndDrag(const PointerEvent& event) {
  GetComponent<ScrollView>()->StopMovement();
  const auto page = TargetPage(mContent->AnchoredPosition().y, event.position.y - mStartPos.y, mChildCount);
  if (page) SetAdsorbent(*page);
}

void ScrollViewAdsorbent::SetAdsorbent(int page) {
  Tweens::AnchoredMoveY(mContent, kPageHeight * static_cast<float>(page), kSnapTime).OnComplete([page] {
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_SCORLLVIEWA_LIST, page);
  });
}

#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/widgets/Pointer.h"

/// Makes the `ScrollView` on its node come to rest on a whole page, which it then announces on the bus. Pages count
/// from 0 at the top.
class ScrollViewAdsorbent : public Component, public DragHandler {
 public:
  static constexpr float kPageHeight = 1000;
  static constexpr float kSnapTime = 0.5f;
  static void Describe(Schema<ScrollViewAdsorbent>& s);

  /// Where a stack released at `y` goes, after the pointer has risen by `rise`. Nowhere from either end of the stack,
  /// or when the pointer is as high as it began.
  static std::optional<int> TargetPage(float y, float rise, int pages);

  void OnStart() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// Glides to a page and announces it.
  void SetAdsorbent(int page);

  Ref<Node> mContent;
  int mChildCount = 0;
  Vec2 mStartPos;
};

/*
 * Splits one drag between the item and its list. The first event decides, and `_isDragItem` holds
 * that choice until the next drag begins. `Scroll` is optional: without it a sideways drag does
 * nothing.
 */
#include "ui/widgets/IDragableScrollViewItem.h"

#include "engine/widgets/ScrollView.h"

void IDragableScrollViewItem::Describe(Schema<IDragableScrollViewItem>& s) {
  s.Field("DragParent", &IDragableScrollViewItem::DragParent);
  s.Field("OriginParent", &IDragableScrollViewItem::OriginParent);
  s.Optional("Scroll", &IDragableScrollViewItem::Scroll);
}

void IDragableScrollViewItem::OnBeginDrag(const PointerEvent& event) {
  // A tie goes to the list: a delta of (2, -5) pulls the item out, while (3, 3) scrolls.
  _isDragItem = std::abs(event.delta.x) < std::abs(event.delta.y);
  if (_isDragItem) {
    OnItemBeginDrag(event);
  } else if (Scroll) {
    Scroll->OnBeginDrag(event);
  }
}

void IDragableScrollViewItem::OnDrag(const PointerEvent& event) {
  if (_isDragItem) {
    OnItemDrag(event);
  } else if (Scroll) {
    Scroll->OnDrag(event);
  }
}

void IDragableScrollViewItem::OnEndDrag(const PointerEvent& event) {
  if (_isDragItem) {
    OnItemEndDrag(event);
  } else if (Scroll) {
    Scroll->OnEndDrag(event);
  }
}

void IDragableScrollViewItem::OnItemBeginDrag(const PointerEvent& event) {
  GetNode()->SetParent(DragParent, true);
  SetDraggedPosition(event);
}

void IDragableScrollViewItem::OnItemEndDrag(const PointerEvent&) {
  GetNode()->SetParent(OriginParent, true);
  // Puts the item at zero offset in its old parent, wherever it was dropped.
  GetNode()->SetAnchoredPosition({});
}

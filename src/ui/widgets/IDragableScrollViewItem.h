#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Pointer.h"

class ScrollView;

/// An item of a horizontal list that a mostly vertical drag pulls out, while other drags still scroll the list.
class IDragableScrollViewItem : public Component, public DragHandler {
 public:
  static void Describe(Schema<IDragableScrollViewItem>& s);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  virtual void OnItemBeginDrag(const PointerEvent& event);
  virtual void OnItemDrag(const PointerEvent& event) { SetDraggedPosition(event); }
  virtual void OnItemEndDrag(const PointerEvent& event);
  virtual void SetDraggedPosition(const PointerEvent& event) { GetNode()->SetPosition(event.position); }

  /// The layer above the list that holds the item during a drag, and the place it returns to.
  Ref<Node> DragParent;
  Ref<Node> OriginParent;
  Ref<ScrollView> Scroll;

 private:
  bool _isDragItem = false;
};

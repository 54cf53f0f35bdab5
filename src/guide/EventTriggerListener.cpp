/*
 * Reports a tap on its node through onClick and can then pass the same tap on to the next node
 * outside its own subtree.
 */
#include "guide/EventTriggerListener.h"

#include "engine/widgets/PointerEvents.h"
#include "guide/GuideManager.h"

EventTriggerListener* EventTriggerListener::GetListener(Node& go) {
  go.SetActive(true);
  for (EventTriggerListener* listener : go.GetComponents<EventTriggerListener>()) {
    if (listener->IsActiveAndEnabled()) return listener;
  }
  return go.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
  onClick.Invoke();
  if (!enablePass || GuideManager::Instance->IsMaskTouch()) return;
  for (Node* hit : PointerEvents::HitList(event.position)) {
    // Skips the node's own subtree, which could otherwise get the tap again; the first hit beyond
    // it ends the search, handler or not.
    if (hit->IsUnder(GetNode())) continue;
    // What is hit is often only the label or picture of a button.
    const Node* receiver = PointerEvents::FindHandler<PointerClickHandler>(hit);
    if (receiver) PointerEvents::Send(receiver, &PointerClickHandler::OnPointerClick, event);
    return;
  }
}

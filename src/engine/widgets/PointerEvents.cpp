/*
 * Turns the pointer's position, button and wheel into calls on handler components. Follow keeps
 * the running state in mEvent, settles what is hovered before anything else, and then runs press
 * or drag, release and wheel in that order. Hits come from the draw list, and the handler for a
 * hit is sought from that node upwards. A press fixes which nodes will get its up and click, and a
 * drag that begins on another node takes both away.
 */
#include "engine/widgets/PointerEvents.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextInput.h"

namespace {

/// How far, in pixels, a press may wander and still be a tap.
constexpr float kDragThreshold = 16;

// One enabled filter that rejects the point, on the node or on any ancestor, is enough to refuse
// the hit.
bool FiltersAccept(const Node* node, Vec2 screenPoint) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const auto* filter = dynamic_cast<const HitFilter*>(component.get());
      if (filter && component->IsEnabled() && !filter->AcceptsHit(screenPoint)) return false;
    }
  }
  return true;
}

bool IsHit(const DrawList::Item& item, Vec2 screenPoint) {
  const DrawState& state = *item.state;
  if (!state.takesHits || (item.drawable && !item.drawable->hit)) return false;
  // Items in the world can be hit only on the main camera's layer. This also guarantees the camera
  // that the next line uses.
  if (!state.onScreen && (!Camera::Main || state.layer != Camera::Main->layer)) return false;
  const Vec2 point = state.onScreen ? screenPoint : Camera::Main->ScreenToWorld(screenPoint);
  if (state.clip && !state.clip->Contains(point)) return false;
  return item.visual->Covers(point) && FiltersAccept(item.visual->GetNode(), screenPoint);
}

}  // namespace

void PointerEvents::Update(const PointerState& pointer) { Instance->Follow(pointer); }

std::vector<Node*> PointerEvents::HitList(Vec2 screenPoint) {
  std::vector<Node*> hits;
  const std::vector<DrawList::Item>& items = DrawList::Instance->Refresh();
  // Walking backwards puts what is drawn last first. A node with several visuals is listed once,
  // at its topmost one.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    Node* node = item->visual->GetNode();
    if (IsHit(*item, screenPoint) && std::ranges::find(hits, node) == hits.end()) hits.push_back(node);
  }
  return hits;
}

Node* PointerEvents::TopHit(Vec2 screenPoint) {
  const std::vector<Node*> hits = HitList(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

Node* PointerEvents::ClickTarget(Vec2 screenPoint) { return FindHandler<PointerClickHandler>(TopHit(screenPoint)); }

Rect PointerEvents::ScreenRect(const Node& node) {
  const Drawable* drawable = node.GetComponent<Drawable>();
  const Rect local = drawable ? drawable->HitArea() : node.LocalRect();
  const bool isInWorld = Camera::Main && !node.GetComponentInParent<Canvas>();
  std::optional<Rect> box;
  // All four corners are needed for a rotated node. For a unit square turned by 45 degrees, min
  // and max land on (0, 0) and (0, 1.41), a box without width.
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = isInWorld ? Camera::Main->WorldToScreen(node.ToWorld(corner)) : node.ToWorld(corner);
    box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
  }
  return *box;
}

// The list is complete before Send calls the first handler, so handlers may change the node's
// components without disturbing the loop.
std::vector<Ref<Component>> PointerEvents::HandlersOn(const Node* node, bool (*isHandler)(const Component&)) {
  std::vector<Ref<Component>> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    if (component->IsActiveAndEnabled() && isHandler(*component)) handlers.emplace_back(component.get());
  }
  return handlers;
}

void PointerEvents::Follow(const PointerState& pointer) {
  mEvent.delta = pointer.position - mEvent.position;
  mEvent.position = pointer.position;
  mEvent.wheel = pointer.wheel;
  const bool goesDown = pointer.pressed || (pointer.held && !mHeld);
  // A tap that starts and ends within one frame has pressed set and held unset, so both flags are
  // true and Press and Release run in the same call.
  const bool goesUp = !pointer.held && (mHeld || goesDown);
  const bool hasMoved = mEvent.delta != Vec2(0);
  if (!goesDown && !goesUp && !hasMoved && pointer.wheel == 0) return;

  Hover(TopHit(pointer.position));
  if (goesDown) {
    // The old press still has to deliver its up and end of drag before Press overwrites the
    // targets.
    if (mHeld) Release();
    Press();
  } else if (mHeld && hasMoved) {
    Drag();
  }
  if (goesUp) Release();
  if (pointer.wheel != 0) Send(FindHandler<WheelHandler>(mEvent.hovered), &WheelHandler::OnWheel, mEvent);
}

void PointerEvents::Hover(Node* hit) {
  // Two nulls do not prove that nothing changed: hovered may read as null while mEntered still
  // holds nodes that are owed an exit.
  if (hit == mEvent.hovered.Get() && (hit || mEntered.empty())) return;
  mEvent.hovered = hit;
  const std::vector<Ref<Node>> before = std::exchange(mEntered, {});
  for (Node* node = hit; node; node = node->Parent()) mEntered.emplace_back(node);

  // Nodes in both chains get no event. Moving from one child to its sibling sends an exit and an
  // enter to the children, and nothing to their parent.
  const auto sendToOthers = [&](const auto& nodes, const auto& except, auto method) {
    for (const Ref<Node>& node : nodes) {
      if (std::ranges::find(except, node.Get(), &Ref<Node>::Get) == except.end()) Send(node, method, mEvent);
    }
  };
  sendToOthers(before, mEntered, &PointerHoverHandler::OnPointerExit);
  sendToOthers(mEntered, before, &PointerHoverHandler::OnPointerEnter);
}

void PointerEvents::Press() {
  mHeld = true;
  mPastDragThreshold = false;
  mEvent.delta = {};
  mEvent.pressPosition = mEvent.position;
  mEvent.pressed = mEvent.hovered;
  // A press inside the focused field finds that same field and leaves the edit running.
  if (TextInput::Focused && FindHandler<TextInput>(mEvent.pressed) != TextInput::Focused->GetNode()) {
    TextInput::Focused->EndEdit();
  }
  mUpTarget = FindHandler<PointerUpHandler>(mEvent.pressed);
  mClickTarget = FindHandler<PointerClickHandler>(mEvent.pressed);
  Send(FindHandler<PointerDownHandler>(mEvent.pressed), &PointerDownHandler::OnPointerDown, mEvent);
}

void PointerEvents::Drag() {
  if (!mPastDragThreshold) {
    // The distance is a straight line from the press: 12 across and 10 up is about 15.6, still a
    // tap.
    if (glm::distance(mEvent.position, mEvent.pressPosition) < kDragThreshold) return;
    // Set even if no handler is found, so the search runs once per press. Later drags then go to a
    // null target, for which Send does nothing.
    mPastDragThreshold = true;
    mDragTarget = FindDragHandler();
    if (!mDragTarget) return;
    // A button inside a scroll view loses its click here and gets its up at once. A node that
    // handles the drag itself keeps both.
    if (mDragTarget.Get() != mClickTarget.Get()) mClickTarget = nullptr;
    if (mDragTarget.Get() != mUpTarget.Get()) EndPress();
    Send(mDragTarget, &DragHandler::OnBeginDrag, mEvent);
  }
  Send(mDragTarget, &DragHandler::OnDrag, mEvent);
}

// Takes the first handler upwards that wants this movement, or the nearest one if none does.
Node* PointerEvents::FindDragHandler() const {
  Node* nearest = FindHandler<DragHandler>(mEvent.pressed);
  for (Node* node = nearest; node; node = FindHandler<DragHandler>(node->Parent())) {
    if (node->GetComponent<DragHandler>()->WantsDrag(mEvent)) return node;
  }
  return nearest;
}

// Emptying the target first limits each press to one up, though both Drag and Release may call
// this.
void PointerEvents::EndPress() { Send(std::exchange(mUpTarget, nullptr), &PointerUpHandler::OnPointerUp, mEvent); }

void PointerEvents::Release() {
  mHeld = false;
  EndPress();
  const Ref<Node> clicked = std::exchange(mClickTarget, nullptr);
  // The click counts only if the pointer is released over the same click handler that was pressed.
  if (clicked.Get() == FindHandler<PointerClickHandler>(mEvent.hovered)) {
    Send(clicked, &PointerClickHandler::OnPointerClick, mEvent);
  }
  Send(std::exchange(mDragTarget, nullptr), &DragHandler::OnEndDrag, mEvent);
}

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Pointer.h"

/// The pointer in one frame, in pixels of the virtual screen.
struct PointerState {
  Vec2 position;
  bool held = false;
  float wheel = 0;
  /// Whether it went down in this frame. Needed only for a tap that is over before the frame ends.
  bool pressed = false;
};

/// Turns the pointer's state into events for the handlers of Pointer.h.
class PointerEvents {
 public:
  /// Once a frame, before the updates.
  static void Update(const PointerState& pointer);

  /// The nodes under a screen point as things stand now, topmost first.
  static std::vector<Node*> HitList(Vec2 screenPoint);
  static Node* TopHit(Vec2 screenPoint);
  /// The node that a tap at this point would click.
  static Node* ClickTarget(Vec2 screenPoint);
  /// The box around a node on the screen, whether it lies under a screen canvas or in the world.
  static Rect ScreenRect(const Node& node);

  /// Runs the enabled handlers of that very node: `Send(node, &PointerClickHandler::OnPointerClick, event)`.
  template <class Handler>
  static void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Component>& component : HandlersOn(node, Is<Handler>)) {
      if (component) Log::Catch("pointer: ", [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
    }
  }

  /// The nearest node, from this one upwards, with an enabled handler of that kind.
  template <class Handler>
  static Node* FindHandler(Node* node) {
    while (node && HandlersOn(node, Is<Handler>).empty()) node = node->Parent();
    return node;
  }

 private:
  static inline Singleton<PointerEvents> Instance;

  template <class Handler>
  static bool Is(const Component& component) {
    return dynamic_cast<const Handler*>(&component) != nullptr;
  }
  static std::vector<Ref<Component>> HandlersOn(const Node* node, bool (*isHandler)(const Component&));

  void Follow(const PointerState& pointer);
  void Hover(Node* hit);
  void Press();
  void Drag();
  Node* FindDragHandler() const;
  void EndPress();
  void Release();

  PointerEvent mEvent;
  bool mHeld = false;
  bool mPastDragThreshold = false;
  std::vector<Ref<Node>> mEntered;
  Ref<Node> mUpTarget;
  Ref<Node> mClickTarget;
  Ref<Node> mDragTarget;
};

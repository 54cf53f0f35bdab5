#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

/// Owns all nodes and runs the phases of a frame. It exists from its first use to `Shutdown`.
class World {
 public:
  /// The nameless node above all roots.
  static Node& Root();
  /// The node above all templates that were loaded from files.
  static Node& Shelf();
  /// Changes whenever a node or component is added, removed, moved among the others, or switched on or off.
  static uint64_t TreeVersion();

  // The phases, in the order of the frame.
  static void SendFocus(bool hasFocus);
  static void RunStarts();
  static void RunFixedSteps();
  static void RunUpdates();
  static void RunRoutines();
  static void RunAnimations();
  /// Starts what the frame has created so far, so that nothing is drawn unstarted, then runs the late updates.
  static void RunLateUpdates();
  static void RunDestruction();

  /// Raised after the components' turn in each fixed step.
  static Event<>& FixedStepEnded();

  /// Deletes the object at the end of the frame, for one whose code may still be running.
  static void DeleteLater(std::unique_ptr<Object> object);
  /// Sends `OnDestroy` and empties the references now; the memory still lasts until the end of the frame.
  static void DestroyNow(const std::vector<Node*>& nodes);
  /// Destroys everything. Call it before `Singletons::DestroyAll`.
  static void Shutdown();

 private:
  friend class Component;
  friend class Node;
  friend class NodeBuilder;
  struct State;

  static State& Get();
  static void TouchTree();
  static void Enlist(Component& component);
  static void QueueStart(Component& component);
  static void QueueRoutine(std::shared_ptr<RunningRoutine> routine);
  static void QueueDestruction(Node& node, float delay);
  static void QueueDestruction(Component& component);
  static void RunPhase(const std::vector<Component*>& components, void (Component::*callback)());
  static void SendDestroy(Component& component);
  static void SendDestroy(Node& node);
  static void Expire(Node& node);
  static void RemoveNow(Component& component);
  static void FreeDestroyed();
};

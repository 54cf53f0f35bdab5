#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"

/// A piece of behaviour or appearance on a node. An exception in one of its callbacks is logged and the frame goes on.
class Component : public Object {
 public:
  Node* GetNode() const { return mNode; }
  const TypeInfo& Type() const { return *mType; }

  template <class T>
  T* GetComponent() const {
    return mNode->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren() const {
    return mNode->GetComponentInChildren<T>();
  }
  template <class T>
  T* GetComponentInParent() const {
    return mNode->GetComponentInParent<T>();
  }

  /// Switches the whole node on or off.
  void SetActive(bool active) { mNode->SetActive(active); }
  bool IsActive() const { return mNode->IsActive(); }

  /// False as soon as the component is awaiting destruction.
  bool IsEnabled() const { return mEnabled && !mDoomed; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return IsEnabled() && mNode->IsActiveInHierarchy(); }
  /// Disables this component alone at once and removes it from its node at the end of the frame.
  void DestroyComponent();

  /// Runs the routine up to its first wait, and on from frame to frame until it ends or the node goes inactive.
  /// On an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  /// Calls `action` after `seconds` of scaled time, also while the node is inactive, unless the component is gone.
  RoutineHandle Delay(float seconds, Action action);
  /// Delayed calls are not affected.
  void StopAllRoutines();

  /// Runs a described action. Throws when there is none of that name.
  void Call(std::string_view action, std::string_view argument = {});

  /// Inside `Instantiate`, `AddComponent` or the scene load, once all fields are set; on inactive nodes as well.
  virtual void OnCreate() {}
  /// Whenever it becomes active and enabled, and whenever it stops being so (also on the way to destruction).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before its first update, and only while active and enabled.
  virtual void OnStart() {}
  /// The per-frame callbacks, in the order of the frame. Components take turns in the order of their creation.
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnAnimate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  /// References to it, and to all that is destroyed with it, still hold here and are empty afterwards.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class World;

  RoutineHandle Launch(Routine routine, bool isDelayedCall);
  /// Sends `OnEnable` or `OnDisable` if that is due.
  void RefreshActivity();
  void Send(void (Component::*callback)());

  Node* mNode = nullptr;
  const TypeInfo* mType = nullptr;
  std::vector<std::weak_ptr<RunningRoutine>> mRoutines;
  bool mEnabled = true;
  bool mCreated = false;
  /// Between `OnEnable` and `OnDisable`.
  bool mAwake = false;
  bool mStarted = false;
  bool mDoomed = false;
  bool mDestroyed = false;
};

/// Copies the component's node and returns the copy's component of that class.
template <std::derived_from<Component> T>
T* Instantiate(const T* original, Node* parent = nullptr) {
  return Instantiate(original ? original->GetNode() : nullptr, parent)->template GetComponent<T>();
}
template <std::derived_from<Component> T>
T* Instantiate(const Ref<T>& original, Node* parent = nullptr) {
  return Instantiate<T>(original.Get(), parent);
}

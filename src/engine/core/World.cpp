/*
 * Holds the node tree and the per-frame work lists in one lazily made `State`, and runs each phase
 * of a frame over them. Components enlist for the phases that their type overrides, and wait in
 * `starts` for `OnStart` before a phase will call them. Destruction takes two stages: objects are
 * first told, cut off from their references and moved to `remains`, and `FreeDestroyed` releases
 * the memory at the end of `RunDestruction`. Until then the raw pointers in the phase lists stay
 * valid.
 */
#include "engine/core/World.h"

#include <algorithm>

struct World::State {
  struct DelayedDestruction {
    Ref<Node> node;
    double time;
  };

  std::unique_ptr<Node> root{new Node("")};
  std::unique_ptr<Node> shelf{new Node("")};

  // Not owning. The order of enlisting is the order of the calls, and an entry must leave before
  // its component is freed.
  std::vector<Component*> fixedUpdates, updates, animations, lateUpdates;
  std::vector<Ref<Component>> starts;
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  // Begins at the present, so that a world made late has no backlog of fixed steps to catch up on.
  double fixedTime = Clock::Now();
  Event<> fixedStepEnded;

  std::vector<DelayedDestruction> delayedNodes;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  /// Destroyed, but kept until the end of the frame because their code may still be running.
  std::vector<std::unique_ptr<Object>> remains;

  // Null before the first use and again after `Shutdown`.
  static inline std::unique_ptr<State> current;
};

namespace {

// Kept outside `State`, so the count carries on across `Shutdown` and a later world does not
// repeat old versions.
uint64_t treeVersion = 0;

}  // namespace

// Makes the state on demand, which is why `Shutdown` has to check `current` before it calls
// anything that comes through here. Only the root is marked active; the shelf is marked as a
// template instead.
World::State& World::Get() {
  if (!State::current) {
    State::current = std::make_unique<State>();
    State::current->root->mIsTop = true;
    State::current->root->mActiveInHierarchy = true;
    State::current->shelf->mIsTop = true;
    State::current->shelf->mTemplate = true;
  }
  return *State::current;
}

Node& World::Root() { return *Get().root; }
Node& World::Shelf() { return *Get().shelf; }
uint64_t World::TreeVersion() { return treeVersion; }
void World::TouchTree() { ++treeVersion; }
Event<>& World::FixedStepEnded() { return Get().fixedStepEnded; }
void World::DeleteLater(std::unique_ptr<Object> object) { Get().remains.push_back(std::move(object)); }

// A component may join several lists. Nothing looks for duplicates, so enlisting one twice would
// call it twice in each phase.
void World::Enlist(Component& component) {
  const FramePhases& phases = component.Type().phases;
  if (phases.fixedUpdate) Get().fixedUpdates.push_back(&component);
  if (phases.update) Get().updates.push_back(&component);
  if (phases.animate) Get().animations.push_back(&component);
  if (phases.lateUpdate) Get().lateUpdates.push_back(&component);
}

void World::QueueStart(Component& component) { Get().starts.push_back(&component); }
void World::QueueRoutine(std::shared_ptr<RunningRoutine> routine) { Get().routines.push_back(std::move(routine)); }
void World::QueueDestruction(Component& component) { Get().doomedComponents.push_back(&component); }

// A delay of zero or less dooms the node for the next `RunDestruction`; a longer one is stored as
// an absolute time on the clock.
void World::QueueDestruction(Node& node, float delay) {
  if (delay > 0) {
    Get().delayedNodes.push_back({&node, Clock::Now() + delay});
  } else {
    Get().doomedNodes.push_back(&node);
  }
}

void World::SendFocus(bool hasFocus) {
  for (Component* component : Root().GetComponentsInChildren<Component>()) {
    if (component->mAwake) Log::Catch("focus: ", [&] { component->OnFocus(hasFocus); });
  }
}

// Goes by index because `OnStart` may create components, which are then started in this same pass.
// Entries that are empty, not awake or already started are skipped, and the final `clear` drops
// them as well.
void World::RunStarts() {
  auto& starts = Get().starts;
  for (size_t i = 0; i < starts.size(); ++i) {
    Component* component = starts[i];
    if (!component || !component->mAwake || component->mStarted) continue;
    component->mStarted = true;
    component->Send(&Component::OnStart);
  }
  starts.clear();
}

void World::RunPhase(const std::vector<Component*>& components, void (Component::*callback)()) {
  // By index: a callback may create components, which join the list but have not started yet.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->mAwake && components[i]->mStarted) components[i]->Send(callback);
  }
}

void World::RunFixedSteps() {
  State& state = Get();
  for (; state.fixedTime + Clock::kFixedStep <= Clock::Now(); state.fixedTime += Clock::kFixedStep) {
    RunStarts();
    RunPhase(state.fixedUpdates, &Component::OnFixedUpdate);
    state.fixedStepEnded.Invoke();
  }
}

void World::RunUpdates() { RunPhase(Get().updates, &Component::OnUpdate); }
void World::RunAnimations() { RunPhase(Get().animations, &Component::OnAnimate); }

void World::RunRoutines() {
  auto& routines = Get().routines;
  // By index, as a routine may queue another while it runs; the new one gets its first step in
  // this pass.
  for (size_t i = 0; i < routines.size(); ++i) routines[i]->Step();
}

void World::RunLateUpdates() {
  RunStarts();
  RunPhase(Get().lateUpdates, &Component::OnLateUpdate);
}

void World::RunDestruction() {
  State& state = Get();
  for (size_t i = 0; i < state.delayedNodes.size(); ++i) {
    // A copy, since `Destroy` can run while the list grows. An entry leaves the list when its
    // reference is empty, not when its time comes.
    const auto [node, time] = state.delayedNodes[i];
    if (node && time <= Clock::Now()) node->Destroy();
  }
  std::erase_if(state.delayedNodes, [](const auto& delayed) { return !delayed.node; });

  // What is destroyed may destroy more.
  while (!state.doomedNodes.empty() || !state.doomedComponents.empty()) {
    // Taking the whole list leaves an empty one for whatever the callbacks doom, which the outer
    // loop then picks up.
    for (const auto& component : std::exchange(state.doomedComponents, {})) {
      if (component) RemoveNow(*component);
    }
    for (const auto& node : std::exchange(state.doomedNodes, {})) {
      if (node) DestroyNow({node});
    }
  }
  FreeDestroyed();
}

// Works in separate passes so that every `OnDestroy` runs while all the given nodes are still
// attached and can be reached by reference. A node without a parent is expired but not moved to
// `remains`.
void World::DestroyNow(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) {
    node->mDoomed = true;
    node->RefreshActivity();
  }
  for (Node* node : nodes) SendDestroy(*node);
  for (Node* node : nodes) {
    Expire(*node);
    if (node->mParent) Get().remains.push_back(node->Detach());
  }
}

// The flag makes this happen once per component, however many paths lead here, and also tells
// `FreeDestroyed` which pointers to drop. A component that was never created gets no `OnDestroy`,
// but its routines are stopped all the same.
void World::SendDestroy(Component& component) {
  if (std::exchange(component.mDestroyed, true)) return;
  if (component.mCreated) component.Send(&Component::OnDestroy);
  for (const auto& routine : component.mRoutines) RoutineHandle(routine).Stop();
}

void World::SendDestroy(Node& node) {
  for (size_t i = 0; i < node.mComponents.size(); ++i) SendDestroy(*node.mComponents[i]);
  for (size_t i = 0; i < node.mChildren.size(); ++i) SendDestroy(*node.mChildren[i]);
}

void World::Expire(Node& node) {
  node.Expire();
  for (const auto& component : node.mComponents) {
    // Does nothing for those already told; it reaches components that were added while `OnDestroy`
    // was being sent.
    SendDestroy(*component);
    component->Expire();
  }
  for (const auto& child : node.mChildren) Expire(*child);
}

// The component must still be in its node's list. Ownership moves to `remains` before the emptied
// slot is erased, so the object outlives its removal.
void World::RemoveNow(Component& component) {
  SendDestroy(component);
  component.Expire();
  auto& siblings = component.mNode->mComponents;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  Get().remains.push_back(std::move(*place));
  siblings.erase(place);
  TouchTree();
}

void World::FreeDestroyed() {
  State& state = Get();
  // Routines go first: their locals may still look at their owner.
  std::erase_if(state.routines, [](const auto& routine) { return routine->isOver; });
  if (state.remains.empty()) return;
  // Has to come before `remains.clear()`: the test reads `mDestroyed` from the components
  // themselves, and a pointer left behind would dangle in the next frame.
  for (auto* list : {&state.fixedUpdates, &state.updates, &state.animations, &state.lateUpdates}) {
    std::erase_if(*list, [](const Component* component) { return component->mDestroyed; });
  }
  state.remains.clear();
}

// Repeats because an `OnDestroy` may create new nodes under the root. The last `RunDestruction`
// frees what the final round left in `remains`; templates on the shelf go with the state itself.
void World::Shutdown() {
  if (!State::current) return;
  do {
    RunDestruction();
    DestroyNow(Root().Children());
  } while (!Root().Children().empty());
  RunDestruction();
  State::current.reset();
}

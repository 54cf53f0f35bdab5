/*
 * Carries a component through enabling, disabling and destruction, and starts its routines. State
 * changes set a flag and then call `RefreshActivity`, which compares the outcome with `mAwake`, so
 * that `OnEnable` and `OnDisable` take turns. Routines are queued with `World`, while the
 * component keeps weak references for stopping them.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace {

// The parameters are taken by value because the coroutine must own them across the wait.
Routine CallLater(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  World::TouchTree();
  RefreshActivity();
}

void Component::DestroyComponent() {
  // A second call ends here, so the component is queued for destruction once.
  if (std::exchange(mDoomed, true)) return;
  World::QueueDestruction(*this);
  World::TouchTree();
  StopAllRoutines();
  RefreshActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (mNode->IsActiveInHierarchy()) return Launch(std::move(routine), false);
  Log::Warning("a routine cannot start on the inactive node {}", mNode->Path());
  return {};
}

RoutineHandle Component::Delay(float seconds, Action action) {
  return Launch(CallLater(seconds, std::move(action)), true);
}

RoutineHandle Component::Launch(Routine routine, bool isDelayedCall) {
  if (mDestroyed) return {};
  const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), isDelayedCall});
  // Clears out finished routines, or the list would grow with each new one.
  std::erase_if(mRoutines, [](const auto& earlier) { return earlier.expired(); });
  mRoutines.push_back(running);
  World::QueueRoutine(running);
  running->Step();
  return RoutineHandle(running);
}

void Component::StopAllRoutines() {
  for (const auto& weak : mRoutines) {
    // Only marks the routine, since the one that is calling this may itself be in the list.
    if (const auto routine = weak.lock(); routine && !routine->isDelayedCall) routine->isOver = true;
  }
}

void Component::Call(std::string_view action, std::string_view argument) {
  const ActionInfo* found = mType->FindAction(action);
  if (!found) throw std::runtime_error(fmt::format("{} has no action {}", mType->name, action));
  found->call(*this, argument);
}

void Component::RefreshActivity() {
  const bool awake = mCreated && IsActiveAndEnabled();
  if (awake == mAwake) return;
  // Set before the callback, so that an `OnEnable` that disables its own component gets a matching
  // `OnDisable`.
  mAwake = awake;
  if (awake && !mStarted) World::QueueStart(*this);
  Send(awake ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Send(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (const std::exception& error) {
    Log::Error("{} on {}: {}", mType->name, mNode->Path(), error.what());
  }
}

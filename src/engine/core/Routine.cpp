/*
 * Drives coroutines by polling: Step advances the outer routine once a frame, and Advance resumes
 * a body only when its pending wait or child is over. A parent advances its child itself, and a
 * child's exception reaches the parent through await_resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

bool Routine::Advance() {
  promise_type& promise = mHandle.promise();
  if (promise.wait && !promise.wait->IsOver()) return false;
  promise.wait = nullptr;
  // Loops because a resumed body may have awaited a child, which has to start in this same frame;
  // only a wait or the end stops it.
  while (!promise.wait) {
    if (promise.child && !promise.child->Advance()) return false;
    promise.child = nullptr;
    mHandle.resume();
    if (mHandle.done()) return true;
  }
  return false;
}

void Routine::await_resume() const {
  if (mHandle.promise().failure) std::rethrow_exception(mHandle.promise().failure);
}

Wait NextFrame() {
  // Still suspends, because await_ready is false without the second argument; the condition is
  // first asked on the next Advance.
  return Wait([] { return true; });
}

Wait Seconds(float seconds) {
  return Wait([end = Clock::Now() + seconds] { return Clock::Now() >= end; });
}

Wait UnscaledSeconds(float seconds) {
  return Wait([end = Clock::UnscaledNow() + seconds] { return Clock::UnscaledNow() >= end; });
}

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition), true); }

bool RoutineHandle::IsRunning() const {
  const auto routine = mRoutine.lock();
  return routine && !routine->isOver;
}

void RoutineHandle::Stop() {
  // Only sets the flag and leaves the coroutine intact, so a routine can stop itself while
  // running.
  if (const auto routine = mRoutine.lock()) routine->isOver = true;
}

void RunningRoutine::Step() {
  if (isOver || lastFrame == Clock::FrameCount()) return;
  lastFrame = Clock::FrameCount();
  const bool wentWell = Log::Catch("routine: ", [this] {
    if (!routine.Advance()) return;
    isOver = true;
    // The promise merely stored an exception that escaped the body; this throws it where
    // Log::Catch can see it.
    routine.await_resume();
  });
  if (!wentWell) isOver = true;
}

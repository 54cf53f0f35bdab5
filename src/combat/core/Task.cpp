/*
 * Suspends coroutines on a shared state, then resumes them on completion or frees them when their
 * source goes.
 */
#include "combat/core/Task.h"

#include <utility>

#include "engine/core/Log.h"

namespace Vy::Combat {

Task Task::Completed(bool result) { return Task(std::make_shared<State>(State{.result = result})); }

void Task::await_suspend(std::coroutine_handle<> waiter) const {
  if (mState->isAbandoned) {
    waiter.destroy();
  } else {
    mState->waiters.push_back(waiter);
  }
}

void Task::promise_type::unhandled_exception() {
  Log::Catch("task: ", [] { throw; });
  // Waiters get false instead of hanging.
  source.Complete(false);
}

TaskSource::~TaskSource() {
  mState->isAbandoned = true;
  for (const std::coroutine_handle<> waiter : std::exchange(mState->waiters, {})) waiter.destroy();
}

void TaskSource::Complete(bool result) {
  if (mState->result) return;
  mState->result = result;
  // The list is detached first, since a resumed coroutine may destroy this source.
  for (const std::coroutine_handle<> waiter : std::exchange(mState->waiters, {})) waiter.resume();
}

}  // namespace Vy::Combat

#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace Vy::Combat {

/// A result to come, and the return type of a coroutine that awaits such results. Unlike a `Routine`, the coroutine
/// starts at once, needs no owner and is resumed inside the call that completes what it waits for. Take its arguments
/// by value.
class Task {
 public:
  struct promise_type;

  static Task Completed(bool result = true);

  bool IsCompleted() const { return mState->result.has_value(); }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> waiter) const;
  bool await_resume() const { return *mState->result; }

 private:
  friend class TaskSource;

  struct State {
    std::optional<bool> result;
    bool isAbandoned = false;
    std::vector<std::coroutine_handle<>> waiters;
  };

  explicit Task(std::shared_ptr<State> state) : mState(std::move(state)) {}

  std::shared_ptr<State> mState;
};

/// The side of a task that completes it. When it goes without having done so, the waiting coroutines never resume:
/// their frames are freed, and with them those of all that wait for them in turn.
class TaskSource {
 public:
  TaskSource() = default;
  TaskSource(const TaskSource&) = delete;
  TaskSource& operator=(const TaskSource&) = delete;
  ~TaskSource();

  Task GetTask() const { return Task(mState); }
  /// Only the first call counts.
  void Complete(bool result);

 private:
  std::shared_ptr<Task::State> mState = std::make_shared<Task::State>();
};

/// A coroutine completes with true, or with false after a failure, which is logged.
struct Task::promise_type {
  Task get_return_object() { return source.GetTask(); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void return_void() { source.Complete(true); }
  void unhandled_exception();

  TaskSource source;
};

}  // namespace Vy::Combat

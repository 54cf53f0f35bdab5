#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Wait;

/// Work that spans frames, written top to bottom. It does nothing until it is given to `Component::StartRoutine` or
/// awaited by another routine. Take its arguments by value, and do not write one as a lambda that captures.
///
///     Routine Chest::Open() {
///       mLid->Play("open");
///       co_await Seconds(1.4f);
///       ShowRewards();
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Routine* child = nullptr;
    const Wait* wait = nullptr;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (mHandle) mHandle.destroy();
  }

  /// Runs on to the next wait, if the present one is over. Tells whether the routine has ended.
  bool Advance();

  bool await_ready() const { return false; }
  void await_suspend(Handle parent) { parent.promise().child = this; }
  /// Throws what the routine threw.
  void await_resume() const;

 private:
  explicit Routine(Handle handle) : mHandle(handle) {}

  Handle mHandle;
};

/// What a routine can await besides another routine. It is asked once a frame, from the next frame on.
class Wait {
 public:
  explicit Wait(std::function<bool()> isOver, bool mayBeOverAtOnce = false)
      : mIsOver(std::move(isOver)), mMayBeOverAtOnce(mayBeOverAtOnce) {}

  bool IsOver() const { return mIsOver(); }

  bool await_ready() const { return mMayBeOverAtOnce && IsOver(); }
  void await_suspend(Routine::Handle routine) const { routine.promise().wait = this; }
  void await_resume() const {}

 private:
  std::function<bool()> mIsOver;
  bool mMayBeOverAtOnce;
};

Wait NextFrame();
/// Scaled time.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

struct RunningRoutine;

/// A started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : mRoutine(std::move(routine)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> mRoutine;
};

/// A routine as the world keeps it.
struct RunningRoutine {
  /// Advances the routine unless it is over or has already run in this frame.
  void Step();

  Routine routine;
  /// A delayed call goes on while its owner's node is inactive; a routine does not.
  bool isDelayedCall = false;
  bool isOver = false;
  int64_t lastFrame = -1;
};

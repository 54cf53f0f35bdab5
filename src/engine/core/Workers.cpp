#include "engine/core/Workers.h"

#include <SDL_thread.h>

#include <algorithm>

namespace {

/// The software renderer and the rest of the machine want cores too.
constexpr unsigned kMostThreads = 4;

}  // namespace

Workers::Workers() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
  for (unsigned i = 0; i < count; ++i) mThreads.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mMutex);
    mIsEnding = true;
    mQueue.clear();
  }
  mWorkArrived.notify_all();
  for (std::thread& thread : mThreads) thread.join();
}

void Workers::Run(std::function<void()> work) {
  {
    const std::lock_guard lock(mMutex);
    mQueue.push_back(std::move(work));
  }
  mWorkArrived.notify_one();
}

void Workers::Serve() {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(mMutex);
      mWorkArrived.wait(lock, [this] { return mIsEnding || !mQueue.empty(); });
      if (mIsEnding) break;
      work = std::move(mQueue.front());
      mQueue.pop_front();
    }
    work();
  }
  // A decoder that failed here left its message in memory of this thread's own, which ends with it.
  SDL_TLSCleanup();
}

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Singleton.h"

/// A few threads for work that the main thread would otherwise wait for, such as decoding pictures. Their work must
/// leave the world, GL and the log alone, and hand its result back through something made for that, such as a
/// promise. The threads start on first use and end with the run; work that has not begun by then is dropped.
class Workers {
 public:
  static inline Singleton<Workers> Instance;

  Workers();
  Workers(const Workers&) = delete;
  ~Workers();

  void Run(std::function<void()> work);
  int Count() const { return static_cast<int>(mThreads.size()); }

 private:
  void Serve();

  std::mutex mMutex;
  std::condition_variable mWorkArrived;
  std::deque<std::function<void()>> mQueue;
  bool mIsEnding = false;
  std::vector<std::thread> mThreads;
};

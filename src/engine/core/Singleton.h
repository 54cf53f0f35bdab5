#pragma once

#include <functional>
#include <utility>

namespace Singletons {

/// Registers work for the end of the run.
void AtShutdown(std::function<void()> work);
/// Ends every singleton, the youngest first, so that the game can start afresh in the same process.
void DestroyAll();

}  // namespace Singletons

/// The one instance of a plain class, made on first use: `static inline Singleton<Foo> Instance;`.
/// If the class has a public `OnFirstUse()`, it runs once the instance is reachable, so it may use `Instance` itself.
template <class T>
class Singleton {
 public:
  T* operator->() { return Get(); }
  T& operator*() { return *Get(); }

  T* Get() {
    if (!mInstance) Create();
    return mInstance;
  }
  /// Asks without creating.
  bool Exists() const { return mInstance != nullptr; }
  /// Ends the instance; the next use makes a new one.
  void Reset() { delete std::exchange(mInstance, nullptr); }

 private:
  void Create() {
    mInstance = new T();
    Singletons::AtShutdown([this] { Reset(); });
    if constexpr (requires { mInstance->OnFirstUse(); }) mInstance->OnFirstUse();
  }

  T* mInstance = nullptr;
};

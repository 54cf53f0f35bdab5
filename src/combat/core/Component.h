#pragma once

#include <any>

#include "engine/core/Ref.h"

namespace Vy::Combat {

class Entity;

/// What was handed to `Awake` or `Setup` when it is exactly a `T`, and otherwise an empty `T`.
template <class T>
T InitDataAs(const std::any& initData) {
  const T* value = std::any_cast<T>(&initData);
  return value ? *value : T{};
}

/// A part of an entity, not of a node. The root updates it once a pass while it is enabled.
class Component : public Object {
 public:
  Entity* GetEntity() const { return mEntity; }
  bool IsDisposed() const { return mIsDisposed; }

  /// The components that were added before it can be found here.
  virtual void Setup(const std::any& initData) { InitData = initData; }
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}

  bool Enable = true;
  std::any InitData;

 private:
  friend class Entity;

  void Dispose() {
    mIsDisposed = true;
    Expire();
  }

  Entity* mEntity = nullptr;
  bool mIsDisposed = false;
};

}  // namespace Vy::Combat

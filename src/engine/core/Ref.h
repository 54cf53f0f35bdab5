#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

using Action = std::function<void()>;

/// Something that a `Ref` can point at: a node, a component, or any class that wants weak handles to itself.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Wraps a callback so that it does nothing once this object is gone.
  template <class Callback>
  auto Guard(Callback callback);

 protected:
  /// Empties every handle to this object, ahead of its deletion.
  void Expire() { mLife->object = nullptr; }

 private:
  friend class RefBase;

  /// Outlives the object for as long as a handle holds it.
  struct Life {
    Object* object;
    int holders;
  };
  static void Release(Life* life);

  Life* mLife = new Life{this, 1};
};

/// The part of `Ref` that does not depend on the target's type.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) : RefBase(object ? object->mLife : nullptr) {}
  RefBase(const RefBase& other) : RefBase(other.mLife) {}
  RefBase(RefBase&& other) noexcept : mLife(std::exchange(other.mLife, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(mLife, other.mLife);
    return *this;
  }
  ~RefBase() {
    if (mLife) Object::Release(mLife);
  }

  Object* Target() const { return mLife ? mLife->object : nullptr; }

 protected:
  [[noreturn]] static void ThrowEmpty(const std::type_info& type);

 private:
  explicit RefBase(Object::Life* life) : mLife(life) {
    if (mLife) ++mLife->holders;
  }

  Object::Life* mLife = nullptr;
};

/// A weak handle: it reads as null once its target is destroyed. It converts to and from `T*`; following an empty one
/// throws, which the frame loop logs.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
      : RefBase(other) {}

  T* Get() const { return static_cast<T*>(Target()); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return Target() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Target()) ThrowEmpty(typeid(T));
    return Get();
  }
};

template <class Callback>
auto Object::Guard(Callback callback) {
  return [owner = RefBase(this), callback = std::move(callback)](auto&&... arguments) {
    if (owner.Target()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

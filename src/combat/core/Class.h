#pragma once

#include <concepts>
#include <memory>

namespace Vy::Combat {

/// A class derived from `Base` as a value, for data that says what kind of entity or component to make.
template <class Base>
class Class {
 public:
  template <std::derived_from<Base> T>
  static Class Of() {
    return Class([]() -> std::unique_ptr<Base> { return std::make_unique<T>(); });
  }

  std::unique_ptr<Base> Construct() const { return mConstruct(); }

 private:
  explicit Class(std::unique_ptr<Base> (*construct)()) : mConstruct(construct) {}

  std::unique_ptr<Base> (*mConstruct)();
};

}  // namespace Vy::Combat

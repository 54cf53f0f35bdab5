#pragma once

#include <any>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

/// Values of any type under text keys: what a dialog is opened with and what a message carries.
///
///     Params{{"id", "role101"}, {"IsWin", true}, {"callback", Guard([this] { Refresh(); })}, {"Dialog", this}}
///
/// Any text is kept as `std::string`, anything callable without arguments as `Action`, and an object as a weak handle
/// (read it with `GetObject`). Everything else must be read as the very type it was given as.
class Params {
 public:
  struct Entry {
    template <class T>
    Entry(std::string name, T&& given) : key(std::move(name)), value(Box(std::forward<T>(given))) {}

    std::string key;
    std::any value;
  };

  Params() = default;
  Params(std::initializer_list<Entry> entries) : mEntries(entries) {}

  bool empty() const { return mEntries.empty(); }
  auto begin() const { return mEntries.begin(); }
  auto end() const { return mEntries.end(); }
  bool Has(std::string_view key) const { return Lookup(key) != nullptr; }

  template <class T>
  Params& Set(std::string key, T&& value) {
    return Put({std::move(key), std::forward<T>(value)});
  }

  /// Null when the key is absent. A value of another type is logged as an error and counts as absent.
  template <class T>
  const T* Find(std::string_view key) const {
    return std::any_cast<T>(Lookup(key, typeid(T)));
  }
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    const T* found = Find<T>(key);
    return found ? *found : fallback;
  }
  /// Null when the key is absent, the object is gone or it is no `T`.
  template <class T>
  T* GetObject(std::string_view key) const {
    return dynamic_cast<T*>(Get<RefBase>(key).Target());
  }
  /// Runs the callback under `key`, if there is one.
  void Run(std::string_view key) const;

 private:
  template <class T>
  static std::any Box(T&& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else if constexpr (std::is_base_of_v<RefBase, std::decay_t<T>> || std::is_convertible_v<T, const Object*>) {
      return RefBase(value);
    } else if constexpr (std::is_invocable_v<T>) {
      return Action(std::forward<T>(value));
    } else {
      return std::forward<T>(value);
    }
  }

  Params& Put(Entry entry);
  const std::any* Lookup(std::string_view key) const;
  const std::any* Lookup(std::string_view key, const std::type_info& wanted) const;

  std::vector<Entry> mEntries;
};

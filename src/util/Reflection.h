#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Schema.h"

// Reaching the members of described classes by name.

namespace Utils {

/// The described field of that name when its type is exactly `T`; otherwise null.
template <class T, class Record>
const FieldInfo* FindProperty(std::string_view name) {
  const FieldInfo* field = TypeOf<Record>().FindField(name);
  return field && field->type == &TypeOf<T>() ? field : nullptr;
}

template <class T, class Record>
T GetProperty(const Record& record, std::string_view name, T defaultValue = {}) {
  const FieldInfo* field = FindProperty<T, Record>(name);
  return field ? *static_cast<const T*>(field->In(&record)) : defaultValue;
}

/// False when there is no such field or its type is not exactly `T`.
template <class T, class Record>
bool SetProperty(Record& record, std::string_view name, T value) {
  const FieldInfo* field = FindProperty<T, Record>(name);
  if (field) *static_cast<T*>(field->In(&record)) = std::move(value);
  return field != nullptr;
}

}  // namespace Utils

namespace MethodInfoHelper {

/// Calls a method on `obj`, or a free function with `obj` as its first argument, and drops the result.
template <class Method, class Target, class... Arguments>
void Run(Method method, Target&& obj, Arguments&&... param) {
  static_cast<void>(std::invoke(method, std::forward<Target>(obj), std::forward<Arguments>(param)...));
}

}  // namespace MethodInfoHelper

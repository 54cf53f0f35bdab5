#pragma once

#include <nlohmann/json.hpp>

#include "model/save/JsonForm.h"
#include "model/save/StoredValue.h"

/// All the described fields of an object as text, for comparing.
template <class T>
std::string Printed(const T& object) {
  return JsonForm::Write(TypeOf<T>(), &object).dump();
}

/// Gives every field below `value` a content of its own, and every list and map two entries.
inline void FillEverything(const TypeInfo& type, void* value, int& counter) {
  switch (type.kind) {
    case ValueKind::Bool: *static_cast<bool*>(value) ^= true; break;
    case ValueKind::Boxed: *static_cast<std::any*>(value) = ++counter; break;
    case ValueKind::Record:
      for (const FieldInfo& field : type.fields) FillEverything(*field.type, field.In(value), counter);
      break;
    case ValueKind::Shared:
      type.share(value, type.element->make());
      FillEverything(*type.element, type.pointee(value), counter);
      break;
    case ValueKind::List:
    case ValueKind::Map:
      for (int i = 0; i < 2; ++i) {
        const std::shared_ptr<void> key = type.key ? type.key->make() : nullptr;
        if (key) FillEverything(*type.key, key.get(), counter);
        FillEverything(*type.element, type.add(value, key.get()), counter);
      }
      break;
    default: StoredValue::FromText(type, std::to_string(++counter), value);
  }
}

template <class T>
void FillEverything(T& object) {
  int counter = 0;
  FillEverything(TypeOf<T>(), &object, counter);
}

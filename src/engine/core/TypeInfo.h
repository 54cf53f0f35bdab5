#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"

class Component;
class Object;
struct TypeInfo;

enum class ValueKind {
  Bool,
  Int32,
  Int64,
  Float,
  Double,
  String,
  Enum,       ///< Stored as an int.
  Parsed,     ///< Has `ValueTraits`: vectors, colours, pictures and the like.
  Boxed,      ///< std::any
  Record,     ///< A class with a `Describe`, or any component.
  Shared,     ///< std::shared_ptr to a record or a container
  List,       ///< std::vector
  Map,        ///< OrderedMap
  Reference,  ///< Ref<T>; the value is a `RefBase`.
  Event,      ///< Event<...>; the value is an `EventBase`.
};

struct FieldInfo {
  void* In(void* record) const { return static_cast<char*>(record) + offset; }
  const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }

  std::string name;
  const TypeInfo* type = nullptr;
  std::ptrdiff_t offset = 0;
  /// A layout may leave this reference unbound.
  bool optional = false;
};

struct ActionInfo {
  std::string name;
  /// The type that the argument is read as, or null when the action takes none.
  const TypeInfo* argument = nullptr;
  std::function<void(Component&, std::string_view argument)> call;
};

/// Which of the per-frame callbacks a component class overrides.
struct FramePhases {
  bool fixedUpdate = false;
  bool update = false;
  bool animate = false;
  bool lateUpdate = false;
};

/// A type as layouts, data assets and the save see it; `TypeOf<T>()` in Schema.h makes it. Only the members that belong
/// to its kind are set. Every `void*` points at a value of this very type.
struct TypeInfo {
  const FieldInfo* FindField(std::string_view fieldName) const;
  const ActionInfo* FindAction(std::string_view actionName) const;
  /// The `wanted` part of a record, or null when this type is not described as deriving from it.
  void* Upcast(void* record, const TypeInfo& wanted) const;

  ValueKind kind = ValueKind::Record;
  /// The class or enumeration name without namespaces; for a reference, that of its target.
  std::string name;
  /// A fresh value on the heap. Null for components and abstract classes.
  std::shared_ptr<void> (*make)() = nullptr;

  // Bool to Shared, without Record.
  void (*copy)(const void* from, void* to) = nullptr;
  // Bool to Parsed. Throws on text that does not fit.
  void (*parse)(const TypeInfo& type, std::string_view text, void* value) = nullptr;

  // Enum
  std::vector<Enumerator> enumerators;

  // Record. The lists begin with those of the base.
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  const TypeInfo* base = nullptr;
  std::ptrdiff_t baseOffset = 0;
  Component* (*newComponent)() = nullptr;
  FramePhases phases;

  // Shared, List and Map
  const TypeInfo* element = nullptr;

  // Shared
  void* (*pointee)(const void* pointer) = nullptr;
  void (*share)(void* pointer, std::shared_ptr<void> target) = nullptr;

  // List and Map
  size_t (*size)(const void* container) = nullptr;
  void (*clear)(void* container) = nullptr;
  /// Visits the elements in order; `key` is null in a list.
  void (*forEach)(const void* container, const std::function<void(const void* key, const void* value)>&) = nullptr;
  /// Appends a fresh element to a list (`key` is ignored), or finds or adds the entry of a map, and returns its value.
  void* (*add)(void* container, const void* key) = nullptr;

  // Map
  const TypeInfo* key = nullptr;

  // Reference
  bool (*accepts)(Object* target) = nullptr;
};

/// The C++ name of a type without its namespaces.
std::string NameOfType(const std::type_info& type);

/// The closed list of classes that content may build by name.
namespace TypeRegistry {

void Add(const TypeInfo& type, const std::string& name);
const TypeInfo* Find(std::string_view name);

}  // namespace TypeRegistry

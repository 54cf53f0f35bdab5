#pragma once

#include <any>
#include <bit>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Parse.h"
#include "engine/core/TypeInfo.h"

template <class T>
const TypeInfo& TypeOf();

/// The machinery behind `Schema` and `TypeOf`.
namespace Describing {

void ParseScalar(const TypeInfo& type, std::string_view text, void* value);
void AddField(TypeInfo& record, const char* name, const TypeInfo& type, std::ptrdiff_t offset, bool optional);
void AddAction(TypeInfo& record, const char* name, const TypeInfo* argument,
               std::function<void(Component&, std::string_view)> call);
void Inherit(TypeInfo& record, const TypeInfo& base, std::ptrdiff_t offset);

/// In the C++ ABI of every platform we build for, a pointer to a data member is its offset.
template <class Record, class Value>
std::ptrdiff_t OffsetOf(Value Record::*member) {
  return std::bit_cast<std::ptrdiff_t>(member);
}

}  // namespace Describing

/// Collects a class's fields and actions, once, for layouts, data assets and the save alike. A class offers
/// `static void Describe(Schema<Class>& s)`; one that adds nothing to its base needs none.
///
/// Described fields are the state that `Instantiate` copies. They can be bool, int, int64_t, float, double,
/// std::string, an enumeration, anything with `ValueTraits`, std::any, a described record, `Ref`, `Event`, and
/// std::shared_ptr, std::vector and OrderedMap of these.
template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& type) : mType(type) {}

  /// Takes over the fields and actions of the base class. Call it first.
  template <class Parent>
  void Base() {
    const char T::*start = std::bit_cast<char Parent::*>(std::ptrdiff_t{0});
    Describing::Inherit(mType, TypeOf<Parent>(), Describing::OffsetOf(start));
  }

  /// A layout that leaves a `Ref` field unbound fails to load.
  template <class Value, class Owner>
  void Field(const char* name, Value Owner::*member) {
    Describing::AddField(mType, name, TypeOf<Value>(), Describing::OffsetOf<T, Value>(member), false);
  }

  /// A `Ref` field that may stay empty.
  template <class Value, class Owner>
  void Optional(const char* name, Value Owner::*member) {
    Describing::AddField(mType, name, TypeOf<Value>(), Describing::OffsetOf<T, Value>(member), true);
  }

  /// A method of a component that buttons, animation events and tutorial steps can name.
  template <class Owner, class Result>
  void Action(const char* name, Result (Owner::*method)()) {
    Describing::AddAction(mType, name, nullptr,
                          [method](Component& self, std::string_view) { (static_cast<T&>(self).*method)(); });
  }

  /// The same with one argument: a text, number, flag, enumeration or vector.
  template <class Owner, class Result, class Argument>
  void Action(const char* name, Result (Owner::*method)(Argument)) {
    using Given = std::decay_t<Argument>;
    using Value = std::conditional_t<std::is_same_v<Given, std::string_view>, std::string, Given>;
    Describing::AddAction(mType, name, &TypeOf<Value>(), [method](Component& self, std::string_view text) {
      Value argument{};
      TypeOf<Value>().parse(TypeOf<Value>(), text, &argument);
      (static_cast<T&>(self).*method)(argument);
    });
  }

 private:
  TypeInfo& mType;
};

namespace Describing {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

/// The class whose `Describe` a class has, its own or an inherited one.
template <class Described>
Described* DescribedClass(void (*describe)(Schema<Described>&));

template <class T>
constexpr ValueKind KindOf() {
  if (std::is_same_v<T, bool>) return ValueKind::Bool;
  if (std::is_same_v<T, int>) return ValueKind::Int32;
  if (std::is_same_v<T, int64_t>) return ValueKind::Int64;
  if (std::is_same_v<T, float>) return ValueKind::Float;
  if (std::is_same_v<T, double>) return ValueKind::Double;
  if (std::is_same_v<T, std::string>) return ValueKind::String;
  if (requires { ValueTraits<T>::Parse(std::string_view()); }) return ValueKind::Parsed;
  if (std::is_enum_v<T>) return ValueKind::Enum;
  if (std::is_same_v<T, std::any>) return ValueKind::Boxed;
  if (kIs<T, std::shared_ptr>) return ValueKind::Shared;
  if (kIs<T, std::vector>) return ValueKind::List;
  if (kIs<T, OrderedMap>) return ValueKind::Map;
  if (kIs<T, Ref>) return ValueKind::Reference;
  if (kIs<T, Event>) return ValueKind::Event;
  return ValueKind::Record;
}

template <class T>
void FillLeaf(TypeInfo& type) {
  type.copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
  if constexpr (KindOf<T>() == ValueKind::Parsed) {
    type.parse = [](const TypeInfo&, std::string_view text, void* value) {
      *static_cast<T*>(value) = ValueTraits<T>::Parse(text);
    };
  } else if constexpr (KindOf<T>() <= ValueKind::Enum) {
    static_assert(!std::is_enum_v<T> || sizeof(T) == sizeof(int), "a described enumeration is stored as an int");
    type.parse = ParseScalar;
    if constexpr (DescribedEnum<T>) type.enumerators = EnumeratorsOf<T>();
  }
}

template <class T>
void FillShared(TypeInfo& type) {
  using Target = std::remove_const_t<typename T::element_type>;
  FillLeaf<T>(type);
  type.element = &TypeOf<Target>();
  type.pointee = [](const void* pointer) -> void* {
    return const_cast<Target*>(static_cast<const T*>(pointer)->get());
  };
  type.share = [](void* pointer, std::shared_ptr<void> target) {
    *static_cast<T*>(pointer) = std::static_pointer_cast<Target>(std::move(target));
  };
}

template <class T>
void FillContainer(TypeInfo& type) {
  using Visitor = std::function<void(const void*, const void*)>;
  type.size = [](const void* container) { return static_cast<const T*>(container)->size(); };
  type.clear = [](void* container) { static_cast<T*>(container)->clear(); };
  if constexpr (KindOf<T>() == ValueKind::List) {
    type.element = &TypeOf<typename T::value_type>();
    type.add = [](void* list, const void*) -> void* { return &static_cast<T*>(list)->emplace_back(); };
    type.forEach = [](const void* list, const Visitor& visit) {
      for (const auto& value : *static_cast<const T*>(list)) visit(nullptr, &value);
    };
  } else {
    using Key = typename T::key_type;
    type.key = &TypeOf<Key>();
    type.element = &TypeOf<typename T::mapped_type>();
    type.add = [](void* map, const void* key) -> void* {
      return &(*static_cast<T*>(map))[*static_cast<const Key*>(key)];
    };
    type.forEach = [](const void* map, const Visitor& visit) {
      for (const auto& [key, value] : *static_cast<const T*>(map)) visit(&key, &value);
    };
  }
}

template <class Target>
void FillReference(TypeInfo& type, Ref<Target>*) {
  type.name = NameOfType(typeid(Target));
  type.accepts = [](Object* target) { return dynamic_cast<Target*>(target) != nullptr; };
}

/// A callback that is still the one of `Component` is public and has that class in its type.
template <class Method>
concept NotOverridden = std::is_same_v<Method, void (Component::*)()>;

template <class T>
void FillRecord(TypeInfo& type) {
  constexpr bool kDescribed = requires { DescribedClass(&T::Describe); };
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (std::is_default_constructible_v<T>) type.newComponent = []() -> Component* { return new T(); };
    type.phases.fixedUpdate = !requires {
      { &T::OnFixedUpdate } -> NotOverridden;
    };
    type.phases.update = !requires {
      { &T::OnUpdate } -> NotOverridden;
    };
    type.phases.animate = !requires {
      { &T::OnAnimate } -> NotOverridden;
    };
    type.phases.lateUpdate = !requires {
      { &T::OnLateUpdate } -> NotOverridden;
    };
  } else {
    static_assert(kDescribed, "this type needs a public static Describe(Schema<T>&) or a ValueTraits");
  }
  if constexpr (kDescribed) {
    using Described = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
    Schema<T> schema(type);
    if constexpr (std::is_same_v<Described, T>) {
      T::Describe(schema);
    } else {
      schema.template Base<Described>();
    }
  }
}

template <class T>
void Fill(TypeInfo& type) {
  constexpr ValueKind kKind = KindOf<T>();
  type.kind = kKind;
  type.name = NameOfType(typeid(T));
  if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Component, T> &&
                kKind != ValueKind::Reference) {
    type.make = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
  }
  if constexpr (kKind == ValueKind::Record) {
    FillRecord<T>(type);
  } else if constexpr (kKind == ValueKind::Shared) {
    FillShared<T>(type);
  } else if constexpr (kKind == ValueKind::List || kKind == ValueKind::Map) {
    FillContainer<T>(type);
  } else if constexpr (kKind == ValueKind::Reference) {
    FillReference(type, static_cast<T*>(nullptr));
  } else if constexpr (kKind != ValueKind::Event) {
    FillLeaf<T>(type);
  }
}

}  // namespace Describing

template <class T>
const TypeInfo& TypeOf() {
  // Marked before it is filled, because a record may contain pointers to its own type.
  static TypeInfo type;
  static bool begun = false;
  if (!std::exchange(begun, true)) Describing::Fill<T>(type);
  return type;
}

/// Lets content build these classes by name. Each folder has one in its Types.cpp:
///
///     const RegisterTypes<PauseDialog, TalentSlot> kTypes;
template <class... Types>
struct RegisterTypes {
  /// `prefix` goes before each name, for a family whose names would clash with others.
  explicit RegisterTypes(const std::string& prefix = {}) {
    (TypeRegistry::Add(TypeOf<Types>(), prefix + TypeOf<Types>().name), ...);
  }
};

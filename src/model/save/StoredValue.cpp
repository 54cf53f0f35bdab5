/*
 * Holds the rules that the storage forms share: what may lie in a std::any, how a scalar becomes
 * text, which types count as maps and how deep values may nest. One table of boxable types serves
 * Unbox, which searches by the C++ type in the box, and Box, which searches by kind, so both
 * accept the same set. Whatever falls outside the rules throws SerializationError.
 */
#include "model/save/StoredValue.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/core/Schema.h"

namespace StoredValue {
namespace {

/// One of the types that a box may hold.
struct Boxable {
  const TypeInfo* type;
  // Null unless the box holds exactly this type; otherwise a pointer into the box.
  const void* (*peek)(const std::any&);
  std::any (*box)(const void*);
};

template <class T>
Boxable BoxableOf() {
  return {&TypeOf<T>(), [](const std::any& box) -> const void* { return std::any_cast<T>(&box); },
          [](const void* value) { return std::any(*static_cast<const T*>(value)); }};
}

const auto& Boxables() {
  // Static, because FindBoxable hands out pointers to its entries. A type added here becomes
  // storable in both directions.
  static const std::array all{BoxableOf<bool>(),  BoxableOf<int>(),    BoxableOf<int64_t>(),
                              BoxableOf<float>(), BoxableOf<double>(), BoxableOf<std::string>()};
  return all;
}

const Boxable* FindBoxable(ValueKind kind) {
  const auto found = std::ranges::find(Boxables(), kind, [](const Boxable& boxable) { return boxable.type->kind; });
  return found == Boxables().end() ? nullptr : &*found;
}

std::string EnumText(const TypeInfo& type, const void* value) {
  int number = 0;
  // Reads exactly the bytes of an int, so a described enumeration must have int as its underlying
  // type.
  std::memcpy(&number, value, sizeof number);
  const auto member = std::ranges::find(type.enumerators, number, &Enumerator::value);
  // A number without a member is kept as digits: 7 becomes "7".
  return member == type.enumerators.end() ? std::to_string(number) : member->name;
}

}  // namespace

Nesting::Nesting(int& depth) : mDepth(depth) {
  // The check comes before the count: a constructor that throws gets no destructor call, so
  // nothing would take the level back. Depths 0 to 63 pass, and a 65th level throws.
  if (depth >= kMaxDepth) throw SerializationError("the values are nested too deeply");
  ++depth;
}

bool IsSerializableDictionary(const TypeInfo& type) {
  // The instances of the template have no common base, so the described name decides. The bracket
  // keeps out records whose names merely begin alike.
  return type.kind == ValueKind::Record && type.name.starts_with("SerializableDictionary<");
}

const TypeInfo* MapOf(const TypeInfo& type) {
  if (type.kind == ValueKind::Map) return &type;
  // Relies on the map being the first described field and the first member, which lets callers use
  // the dictionary's address as the map's.
  return IsSerializableDictionary(type) ? type.fields.front().type : nullptr;
}

// The answer points into the box and is valid until the box changes or dies.
View Unbox(const std::any& box) {
  if (!box.has_value()) return {};
  for (const Boxable& boxable : Boxables()) {
    if (const void* value = boxable.peek(box)) return {boxable.type, value};
  }
  // The type must match exactly: a box made from a literal holds a const char*, not a std::string,
  // and ends here.
  throw SerializationError(fmt::format("a boxed {} cannot be stored", NameOfType(box.type())));
}

std::any Box(const TypeInfo& type, const void* value) {
  const Boxable* boxable = FindBoxable(type.kind);
  if (!boxable) ThrowNotStorable(type);
  return boxable->box(value);
}

const TypeInfo* BoxableType(ValueKind kind) {
  const Boxable* boxable = FindBoxable(kind);
  return boxable ? boxable->type : nullptr;
}

std::string ToText(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case ValueKind::Bool: return fmt::to_string(*static_cast<const bool*>(value));
    case ValueKind::Int32: return fmt::to_string(*static_cast<const int*>(value));
    case ValueKind::Int64: return fmt::to_string(*static_cast<const int64_t*>(value));
    // Gives the shortest digits that identify the number: 0.1f becomes "0.1".
    case ValueKind::Float: return fmt::to_string(*static_cast<const float*>(value));
    case ValueKind::Double: return fmt::to_string(*static_cast<const double*>(value));
    case ValueKind::String: return *static_cast<const std::string*>(value);
    case ValueKind::Enum: return EnumText(type, value);
    default: ThrowNotStorable(type);
  }
}

void FromText(const TypeInfo& type, std::string_view text, void* value) {
  if (!IsScalar(type)) ThrowNotStorable(type);
  if (type.kind == ValueKind::String) {
    // Not through parse, which reads the escapes of layout files.
    *static_cast<std::string*>(value) = text;
  } else {
    type.parse(type, text, value);
  }
}

void ThrowNotStorable(const TypeInfo& type) { throw SerializationError(fmt::format("a {} cannot be stored", type.name)); }

}  // namespace StoredValue

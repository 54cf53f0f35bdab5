/*
 * Maps described types to the primitive codes, sizes and class names of the stored format. A list
 * or map carries the names of its type arguments, each with its library, so ClassName, Argument
 * and MapArguments call one another until they reach a type without arguments. WithoutLibraries
 * takes those libraries out again.
 */
#include "model/save/NrbfFormat.h"

#include <fmt/format.h>

namespace Nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kCollections = "System.Collections.Generic.";

// Searched in both directions, by PrimitiveOf and KindOf, so a kind or primitive entered twice
// would be found only at its first place.
constexpr std::pair<ValueKind, Primitive> kPrimitives[] = {
    {ValueKind::Bool, Primitive::Boolean}, {ValueKind::Int32, Primitive::Int32},   {ValueKind::Int64, Primitive::Int64},
    {ValueKind::Float, Primitive::Single}, {ValueKind::Double, Primitive::Double},
};

// An int gives "[System.Int32, mscorlib, ...]", with the library that the class belongs to after
// the first comma.
std::string Argument(const TypeInfo& type) {
  return fmt::format("[{}, {}]", ClassName(type), IsGameClass(type) ? kGameLibrary : kSystemLibrary);
}

std::string MapArguments(const TypeInfo& map) {
  return fmt::format("`2[{},{}]", Argument(*map.key), Argument(*map.element));
}

}  // namespace

Primitive PrimitiveOf(ValueKind kind) {
  for (const auto& [knownKind, primitive] : kPrimitives) {
    if (knownKind == kind) return primitive;
  }
  return Primitive::None;
}

// Primitives without a described kind, such as Byte or DateTime, give nullopt, although SizeOf
// knows their size.
std::optional<ValueKind> KindOf(Primitive primitive) {
  for (const auto& [kind, knownPrimitive] : kPrimitives) {
    if (knownPrimitive == primitive) return kind;
  }
  return std::nullopt;
}

size_t SizeOf(Primitive primitive) {
  using enum Primitive;
  switch (primitive) {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: return 8;
    // Char and Decimal end here too, as they have no fixed size in the stream.
    default: throw SerializationError(fmt::format("unknown primitive type {}", static_cast<int>(primitive)));
  }
}

bool IsGameClass(const TypeInfo& type) {
  // A shared pointer goes by the class of what it points to, as it does in ClassName.
  if (type.kind == ValueKind::Shared) return IsGameClass(*type.element);
  return type.kind == ValueKind::Record || type.kind == ValueKind::Enum;
}

std::string ClassName(const TypeInfo& type) {
  // Has to come before the switch, which would name such a dictionary by its kind.
  if (StoredValue::IsSerializableDictionary(type)) {
    return "Serialization.SerializableDictionary" + MapArguments(*StoredValue::MapOf(type));
  }
  switch (type.kind) {
    case ValueKind::Bool: return "System.Boolean";
    case ValueKind::Int32: return "System.Int32";
    case ValueKind::Int64: return "System.Int64";
    case ValueKind::Float: return "System.Single";
    case ValueKind::Double: return "System.Double";
    case ValueKind::String: return "System.String";
    case ValueKind::Boxed: return "System.Object";
    case ValueKind::Enum:
    case ValueKind::Record: return type.name;
    case ValueKind::Shared: return ClassName(*type.element);
    case ValueKind::List: return fmt::format("{}List`1[{}]", kCollections, Argument(*type.element));
    case ValueKind::Map: return fmt::format("{}Dictionary{}", kCollections, MapArguments(type));
    default: StoredValue::ThrowNotStorable(type);
  }
}

std::string PairName(const TypeInfo& map) { return fmt::format("{}KeyValuePair{}", kCollections, MapArguments(map)); }

std::string ComparerName(const TypeInfo& key) {
  // Enumeration keys have a comparer class of their own, EnumEqualityComparer instead of
  // GenericEqualityComparer.
  const char* family = key.kind == ValueKind::Enum ? "Enum" : "Generic";
  return fmt::format("{}{}EqualityComparer`1[{}]", kCollections, family, Argument(key));
}

std::string WithoutLibraries(std::string_view className) {
  std::string plain;
  size_t from = 0;
  while (from < className.size()) {
    // A library runs from a comma with a space to the next ']', so "List`1[[System.Int32,
    // mscorlib, ...]]" becomes "List`1[[System.Int32]]". The comma between the two arguments of a
    // map has no space after it and is therefore kept.
    const size_t library = className.find(", ", from);
    plain += className.substr(from, library - from);
    // When no library is left, both searches give npos: the rest has been copied and the loop
    // ends.
    from = className.find(']', library);
  }
  return plain;
}

}  // namespace Nrbf

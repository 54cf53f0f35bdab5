#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/save/StoredValue.h"

/// The codes of MS-NRBF and the class names under which described types are stored.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class Record : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

/// How a member or an array element is declared.
enum class BinaryType : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

enum class Primitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
inline constexpr std::string_view kGameLibrary = "Inkclaw, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The members through which enumerations, lists and maps are stored.
inline constexpr const char* kEnumValue = "value__";
inline constexpr const char* kListItems = "_items";
inline constexpr const char* kListSize = "_size";
inline constexpr const char* kMapPairs = "KeyValuePairs";
inline constexpr const char* kPairKey = "key";
inline constexpr const char* kPairValue = "value";

/// None for a type that is not a flag or a number.
Primitive PrimitiveOf(ValueKind kind);
std::optional<ValueKind> KindOf(Primitive primitive);
/// In bytes. Throws for a primitive that is unknown or has no fixed size.
size_t SizeOf(Primitive primitive);

/// Whether the type belongs to the game's library rather than to the system's.
bool IsGameClass(const TypeInfo& type);
std::string ClassName(const TypeInfo& type);
/// The class of one entry of a map.
std::string PairName(const TypeInfo& map);
/// The class that compares the keys of a map.
std::string ComparerName(const TypeInfo& key);
/// A class name without the libraries of its type arguments, which differ from writer to writer.
std::string WithoutLibraries(std::string_view className);

}  // namespace Nrbf

#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/TypeInfo.h"

/// A value cannot be written, or stored data does not fit the type that is read.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the binary, JSON and XML forms share about described values.
namespace StoredValue {

/// No stored graph nests deeper; the limit keeps hostile input from exhausting the stack.
inline constexpr int kMaxDepth = 64;

/// Counts one level of nesting for as long as it lives.
class Nesting {
 public:
  explicit Nesting(int& depth);
  Nesting(const Nesting&) = delete;
  ~Nesting() { --mDepth; }

 private:
  int& mDepth;
};

/// A value with its description.
struct View {
  const TypeInfo* type = nullptr;
  const void* value = nullptr;
};

/// A flag, number, text or enumeration.
inline bool IsScalar(const TypeInfo& type) { return type.kind <= ValueKind::Enum; }
bool IsSerializableDictionary(const TypeInfo& type);
/// The map that a map or a serializable dictionary is; null for any other type. Both lie at the same address.
const TypeInfo* MapOf(const TypeInfo& type);

/// The content of a box, without a type when it is empty. Only flags, numbers and texts can be stored in a box.
View Unbox(const std::any& box);
std::any Box(const TypeInfo& type, const void* value);
/// Null when no value of that kind can be boxed.
const TypeInfo* BoxableType(ValueKind kind);

/// A scalar as text and back; an enumeration goes by its member's name.
std::string ToText(const TypeInfo& type, const void* value);
void FromText(const TypeInfo& type, std::string_view text, void* value);

[[noreturn]] void ThrowNotStorable(const TypeInfo& type);

}  // namespace StoredValue

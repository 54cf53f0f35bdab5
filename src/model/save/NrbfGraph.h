#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/save/NrbfFormat.h"

namespace Nrbf {

/// A member or an array element as the stream holds it.
struct Slot {
  enum class Kind : uint8_t { Null, Primitive, Reference };

  Kind kind = Kind::Null;
  Primitive primitive = Primitive::None;
  /// The id of the object referred to, or the number of nulls that this one slot stands for.
  int32_t number = 1;
  /// The bytes of a primitive.
  std::string_view bytes;
};

struct StoredClass {
  struct Member {
    std::string_view name;
    /// Set for a member that is written as bare bytes.
    Primitive primitive = Primitive::None;
  };

  /// Without the libraries of its type arguments.
  std::string name;
  std::vector<Member> members;
};

struct StoredObject {
  enum class Kind : uint8_t { Text, Instance, Array };

  /// The member of an instance; null when its class has none of that name.
  const Slot* Find(std::string_view member) const;

  Kind kind = Kind::Text;
  std::string_view text;
  const StoredClass* storedClass = nullptr;
  std::vector<Slot> slots;
};

/// A parsed stream: plain data that refers into the stream's bytes, with every reference known to resolve.
/// Its size is bounded by that of the stream, whatever lengths and counts the stream claims.
struct Graph {
  /// Throws SerializationError for anything but a whole, well-formed stream.
  static Graph Parse(std::string_view bytes);

  Slot root;
  std::unordered_map<int32_t, StoredObject> objects;
  std::deque<StoredClass> classes;
};

}  // namespace Nrbf

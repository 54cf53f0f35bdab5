/*
 * Builds live values from a parsed graph, led by the TypeInfo of what the caller expects. ReadRoot
 * enters through ReadShared, and ReadValue then picks a method by kind; those for records, lists
 * and maps call it again for their parts. Objects behind shared pointers are remembered in
 * mShared, so that pointers to one object stay pointers to one object. Whatever does not fit ends
 * the whole read with a SerializationError.
 */
#include <fmt/format.h>

#include <cstring>

#include "engine/core/Schema.h"
#include "model/save/Nrbf.h"
#include "model/save/NrbfGraph.h"

namespace Nrbf {
namespace {

/// Texts and lists that the stream shares are copied to each user. The work that this may cause is limited to a
/// multiple of the stream's size, counted in values and text bytes.
constexpr size_t kWorkPerByte = 8;

/// Fills described values from a parsed stream, checking each stored type against the expected one.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : mGraph(Graph::Parse(bytes)), mWorkLeft(bytes.size() * kWorkPerByte) {}

  std::shared_ptr<void> ReadRoot(const TypeInfo& type) { return ReadShared(type, mGraph.root); }

 private:
  [[noreturn]] static void ThrowMismatch(const TypeInfo& type) {
    throw SerializationError(fmt::format("expected {}", WithoutLibraries(ClassName(type))));
  }

  void Spend(size_t work) {
    // Compared before subtracting, as an unsigned budget would wrap around. A stream of 1000 bytes
    // may cost 8000 units.
    if (work > mWorkLeft) throw SerializationError("the stream expands beyond reason");
    mWorkLeft -= work;
  }

  const StoredObject& ObjectOf(const Slot& slot, StoredObject::Kind kind, const TypeInfo& type) const {
    if (slot.kind != Slot::Kind::Reference) ThrowMismatch(type);
    // The lookup cannot fail, because parsing has checked that each reference resolves.
    const StoredObject& object = mGraph.objects.at(slot.number);
    if (object.kind != kind) ThrowMismatch(type);
    return object;
  }

  // Each visit is charged, so an object with many users costs its slots once per use. The expected
  // name is built once per type and then kept.
  const StoredObject& InstanceOf(const Slot& slot, const TypeInfo& type) {
    const StoredObject& object = ObjectOf(slot, StoredObject::Kind::Instance, type);
    std::string& expected = mClassNames[&type];
    if (expected.empty()) expected = WithoutLibraries(ClassName(type));
    if (object.storedClass->name != expected) ThrowMismatch(type);
    Spend(object.slots.size());
    return object;
  }

  static const Slot& MemberOf(const StoredObject& object, const char* name) {
    const Slot* slot = object.Find(name);
    if (!slot) throw SerializationError(fmt::format("the member {} is missing", name));
    return *slot;
  }

  static void ReadPrimitive(const TypeInfo& type, const Slot& slot, void* value) {
    if (slot.kind != Slot::Kind::Primitive || slot.primitive != PrimitiveOf(type.kind)) ThrowMismatch(type);
    // Any nonzero byte counts as true; copying a byte such as 2 straight into a bool would be
    // undefined behaviour.
    if (type.kind == ValueKind::Bool) {
      *static_cast<bool*>(value) = slot.bytes.front() != 0;
    } else {
      std::memcpy(value, slot.bytes.data(), slot.bytes.size());
    }
  }

  std::string ReadText(const Slot& slot) {
    const std::string_view text = ObjectOf(slot, StoredObject::Kind::Text, TypeOf<std::string>()).text;
    Spend(text.size());
    return std::string(text);
  }

  std::any ReadBoxed(const Slot& slot) {
    // Null slots do not get this far, since ReadValue returns on them and leaves the box as it
    // was. What is not a primitive must be a text.
    if (slot.kind != Slot::Kind::Primitive) return ReadText(slot);
    const std::optional<ValueKind> kind = KindOf(slot.primitive);
    if (!kind) throw SerializationError("a boxed value has an unsupported type");
    const TypeInfo& type = *StoredValue::BoxableType(*kind);
    const std::shared_ptr<void> value = type.make();
    ReadPrimitive(type, slot, value.get());
    return StoredValue::Box(type, value.get());
  }

  std::shared_ptr<void> ReadShared(const TypeInfo& type, const Slot& slot) {
    if (slot.kind == Slot::Kind::Null) return nullptr;
    if (!type.make) StoredValue::ThrowNotStorable(type);
    // Called for its checks and its charge. It also proves that the slot is a reference, so that
    // its number is an id and not a count of nulls.
    InstanceOf(slot, type);
    std::shared_ptr<void>& shared = mShared[{slot.number, &type}];
    if (!shared) {
      // Stored before it is filled: an object that leads back to itself then finds this pointer
      // instead of recursing without end. The map's references stay valid while nested reads
      // insert more.
      shared = type.make();
      ReadValue(type, slot, shared.get());
    }
    return shared;
  }

  void ReadRecord(const TypeInfo& type, const StoredObject& object, void* record) {
    for (const FieldInfo& field : type.fields) {
      const Slot* slot = object.Find(field.name);
      // A field that the stream lacks keeps the value it had, and stored members without a field
      // are ignored.
      if (!slot) continue;
      try {
        ReadValue(*field.type, *slot, field.In(record));
      } catch (const SerializationError& error) {
        // Each level adds its name in front, so a fault in field b of a record in field a reads
        // "a: b: ...".
        throw SerializationError(fmt::format("{}: {}", field.name, error.what()));
      }
    }
  }

  void ReadList(const TypeInfo& type, const StoredObject& object, void* list) {
    int size = 0;
    ReadPrimitive(TypeOf<int>(), MemberOf(object, kListSize), &size);
    const StoredObject& items = ObjectOf(MemberOf(object, kListItems), StoredObject::Kind::Array, type);
    Spend(items.slots.size());
    type.clear(list);
    int64_t covered = 0;
    for (const Slot& slot : items.slots) {
      // The array may be longer than the list. With a size of 3, three values and a run of five
      // nulls, reading stops before the run.
      if (covered >= size) break;
      const bool isNull = slot.kind == Slot::Kind::Null;
      // Counted in 64 bits, because a single run may be as long as an int32_t allows. Nulls count
      // towards the size but add no element.
      covered += isNull ? slot.number : 1;
      if (!isNull) ReadValue(*type.element, slot, type.add(list, nullptr));
    }
    if (size < 0 || covered < size) throw SerializationError("a list's size does not fit its items");
  }

  void ReadMap(const TypeInfo& type, const StoredObject& object, void* map) {
    type.clear(map);
    const Slot* pairs = object.Find(kMapPairs);
    // A map without the pairs member is an empty one, which is how the writer stores it.
    if (!pairs) return;
    for (const Slot& slot : ObjectOf(*pairs, StoredObject::Kind::Array, type).slots) {
      const StoredObject& pair = ObjectOf(slot, StoredObject::Kind::Instance, type);
      Spend(pair.slots.size());
      ReadEntry(type, MemberOf(pair, kPairKey), MemberOf(pair, kPairValue), map);
    }
  }

  void ReadEntry(const TypeInfo& type, const Slot& keySlot, const Slot& valueSlot, void* map) {
    // An entry with a null key or value is left out.
    if (keySlot.kind == Slot::Kind::Null || valueSlot.kind == Slot::Kind::Null) return;
    const std::shared_ptr<void> key = type.key->make();
    ReadValue(*type.key, keySlot, key.get());
    const size_t sizeBefore = type.size(map);
    void* value = type.add(map, key.get());
    // Adding a key that is already present does not make the map grow, which gives the duplicate
    // away.
    if (type.size(map) == sizeBefore) throw SerializationError("a map holds a key twice");
    ReadValue(*type.element, valueSlot, value);
  }

  void ReadValue(const TypeInfo& type, const Slot& slot, void* value) {
    const StoredValue::Nesting nesting(mDepth);
    // The order of these tests matters. A null is a mismatch for primitives and enumerations,
    // clears a shared pointer, and leaves the other kinds as they were.
    if (PrimitiveOf(type.kind) != Primitive::None) return ReadPrimitive(type, slot, value);
    if (type.kind == ValueKind::Enum) {
      return ReadPrimitive(TypeOf<int>(), MemberOf(InstanceOf(slot, type), kEnumValue), value);
    }
    if (type.kind == ValueKind::Shared) return type.share(value, ReadShared(*type.element, slot));
    if (slot.kind == Slot::Kind::Null) return;
    // The class name is checked against the type itself, while the entries are read by the map
    // type that MapOf returns.
    if (const TypeInfo* map = StoredValue::MapOf(type)) return ReadMap(*map, InstanceOf(slot, type), value);
    switch (type.kind) {
      case ValueKind::String: *static_cast<std::string*>(value) = ReadText(slot); break;
      case ValueKind::Boxed: *static_cast<std::any*>(value) = ReadBoxed(slot); break;
      case ValueKind::List: ReadList(type, InstanceOf(slot, type), value); break;
      case ValueKind::Record: ReadRecord(type, InstanceOf(slot, type), value); break;
      default: StoredValue::ThrowNotStorable(type);
    }
  }

  const Graph mGraph;
  size_t mWorkLeft;
  int mDepth = 0;
  std::unordered_map<const TypeInfo*, std::string> mClassNames;
  std::map<std::pair<int32_t, const TypeInfo*>, std::shared_ptr<void>> mShared;
};

}  // namespace

std::shared_ptr<void> Read(const TypeInfo& type, std::string_view bytes) { return Reader(bytes).ReadRoot(type); }

}  // namespace Nrbf

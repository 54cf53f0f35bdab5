/*
 * Turns the bytes of a stream into a Graph in one forward pass. Parser holds the unread rest, and
 * its Take methods cut what they read off the front, so the order of calls is the order of the
 * format. TakeObject files objects by id and re-enters itself through TakeSlot for objects written
 * in place. Texts, member names and primitives remain views, so the caller's bytes must outlive
 * the Graph.
 */
#include "model/save/NrbfGraph.h"

#include <fmt/format.h>

#include <cstring>
#include <limits>

namespace Nrbf {
namespace {

// Seven bits from each of five bytes make 35, enough for a 32-bit length.
constexpr int kMaxLengthBytes = 5;

void Require(bool condition, const char* fault) {
  if (!condition) throw SerializationError(fault);
}

Slot ReferenceTo(int32_t id) { return {Slot::Kind::Reference, Primitive::None, id}; }
Slot Nulls(int32_t count) { return {Slot::Kind::Null, Primitive::None, count}; }

class Parser {
 public:
  explicit Parser(std::string_view bytes) : mRest(bytes) {}

  Graph Parse() && {
    TakeHeader();
    // Objects nested in others are consumed by TakeObject, so this loop sees only the outermost
    // ones.
    for (Record record = TakeRecordType(); record != Record::MessageEnd; record = TakeRecordType()) TakeObject(record);
    // A reference may precede its object, so none can be judged before the end of the stream. A
    // null root passes.
    CheckReference(mGraph.root);
    for (const auto& [id, object] : mGraph.objects) {
      for (const Slot& slot : object.slots) CheckReference(slot);
    }
    // Moving a deque leaves its elements in place, which keeps the storedClass pointers valid.
    return std::move(mGraph);
  }

 private:
  // The one place where the stream is shortened, so this check bounds all reading. It must come
  // before remove_prefix, which may not exceed the view's size.
  std::string_view TakeBytes(size_t count) {
    Require(count <= mRest.size(), "the stream ends too early");
    const std::string_view taken = mRest.substr(0, count);
    mRest.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Take() {
    T value;
    // Copied because the position in the stream need not be aligned for T. The bytes are taken in
    // the machine's own order.
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  int32_t TakeCount() {
    const auto count = Take<int32_t>();
    Require(count >= 0, "a count is negative");
    return count;
  }

  // Low bits come first and a set top bit announces another byte: 0xAC 0x02 gives 0x2C + (2 << 7)
  // = 300. A fifth byte that still announces another is an error.
  std::string_view TakeText() {
    size_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const auto part = Take<uint8_t>();
      length |= static_cast<size_t>(part & 0x7f) << (7 * i);
      if (part < 0x80) return TakeBytes(length);
    }
    throw SerializationError("the length of a text is malformed");
  }

  void TakeHeader() {
    Require(Take<Record>() == Record::StreamHeader, "the stream has no header");
    const auto rootId = Take<int32_t>();
    // Id 0 leaves the root a null slot, which is later read as a null pointer.
    if (rootId != 0) mGraph.root = ReferenceTo(rootId);
    Take<int32_t>();  // The id of the remote-call headers.
    Require(Take<int32_t>() == kMajorVersion && Take<int32_t>() == kMinorVersion, "the stream's version is unknown");
  }

  /// Libraries may be announced before any record. Classes are told apart by name alone, so they are passed over.
  Record TakeRecordType() {
    auto record = Take<Record>();
    for (; record == Record::BinaryLibrary; record = Take<Record>()) {
      Take<int32_t>();
      TakeText();
    }
    return record;
  }

  Slot TakePrimitive(Primitive primitive) {
    Slot slot{Slot::Kind::Primitive, primitive};
    if (primitive == Primitive::Decimal) {
      slot.bytes = TakeText();
    } else if (primitive == Primitive::Char) {
      // One UTF-8 sequence, whose first byte tells its length.
      const int length = mRest.empty() ? 1 : std::countl_one(static_cast<uint8_t>(mRest.front()));
      // 0x41 has no leading one bits and is raised to 1; 0xE4 has three and takes three bytes. At
      // the end of the stream the length of 1 makes TakeBytes throw.
      slot.bytes = TakeBytes(std::max(length, 1));
    } else {
      slot.bytes = TakeBytes(SizeOf(primitive));
    }
    return slot;
  }

  Primitive TakePrimitiveType() {
    const auto primitive = Take<Primitive>();
    // TakeSlot takes None to mean that a record follows, so the stream must not supply it as a
    // type.
    Require(primitive != Primitive::None, "a primitive has no type");
    return primitive;
  }

  /// Reads what follows a declaration and tells which primitive it declares, if any.
  Primitive TakeDetails(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "a member's type is unknown");
    if (type == BinaryType::Primitive) return TakePrimitiveType();
    // The element type is read only to get past it: the member itself holds a record, not bare
    // bytes.
    if (type == BinaryType::PrimitiveArray) TakePrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
    if (type == BinaryType::Class) Take<int32_t>();
    return Primitive::None;
  }

  // A declared primitive has no record before it. An object written in place is filed under its id
  // and becomes a reference, so later code need not tell the two apart.
  Slot TakeSlot(Primitive declared) {
    if (declared != Primitive::None) return TakePrimitive(declared);
    switch (const Record record = TakeRecordType()) {
      case Record::MemberReference: return ReferenceTo(Take<int32_t>());
      case Record::MemberPrimitiveTyped: return TakePrimitive(TakePrimitiveType());
      case Record::ObjectNull: return Nulls(1);
      case Record::ObjectNullMultiple256: return Nulls(Take<uint8_t>());
      case Record::ObjectNullMultiple: return Nulls(TakeCount());
      default: return ReferenceTo(TakeObject(record));
    }
  }

  const StoredClass& TakeClass(bool hasLibrary) {
    StoredClass& storedClass = mGraph.classes.emplace_back();
    storedClass.name = WithoutLibraries(TakeText());
    const int32_t count = TakeCount();
    // All names come first, then one type byte for each member, then the details of each, hence
    // separate passes.
    for (int32_t i = 0; i < count; ++i) storedClass.members.push_back({TakeText()});
    const std::string_view types = TakeBytes(count);
    for (int32_t i = 0; i < count; ++i) storedClass.members[i].primitive = TakeDetails(static_cast<BinaryType>(types[i]));
    if (hasLibrary) Take<int32_t>();
    return storedClass;
  }

  const StoredClass& TakeKnownClass() {
    const auto first = mGraph.objects.find(Take<int32_t>());
    // The id is that of an earlier object, not of a class. Texts and arrays have no class, nor has
    // an object that names itself, since its new entry is still blank.
    Require(first != mGraph.objects.end() && first->second.storedClass, "an object names a class not yet described");
    return *first->second.storedClass;
  }

  void TakeMembers(StoredObject& object, const StoredClass& storedClass) {
    object.kind = StoredObject::Kind::Instance;
    // Set before the members are read, so that an object nested in them can already name this
    // one's class.
    object.storedClass = &storedClass;
    for (const StoredClass::Member& member : storedClass.members) {
      const Slot slot = TakeSlot(member.primitive);
      // Find pairs slots with members by index, so each member needs exactly one slot; a run of
      // two would shift the rest.
      Require(slot.kind != Slot::Kind::Null || slot.number == 1, "a run of nulls lies outside an array");
      object.slots.push_back(slot);
    }
  }

  /// Room is never reserved by the claimed length: each slot has cost the stream at least one byte.
  void TakeElements(StoredObject& array, int64_t length, Primitive declared) {
    array.kind = StoredObject::Kind::Array;
    while (length > 0) {
      const Slot slot = TakeSlot(declared);
      // With a length of 5, a value, a run of three nulls and a value leave 4, 1 and 0. The array
      // then has three slots, not five.
      length -= slot.kind == Slot::Kind::Null ? slot.number : 1;
      array.slots.push_back(slot);
    }
    Require(length == 0, "a run of nulls overflows its array");
  }

  void TakeGeneralArray(StoredObject& array) {
    const auto shape = Take<ArrayShape>();
    Require(shape <= ArrayShape::RectangularOffset, "an array's shape is unknown");
    const int32_t rank = TakeCount();
    int64_t length = 1;
    for (int32_t i = 0; i < rank; ++i) {
      length *= TakeCount();
      // Checked after each factor: the product of two 31-bit numbers fits in 64 bits, so it cannot
      // overflow before the test.
      Require(length <= std::numeric_limits<int32_t>::max(), "an array is too long");
    }
    if (shape >= ArrayShape::SingleOffset) TakeBytes(rank * sizeof(int32_t));  // The lower bounds.
    TakeElements(array, length, TakeDetails(Take<BinaryType>()));
  }

  int32_t TakeObject(Record record) {
    const StoredValue::Nesting nesting(mDepth);
    const auto id = Take<int32_t>();
    const auto [entry, isNew] = mGraph.objects.try_emplace(id);
    Require(isNew, "two objects share an id");
    // A reference to a map element survives the rehashing that nested objects may cause; the
    // iterator would not.
    StoredObject& object = entry->second;
    switch (record) {
      case Record::BinaryObjectString: object.text = TakeText(); break;
      case Record::ClassWithId: TakeMembers(object, TakeKnownClass()); break;
      case Record::SystemClassWithMembersAndTypes: TakeMembers(object, TakeClass(false)); break;
      case Record::ClassWithMembersAndTypes: TakeMembers(object, TakeClass(true)); break;
      case Record::BinaryArray: TakeGeneralArray(object); break;
      case Record::ArraySingleObject:
      case Record::ArraySingleString: TakeElements(object, TakeCount(), Primitive::None); break;
      case Record::ArraySinglePrimitive: {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is unspecified.
        const int32_t length = TakeCount();
        TakeElements(object, length, TakePrimitiveType());
        break;
      }
      default: throw SerializationError(fmt::format("unexpected record type {}", static_cast<int>(record)));
    }
    return id;
  }

  void CheckReference(const Slot& slot) const {
    Require(slot.kind != Slot::Kind::Reference || mGraph.objects.contains(slot.number), "a reference leads nowhere");
  }

  std::string_view mRest;
  Graph mGraph;
  int mDepth = 0;
};

}  // namespace

// Call this on instances only, since storedClass is null for texts and arrays. The index of the
// member is also that of its slot.
const Slot* StoredObject::Find(std::string_view member) const {
  const auto& members = storedClass->members;
  const auto found = std::ranges::find(members, member, &StoredClass::Member::name);
  return found == members.end() ? nullptr : &slots[found - members.begin()];
}

Graph Graph::Parse(std::string_view bytes) { return Parser(bytes).Parse(); }

}  // namespace Nrbf

/*
 * Turns a described value into the bytes of a stream. Write puts the header, queues the root and
 * then lets PutObject handle the queue until it is empty, while PutValue either writes a member in
 * place or queues it and writes its id. The members that MembersOf and LayoutOf declare must
 * match, in number, order and type, the values that the Put methods write after PutClass, for
 * nothing in the stream marks where a bare value belongs. The values must stay unchanged and in
 * place until Write returns, since the queue holds plain pointers to them.
 */
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/Schema.h"
#include "model/save/Nrbf.h"
#include "model/save/NrbfFormat.h"

namespace Nrbf {
namespace {

// The root, the library and all later objects draw on one sequence of ids. mLastId starts at the
// library's, so the first id from NextId is 3.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeader = -1;

/// How a member or an array element is declared.
struct Declaration {
  BinaryType type = BinaryType::Object;
  Primitive primitive = Primitive::None;
  // Empty for anything but classes and arrays of them; PutDetails and PutArrayHeader go by this.
  std::string className;
};

struct Member {
  std::string name;
  Declaration declaration;
};

/// What the stream says about a class where it first occurs.
struct ClassLayout {
  std::string name;
  bool isGameClass = false;
  std::vector<Member> members;
};

/// The objects that one described type gives rise to.
enum class Role { Itself, EmptyMap, Items, Pairs, Pair, Comparer };

Declaration Declare(const TypeInfo& type) {
  const Primitive primitive = PrimitiveOf(type.kind);
  if (primitive != Primitive::None) return {BinaryType::Primitive, primitive};
  if (type.kind == ValueKind::String) return {BinaryType::String};
  if (type.kind == ValueKind::Boxed) return {BinaryType::Object};
  return {IsGameClass(type) ? BinaryType::Class : BinaryType::SystemClass, Primitive::None, ClassName(type)};
}

// An array of classes keeps the element's own type and adds brackets to its name, while the other
// kinds have array types of their own.
Declaration DeclareArrayOf(Declaration element) {
  switch (element.type) {
    case BinaryType::Primitive: return {BinaryType::PrimitiveArray, element.primitive};
    case BinaryType::String: return {BinaryType::StringArray};
    case BinaryType::Object: return {BinaryType::ObjectArray};
    default: return {element.type, Primitive::None, element.className + "[]"};
  }
}

Declaration DeclareSystemClass(std::string name) { return {BinaryType::SystemClass, Primitive::None, std::move(name)}; }

// PutMap writes its values in this order. An empty map has no pairs member, which makes it a
// different layout and calls for a role of its own.
std::vector<Member> MapMembers(const TypeInfo& map, bool hasPairs) {
  const Declaration number = Declare(TypeOf<int>());
  std::vector<Member> members{
      {"Version", number}, {"Comparer", DeclareSystemClass(ComparerName(*map.key))}, {"HashSize", number}};
  if (hasPairs) members.push_back({kMapPairs, DeclareSystemClass(PairName(map) + "[]")});
  return members;
}

std::vector<Member> MembersOf(const TypeInfo& type, Role role) {
  if (const TypeInfo* map = StoredValue::MapOf(type)) return MapMembers(*map, role != Role::EmptyMap);
  const Declaration number = Declare(TypeOf<int>());
  if (type.kind == ValueKind::Enum) return {{kEnumValue, number}};
  if (type.kind == ValueKind::List) {
    // PutList follows this order: a reference to the items, the size, the version.
    return {{kListItems, DeclareArrayOf(Declare(*type.element))}, {kListSize, number}, {"_version", number}};
  }
  std::vector<Member> members;
  for (const FieldInfo& field : type.fields) members.push_back({field.name, Declare(*field.type)});
  return members;
}

// The type means different things by role: the key's type for a comparer, the map's for a pair. A
// comparer has no members.
ClassLayout LayoutOf(const TypeInfo& type, Role role) {
  if (role == Role::Comparer) return {ComparerName(type)};
  if (role == Role::Pair) {
    return {PairName(type), false, {{kPairKey, Declare(*type.key)}, {kPairValue, Declare(*type.element)}}};
  }
  return {ClassName(type), IsGameClass(type), MembersOf(type, role)};
}

/// The number of buckets that a reader gives the map: a prime no smaller than its size.
int32_t HashSize(int32_t count) {
  // Tries odd divisors only, so it must be given odd numbers.
  const auto isPrime = [](int32_t odd) {
    for (int32_t divisor = 3; divisor * divisor <= odd; divisor += 2) {
      if (odd % divisor == 0) return false;
    }
    return true;
  };
  // Starts from an odd number of at least 3 and goes up in twos. A count of 8 gives 9, which 3
  // divides, and then 11; a count of 1 gives 3.
  int32_t size = std::max(count | 1, 3);
  while (!isPrime(size)) size += 2;
  return size;
}

/// Writes breadth first: a member refers to an object by id, and the object follows once its turn comes.
/// Texts, enumerations and map entries are written in place.
class Writer {
 public:
  // Callable on a temporary only, because it moves the bytes out and leaves the writer spent.
  std::string Write(const TypeInfo& type, const void* root) && {
    PutHeader();
    // Registered up front, so that a shared pointer leading back to the root refers to id 1
    // instead of writing it again.
    mSharedIds[root] = kRootId;
    mQueue.push_back({kRootId, &type, root, Role::Itself});
    // Objects queued meanwhile go to the back, and the front is removed only once it has been
    // written.
    for (; !mQueue.empty(); mQueue.pop_front()) PutObject(mQueue.front());
    Put(Record::MessageEnd);
    return std::move(mBytes);
  }

 private:
  struct Pending {
    int32_t id;
    const TypeInfo* type;
    // Null for a comparer, which has no value of its own.
    const void* value;
    Role role;
  };
  using ClassKey = std::pair<const TypeInfo*, Role>;

  template <class T>
  void Put(T value) {
    // Keeps out structures and pointers, whose raw bytes would carry padding or addresses.
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    mBytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  /// The length goes first, seven bits to a byte.
  void PutText(std::string_view text) {
    size_t length = text.size();
    // The cast keeps the low byte, whose top bit says that more follow. A length of 200 becomes
    // 0xC8 and then 0x01.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    mBytes += text;
  }

  void PutHeader() {
    Put(Record::StreamHeader);
    for (const int32_t word : {kRootId, kNoHeader, kMajorVersion, kMinorVersion}) Put(word);
    // The library is announced before any class can name it by id.
    Put(Record::BinaryLibrary);
    Put(kLibraryId);
    PutText(kGameLibrary);
  }

  int32_t NextId() { return ++mLastId; }

  // The parser's TakeDetails expects this order: primitive type, class name, library id. A plain
  // string or object needs none of them.
  void PutDetails(const Declaration& declaration) {
    if (declaration.primitive != Primitive::None) Put(declaration.primitive);
    if (!declaration.className.empty()) PutText(declaration.className);
    if (declaration.type == BinaryType::Class) Put(kLibraryId);
  }

  /// A class is spelt out once; later objects of it name the first.
  void PutClass(int32_t id, const TypeInfo& type, Role role) {
    // The role belongs to the key because one type can yield several layouts, such as a map, its
    // pairs and its empty form. The id is kept with its sign, so a later object can name one that
    // was written in place.
    const auto [first, isNew] = mClassIds.try_emplace({&type, role}, id);
    if (!isNew) {
      Put(Record::ClassWithId);
      Put(id);
      Put(first->second);
      return;
    }
    const ClassLayout layout = LayoutOf(type, role);
    Put(layout.isGameClass ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
    Put(id);
    PutText(layout.name);
    Put<int32_t>(Count(layout.members));
    // Names, types and details each need a full pass, as the parser reads them in three blocks.
    // The caller must write the members' values straight after this method.
    for (const Member& member : layout.members) PutText(member.name);
    for (const Member& member : layout.members) Put(member.declaration.type);
    for (const Member& member : layout.members) PutDetails(member.declaration);
    if (layout.isGameClass) Put(kLibraryId);
  }

  // Only queues the object; the caller has to write a reference to the returned id.
  int32_t Enqueue(const TypeInfo& type, const void* value, Role role) {
    mQueue.push_back({NextId(), &type, value, role});
    return mLastId;
  }

  void PutReference(int32_t id) {
    Put(Record::MemberReference);
    Put(id);
  }

  void PutShared(const TypeInfo& type, const void* target) {
    if (!target) return Put(Record::ObjectNull);
    // A new entry starts at 0, which is no object's id. Pointers to the same target thus share one
    // object, and cycles come to an end.
    int32_t& id = mSharedIds[target];
    if (id == 0) id = Enqueue(type, target, Role::Itself);
    PutReference(id);
  }

  void PutBoxed(const std::any& box) {
    const auto [type, value] = StoredValue::Unbox(box);
    if (!type) return Put(Record::ObjectNull);
    // A box is declared as a plain object, so a primitive must bring its type along. A string's
    // own record already says what it is.
    if (type->kind != ValueKind::String) {
      Put(Record::MemberPrimitiveTyped);
      Put(PrimitiveOf(type->kind));
    }
    PutValue(*type, value);
  }

  void PutValue(const TypeInfo& type, const void* value) {
    switch (type.kind) {
      case ValueKind::String:
        Put(Record::BinaryObjectString);
        // No reference to this id is written, but the format wants one for each text, and the
        // parser rejects repeated ids.
        Put(NextId());
        PutText(*static_cast<const std::string*>(value));
        break;
      case ValueKind::Enum:
        // Nothing refers to an object that is written in place, which its negative id shows.
        PutClass(-NextId(), type, Role::Itself);
        mBytes.append(static_cast<const char*>(value), sizeof(int32_t));
        break;
      case ValueKind::Boxed: PutBoxed(*static_cast<const std::any*>(value)); break;
      case ValueKind::Shared: PutShared(*type.element, type.pointee(value)); break;
      // Held by value, so each gets an object of its own without an entry in mSharedIds.
      case ValueKind::Record:
      case ValueKind::List:
      case ValueKind::Map: PutReference(Enqueue(type, value, Role::Itself)); break;
      // Primitives are copied as they lie in memory, so their size there must be that of the
      // stored form.
      default: mBytes.append(static_cast<const char*>(value), SizeOf(PrimitiveOf(type.kind)));
    }
  }

  static int32_t SizeOfContainer(const TypeInfo& type, const void* value) { return static_cast<int32_t>(type.size(value)); }

  /// Every array repeats the class name of its elements, which is costly to spell out each time.
  const Declaration& ElementsOf(const TypeInfo& container) {
    const auto [entry, isNew] = mElements.try_emplace(&container);
    // Only maps have a key type, and their elements are the pairs.
    if (isNew) entry->second = container.key ? DeclareSystemClass(PairName(container)) : Declare(*container.element);
    return entry->second;
  }

  void PutArrayHeader(int32_t id, int32_t length, const Declaration& element) {
    // The short array records have no room for a class name, so elements with one need the general
    // form.
    const bool holdsClasses = !element.className.empty();
    if (holdsClasses) {
      Put(Record::BinaryArray);
      Put(id);
      Put(ArrayShape::Single);
      Put<int32_t>(1);  // The rank.
      Put(length);
      Put(element.type);
    } else {
      const Record ofReferences =
          element.type == BinaryType::String ? Record::ArraySingleString : Record::ArraySingleObject;
      Put(element.type == BinaryType::Primitive ? Record::ArraySinglePrimitive : ofReferences);
      Put(id);
      Put(length);
    }
    // Adds the type byte for primitives, the name for classes and nothing for strings and objects.
    PutDetails(element);
  }

  void PutList(int32_t id, const TypeInfo& list, const void* value) {
    PutClass(id, list, Role::Itself);
    // The same list is queued again under another role, this time for its array of items.
    PutReference(Enqueue(list, value, Role::Items));
    Put(SizeOfContainer(list, value));
    Put<int32_t>(0);  // The version.
  }

  void PutItems(int32_t id, const TypeInfo& list, const void* value) {
    PutArrayHeader(id, SizeOfContainer(list, value), ElementsOf(list));
    list.forEach(value, [&](const void*, const void* element) { PutValue(*list.element, element); });
  }

  void PutMap(int32_t id, const TypeInfo& type, const TypeInfo& map, const void* value) {
    const int32_t count = SizeOfContainer(map, value);
    // The class takes its name from the type and its entries from the map, which need not be the
    // same TypeInfo.
    PutClass(id, type, count > 0 ? Role::Itself : Role::EmptyMap);
    Put<int32_t>(0);  // The version.
    int32_t& comparer = mComparerIds[map.key];
    // Maps with the same key type share one comparer; 0 marks a key type that has none yet.
    if (comparer == 0) comparer = Enqueue(*map.key, nullptr, Role::Comparer);
    PutReference(comparer);
    Put(count > 0 ? HashSize(count) : 0);
    // Must agree with the role chosen above: the layout of an empty map ends at the hash size.
    if (count > 0) PutReference(Enqueue(map, value, Role::Pairs));
  }

  void PutPairs(int32_t id, const TypeInfo& map, const void* value) {
    PutArrayHeader(id, SizeOfContainer(map, value), ElementsOf(map));
    map.forEach(value, [&](const void* key, const void* element) {
      // The first pair spells out its class and later ones name it. The negative id marks it as
      // written in place.
      PutClass(-NextId(), map, Role::Pair);
      PutValue(*map.key, key);
      PutValue(*map.element, element);
    });
  }

  // Taken by value, so it does not depend on the queue, which grows during the call. Roles are
  // tested before kinds, since a list's items carry the list's type and would otherwise be written
  // as the list again.
  void PutObject(Pending object) {
    const TypeInfo& type = *object.type;
    if (object.role == Role::Items) return PutItems(object.id, type, object.value);
    if (object.role == Role::Pairs) return PutPairs(object.id, type, object.value);
    if (object.role == Role::Comparer) return PutClass(object.id, type, Role::Comparer);
    if (type.kind == ValueKind::List) return PutList(object.id, type, object.value);
    if (const TypeInfo* map = StoredValue::MapOf(type)) return PutMap(object.id, type, *map, object.value);
    if (type.kind != ValueKind::Record) StoredValue::ThrowNotStorable(type);
    PutClass(object.id, type, Role::Itself);
    // The same walk over the fields as in MembersOf, which keeps values and declarations in step.
    for (const FieldInfo& field : type.fields) PutValue(*field.type, field.In(object.value));
  }

  std::string mBytes;
  int32_t mLastId = kLibraryId;
  std::deque<Pending> mQueue;
  std::map<ClassKey, int32_t> mClassIds;
  std::unordered_map<const TypeInfo*, Declaration> mElements;
  std::unordered_map<const TypeInfo*, int32_t> mComparerIds;
  std::unordered_map<const void*, int32_t> mSharedIds;
};

}  // namespace

std::string Write(const TypeInfo& type, const void* root) { return Writer().Write(type, root); }

}  // namespace Nrbf

/*
 * Writes described values as an XML tree and fills existing values from one. Writer and Reader are
 * mirror images: both descend along the type description, take element names from ElementName and
 * count levels with Nesting, so a change to one needs its match in the other. The root, map keys,
 * map values and boxed contents lie in an element named after their type, which must be present
 * when read. A record's field lies directly in the element named after the field, and may be
 * missing.
 */
#include "model/save/XmlForm.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "model/save/StoredValue.h"

namespace XmlForm {
namespace {

constexpr const char* kItem = "item";
constexpr const char* kKey = "key";
constexpr const char* kValue = "value";
/// The attribute that marks an empty pointer or box.
constexpr const char* kNil = "nil";

// ReadBoxed tries the names in this order. Names are part of the stored format.
constexpr std::pair<ValueKind, const char*> kElementNames[] = {
    {ValueKind::Bool, "boolean"},  {ValueKind::Int32, "int"},     {ValueKind::Int64, "long"},
    {ValueKind::Float, "float"},   {ValueKind::Double, "double"}, {ValueKind::String, "string"},
    {ValueKind::Boxed, "anyType"}, {ValueKind::List, "list"},
};

const char* ElementName(const TypeInfo& type) {
  // A pointer leaves no trace in the name: a list of pointers to records looks like a list of
  // records.
  if (type.kind == ValueKind::Shared) return ElementName(*type.element);
  // Must come before the fallback: a serializable dictionary is a record too, and its class name
  // contains "<", which no element name may hold.
  if (StoredValue::MapOf(type)) return "dictionary";
  for (const auto& [kind, name] : kElementNames) {
    if (kind == type.kind) return name;
  }
  return type.name.c_str();
}

class Writer {
 public:
  /// Appends an element named after the type.
  void Append(pugi::xml_node parent, const TypeInfo& type, const void* value) {
    Fill(parent.append_child(ElementName(type)), type, value);
  }

 private:
  void FillMap(pugi::xml_node element, const TypeInfo& type, const void* map) {
    // The entry "a" = 3 becomes
    // <item><key><string>a</string></key><value><int>3</int></value></item>.
    type.forEach(map, [&](const void* key, const void* value) {
      pugi::xml_node item = element.append_child(kItem);
      Append(item.append_child(kKey), *type.key, key);
      Append(item.append_child(kValue), *type.element, value);
    });
  }

  void FillBoxed(pugi::xml_node element, const std::any& box) {
    const StoredValue::View content = StoredValue::Unbox(box);
    // The inner element's name is what tells ReadBoxed the type: a boxed 5 is stored as
    // <int>5</int>.
    if (content.type) return Append(element, *content.type, content.value);
    element.append_attribute(kNil) = true;
  }

  void Fill(pugi::xml_node element, const TypeInfo& type, const void* value) {
    // The level lasts until this call returns. Pointers that lead back to their own object end in
    // an exception at the limit instead of endless recursion.
    const StoredValue::Nesting nesting(mDepth);
    // Comes first, since the cases below dereference the value.
    if (!value) {
      element.append_attribute(kNil) = true;
      return;
    }
    if (const TypeInfo* map = StoredValue::MapOf(type)) return FillMap(element, *map, value);
    switch (type.kind) {
      case ValueKind::Boxed: FillBoxed(element, *static_cast<const std::any*>(value)); break;
      // Fills the same element, yet counts as a level. An object held by two pointers is written
      // twice and comes back as two objects.
      case ValueKind::Shared: Fill(element, *type.element, type.pointee(value)); break;
      case ValueKind::List:
        type.forEach(value, [&](const void*, const void* item) { Append(element, *type.element, item); });
        break;
      case ValueKind::Record:
        for (const FieldInfo& field : type.fields) {
          Fill(element.append_child(field.name.c_str()), *field.type, field.In(value));
        }
        break;
      default: element.text() = StoredValue::ToText(type, value).c_str();
    }
  }

  int mDepth = 0;
};

class Reader {
 public:
  /// Reads the child element that is named after the type.
  void ReadChild(pugi::xml_node parent, const TypeInfo& type, void* value) {
    const pugi::xml_node element = parent.child(ElementName(type));
    if (!element) throw SerializationError(fmt::format("expected the element <{}>", ElementName(type)));
    Read(element, type, value);
  }

 private:
  void ReadMap(pugi::xml_node element, const TypeInfo& type, void* map) {
    // Drops entries the map got from its defaults, so the result holds what the file holds.
    type.clear(map);
    for (const pugi::xml_node item : element.children(kItem)) {
      const std::shared_ptr<void> key = type.key->make();
      ReadChild(item.child(kKey), *type.key, key.get());
      // A key that is already there does not make the map grow: if the size was 2 and is still 2
      // after the add, the file names the key twice.
      const size_t sizeBefore = type.size(map);
      void* value = type.add(map, key.get());
      if (type.size(map) == sizeBefore) throw SerializationError("a map holds a key twice");
      // Fills the value in place before the next add, so the pointer need not survive it.
      ReadChild(item.child(kValue), *type.element, value);
    }
  }

  std::any ReadBoxed(pugi::xml_node element) {
    for (const auto& [kind, name] : kElementNames) {
      const TypeInfo* type = StoredValue::BoxableType(kind);
      // Skips "anyType" and "list", which have no boxable type, and names that the element does
      // not contain.
      if (!type || !element.child(name)) continue;
      const std::shared_ptr<void> value = type->make();
      ReadChild(element, *type, value.get());
      return StoredValue::Box(*type, value.get());
    }
    throw SerializationError("a boxed value has an unsupported type");
  }

  void Read(pugi::xml_node element, const TypeInfo& type, void* value) {
    const StoredValue::Nesting nesting(mDepth);
    // A missing or nil element leaves the target as it is. A field that an older file lacks
    // therefore keeps its default.
    if (!element || element.attribute(kNil).as_bool()) return;
    if (const TypeInfo* map = StoredValue::MapOf(type)) return ReadMap(element, *map, value);
    switch (type.kind) {
      case ValueKind::Boxed: *static_cast<std::any*>(value) = ReadBoxed(element); break;
      case ValueKind::Shared:
        if (!type.element->make) StoredValue::ThrowNotStorable(*type.element);
        // The new object is attached first and then filled through the pointer.
        type.share(value, type.element->make());
        Read(element, *type.element, type.pointee(value));
        break;
      case ValueKind::List:
        type.clear(value);
        // Children with another name are passed over without an error.
        for (const pugi::xml_node item : element.children(ElementName(*type.element))) {
          Read(item, *type.element, type.add(value, nullptr));
        }
        break;
      case ValueKind::Record:
        // Fields are found by name, so their order in the file is free and unknown elements are
        // ignored.
        for (const FieldInfo& field : type.fields) Read(element.child(field.name.c_str()), *field.type, field.In(value));
        break;
      default: StoredValue::FromText(type, element.text().get(), value);
    }
  }

  int mDepth = 0;
};

}  // namespace

std::string Write(const TypeInfo& type, const void* value) {
  pugi::xml_document document;
  Writer().Append(document, type, value);
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

void Read(const TypeInfo& type, std::string_view text, void* value) {
  // parse_doctype keeps a DTD in the tree; without it the parser would skip the DTD and the check
  // below would find nothing. parse_ws_pcdata_single keeps a text made of blanks alone, which
  // would otherwise come back empty.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
  if (!parsed) throw SerializationError(parsed.description());
  if (document.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; })) {
    throw SerializationError("a DTD is not allowed");
  }
  Reader().ReadChild(document, type, value);
}

}  // namespace XmlForm

/*
 * Converts between described values and JSON by walking the TypeInfo of a value alongside the JSON
 * tree. Writing and reading each recurse through one central function that chooses by kind, while
 * scalars pass through the text form of StoredValue. One depth counter goes by reference through
 * the whole walk, and each level puts a Nesting object on it.
 */
#include "model/save/JsonForm.h"

#include <nlohmann/json.hpp>

#include "model/save/StoredValue.h"

namespace JsonForm {
namespace {

using Json = nlohmann::ordered_json;

Json WriteNested(const TypeInfo& type, const void* value, int& depth);

Json WriteScalar(const TypeInfo& type, const void* value) {
  std::string text = StoredValue::ToText(type, value);
  if (type.kind == ValueKind::String || type.kind == ValueKind::Enum) return text;
  // By way of the text, so that a float keeps its short spelling. JSON has none for what is not a finite number.
  const Json number = Json::parse(text, nullptr, false);
  // The parse does not throw, so text that is not valid JSON comes back as discarded and is
  // written as null.
  return number.is_discarded() ? Json() : number;
}

Json WriteContainer(const TypeInfo& type, const void* value, int& depth) {
  Json json = type.key ? Json::object() : Json::array();
  type.forEach(value, [&](const void* key, const void* element) {
    // Names in a JSON object are text, so a key of another type goes through its text form; list
    // elements come without a key and are appended.
    Json& place = key ? json[StoredValue::ToText(*type.key, key)] : json.emplace_back();
    place = WriteNested(*type.element, element, depth);
  });
  return json;
}

Json WriteRecord(const TypeInfo& type, const void* value, int& depth) {
  Json json = Json::object();
  for (const FieldInfo& field : type.fields) json[field.name] = WriteNested(*field.type, field.In(value), depth);
  return json;
}

Json WriteNested(const TypeInfo& type, const void* value, int& depth) {
  const StoredValue::Nesting nesting(depth);
  if (!value) return nullptr;
  // Asked before the kind, because MapOf also answers for serializable dictionaries, which the
  // switch would treat by their own kind.
  if (const TypeInfo* map = StoredValue::MapOf(type)) return WriteContainer(*map, value, depth);
  switch (type.kind) {
    case ValueKind::Boxed: {
      const StoredValue::View content = StoredValue::Unbox(*static_cast<const std::any*>(value));
      // The content of a box is written as a scalar, and a box without a type becomes null.
      return content.type ? WriteScalar(*content.type, content.value) : Json();
    }
    case ValueKind::Shared: return WriteNested(*type.element, type.pointee(value), depth);
    case ValueKind::List: return WriteContainer(type, value, depth);
    case ValueKind::Record: return WriteRecord(type, value, depth);
    default: return WriteScalar(type, value);
  }
}

// The JSON does not name the type of a box, so it follows from the value: 0.5 gives a float, 5 an
// int and 3000000000, which does not fit an int, an int64_t. An array or object makes the read as
// a string throw.
std::any ReadBoxed(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_float()) return json.get<float>();
  if (!json.is_number()) return json.get<std::string>();
  const auto number = json.get<int64_t>();
  return std::in_range<int>(number) ? std::any(static_cast<int>(number)) : std::any(number);
}

void ReadNested(const TypeInfo& type, const Json& json, void* value, int& depth);

void ReadMap(const TypeInfo& type, const Json& json, void* map, int& depth) {
  type.clear(map);
  for (const auto& [text, element] : json.get_ref<const Json::object_t&>()) {
    const std::shared_ptr<void> key = type.key->make();
    StoredValue::FromText(*type.key, text, key.get());
    // The key is added first, and the element is then read straight into the place that add
    // returns.
    ReadNested(*type.element, element, type.add(map, key.get()), depth);
  }
}

void ReadNested(const TypeInfo& type, const Json& json, void* value, int& depth) {
  const StoredValue::Nesting nesting(depth);
  // Null leaves the target as it was, so a member keeps the value it had before the read.
  if (json.is_null()) return;
  if (const TypeInfo* map = StoredValue::MapOf(type)) return ReadMap(*map, json, value, depth);
  switch (type.kind) {
    case ValueKind::Boxed: *static_cast<std::any*>(value) = ReadBoxed(json); break;
    case ValueKind::Shared:
      if (!type.element->make) StoredValue::ThrowNotStorable(*type.element);
      // A new object replaces the one held so far: members that the JSON lacks take the values of
      // a fresh object, not those of the old one.
      type.share(value, type.element->make());
      ReadNested(*type.element, json, type.pointee(value), depth);
      break;
    case ValueKind::List:
      type.clear(value);
      for (const Json& element : json.get_ref<const Json::array_t&>()) {
        ReadNested(*type.element, element, type.add(value, nullptr), depth);
      }
      break;
    case ValueKind::Record:
      // Goes by the names in the JSON, so unknown ones are skipped and fields without a member
      // stay untouched.
      for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        if (const FieldInfo* field = type.FindField(name)) ReadNested(*field->type, member, field->In(value), depth);
      }
      break;
    default:
      if (json.is_structured()) throw SerializationError("expected a " + type.name);
      // A string is taken without its quotes, which dump would add; for numbers and flags dump
      // gives the plain text.
      StoredValue::FromText(type, json.is_string() ? json.get<std::string>() : json.dump(), value);
  }
}

}  // namespace

Json Write(const TypeInfo& type, const void* value) {
  int depth = 0;
  return WriteNested(type, value, depth);
}

void Read(const TypeInfo& type, const Json& json, void* value) {
  int depth = 0;
  ReadNested(type, json, value, depth);
}

}  // namespace JsonForm

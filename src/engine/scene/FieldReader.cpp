/*
 * Turns the text and elements of content files into values whose shape is known only through
 * TypeInfo. ReadText and ReadElement switch on the kind of the type and call each other through
 * lists, maps and records until a type parses its own text. Nodes and actions are looked up from
 * the origin outwards through its parents, so the nodes around it must exist before such a value
 * is read. Failures are plain exceptions, to which ReadRecord adds the place of the attribute or
 * child at hand.
 */
#include "engine/scene/FieldReader.h"

#include "engine/core/Component.h"

namespace {

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

const FieldInfo& FieldOf(const TypeInfo& type, const std::string& name) {
  const FieldInfo* field = type.FindField(name);
  if (!field) Fail("{} has no field {}", type.name, name);
  return *field;
}

const TypeInfo& RegisteredRecord(const std::string& name) {
  const TypeInfo* type = TypeRegistry::Find(name);
  if (!type) Fail("no class {} is registered", name);
  return *type;
}

void Share(const TypeInfo& type, const Resources::Asset& asset, void* pointer) {
  auto target = asset.As(*type.element);
  if (!target) Fail("{} is not a {}", asset.type->name, type.element->name);
  type.share(pointer, std::move(target));
}

Component* ComponentWithAction(const Node& node, std::string_view action) {
  // The last first, so that a screen's own class comes before the widgets of the kit.
  for (auto component = node.Components().rbegin(); component != node.Components().rend(); ++component) {
    if ((*component)->Type().FindAction(action)) return component->get();
  }
  return nullptr;
}

// The first name may be the scope itself; each later one lies at any depth below the one before.
// For a/b only the first a that is found is searched for b, and no other a is tried.
Node* FindByNames(Node& scope, const std::vector<std::string_view>& names) {
  Node* node = scope.name == names.front() ? &scope : scope.FindDescendant(names.front());
  for (size_t i = 1; node && i < names.size(); ++i) node = node->FindDescendant(names[i]);
  return node;
}

}  // namespace

Resources::Asset FieldReader::ReadAsset(const Element& root) const {
  Resources::Asset asset;
  AtPlace(root.place, [&] { asset = MakeRecord(RegisteredRecord(root.tag), root); });
  return asset;
}

void FieldReader::ReadText(const TypeInfo& type, std::string_view text, void* value) const {
  switch (type.kind) {
    case ValueKind::List: ReadList(type, text, value); break;
    case ValueKind::Reference: *static_cast<RefBase*>(value) = RefBase(ReadReference(type, text)); break;
    case ValueKind::Event:
      // Each call adds a binding, and bindings that are already there stay.
      for (const auto call : Parse::Split(text, ";"))
        static_cast<EventBase*>(value)->bindings.push_back(ReadBinding(call));
      break;
    case ValueKind::Shared: {
      const Resources::Asset asset = Resources::LoadAsset(text);
      if (!asset.record) Fail("there is no data asset {}", text);
      Share(type, asset, value);
      break;
    }
    default:
      if (!type.parse) Fail("a {} must be written as an element", type.name);
      type.parse(type, text, value);
  }
}

void FieldReader::ReadElement(const TypeInfo& type, const Element& element, void* value) const {
  const std::string text = element.Find("value") ? element.Get("value") : element.text;
  switch (type.kind) {
    case ValueKind::Record: ReadRecord(type, element, value); break;
    case ValueKind::Shared: ReadShared(type, element, value); break;
    // Each element appends one entry and clears nothing, unlike a list written as text, so
    // repeated elements add up.
    case ValueKind::List: ReadElement(*type.element, element, type.add(value, nullptr)); break;
    case ValueKind::Map: {
      // The key is taken out of a copy, as a record would otherwise look for a field named key.
      Element entry = element;
      void* entryValue = AddEntry(type, entry.Take("key"), value);
      ReadElement(*type.element, entry, entryValue);
      break;
    }
    default: ReadText(type, text, value);
  }
}

Object* FieldReader::TargetOn(Node& node, const TypeInfo& reference) {
  if (reference.accepts(&node)) return &node;
  for (const auto& component : node.Components()) {
    if (reference.accepts(component.get())) return component.get();
  }
  return nullptr;
}

Resources::Asset FieldReader::MakeRecord(const TypeInfo& type, const Element& element) const {
  if (!type.make || type.kind != ValueKind::Record) Fail("a {} cannot be made as a record", type.name);
  Resources::Asset asset{&type, type.make()};
  ReadRecord(type, element, asset.record.get());
  return asset;
}

void FieldReader::ReadRecord(const TypeInfo& type, const Element& element, void* record) const {
  for (const Element::Attribute& attribute : element.attributes) {
    AtPlace(attribute.place, [&] {
      const FieldInfo& field = FieldOf(type, attribute.name);
      ReadText(*field.type, attribute.value, field.In(record));
    });
  }
  for (const Element& child : element.children) {
    AtPlace(child.place, [&] {
      const FieldInfo& field = FieldOf(type, child.tag);
      ReadElement(*field.type, child, field.In(record));
    });
  }
}

void FieldReader::ReadShared(const TypeInfo& type, const Element& element, void* pointer) const {
  // Text names a data asset. Without text the element itself describes a new record, of the class
  // given by "is" or else of the declared one, and Share rejects a class that does not fit.
  if (!element.text.empty()) return ReadText(type, element.text, pointer);
  Element record = element;
  const std::string derived = record.Take("is");
  Share(type, MakeRecord(derived.empty() ? *type.element : RegisteredRecord(derived), record), pointer);
}

void FieldReader::ReadList(const TypeInfo& type, std::string_view text, void* list) const {
  const ValueKind kind = type.element->kind;
  // Items that may contain spaces are split at semicolons only: 1 2; 3 4 is two items for such a
  // list, but four for a list of another kind.
  const bool mayHoldSpaces = kind == ValueKind::String || kind == ValueKind::Parsed || kind == ValueKind::List;
  type.clear(list);
  for (const auto piece : Parse::Split(text, mayHoldSpaces ? ";" : "; \t\r\n")) {
    ReadText(*type.element, piece, type.add(list, nullptr));
  }
}

void* FieldReader::AddEntry(const TypeInfo& type, std::string_view keyText, void* map) const {
  const auto key = type.key->make();
  ReadText(*type.key, keyText, key.get());
  return type.add(map, key.get());
}

Object* FieldReader::ReadReference(const TypeInfo& type, std::string_view text) const {
  if (text.empty()) return nullptr;
  Node* node = text.starts_with('#') ? &FindNode(text.substr(1)) : Resources::LoadTemplate(text);
  if (!node) Fail("there is no template {}", text);
  Object* target = TargetOn(*node, type);
  if (!target) Fail("{} has no {}", text, type.name);
  return target;
}

// Takes Action, Action:argument or #path.Action:argument. In #menu/title.Show:1.5 the argument is
// cut off first, so the dot in 1.5 is out of the way when the last dot splits Show from
// menu/title.
Binding FieldReader::ReadBinding(std::string_view text) const {
  Binding binding;
  const size_t colon = text.find(':');
  if (colon != std::string_view::npos) binding.argument = text.substr(colon + 1);
  const std::string_view call = text.substr(0, colon);
  const size_t dot = call.starts_with('#') ? call.rfind('.') : std::string_view::npos;
  // Without a dot, npos + 1 wraps to 0 and the whole call is the action.
  binding.action = call.substr(dot + 1);

  Component* target = nullptr;
  if (dot == std::string_view::npos) {
    for (Node* node = mOrigin; node && !target; node = node->Parent())
      target = ComponentWithAction(*node, binding.action);
  } else {
    Node& node = FindNode(call.substr(1, dot - 1));
    target = ComponentWithAction(node, binding.action);
    if (!target && binding.action == "SetActive") return {&node, binding.action, binding.argument};
  }
  if (!target) Fail("nothing here has the action {}", call);

  const TypeInfo* argument = target->Type().FindAction(binding.action)->argument;
  if (binding.argument && !argument) Fail("{} takes no argument", binding.action);
  // Parses into a value that is thrown away, so that a bad argument fails on loading. The binding
  // keeps the text.
  if (binding.argument) argument->parse(*argument, *binding.argument, argument->make().get());
  binding.target = target;
  return binding;
}

Node& FieldReader::FindNode(std::string_view path) const {
  const auto names = Parse::Split(path, "/");
  // A node near the origin hides one of the same name further up. Without an origin the loop never
  // runs, so a data asset cannot name nodes.
  for (Node* scope = mOrigin; scope && !names.empty(); scope = scope->Parent()) {
    if (Node* found = FindByNames(*scope, names)) return *found;
  }
  Fail("no node is named {}", path);
}

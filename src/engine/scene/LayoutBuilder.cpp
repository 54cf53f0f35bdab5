/*
 * Builds a tree of nodes from an expanded layout in passes over one list: nodes with placement and
 * components, then fields, then ids, then a check for unbound references. Each pass ends for the
 * whole tree before the next begins, since a field may name nodes and actions elsewhere in it, and
 * an id fills a single reference only if that is still empty. Each step takes its attributes out
 * of the element, so that what is left is read as fields. Errors carry the place where the element
 * or attribute was written.
 */
#include "engine/scene/LayoutBuilder.h"

#include <map>

#include "engine/core/NodeBuilder.h"
#include "engine/scene/FieldReader.h"

namespace {

/// An element with its node. The attributes that shape the node have been taken out.
struct Built {
  Node* node;
  Element element;
  std::string ids;
};

struct FieldOnComponent {
  void* Value() const { return field->In(NodeBuilder::RecordOf(*component)); }

  Component* component;
  const FieldInfo* field;
};

// Takes a name or numbers, with y growing upwards. Two numbers are a point: 0.5 1 gives (0.5, 1)
// as both min and max, the same as top. Four are min and max: 0 0 1 0.5 spans the lower half.
Rect ParseAnchors(const std::string& text) {
  static const std::map<std::string, Rect> kNamed = {
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
      {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
      {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
      {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
  };
  if (const auto named = kNamed.find(text); named != kNamed.end()) return named->second;
  const auto numbers = Parse::Floats(text);
  if (numbers.size() != 2 && numbers.size() != 4) throw std::runtime_error("\"" + text + "\" is not an anchor");
  return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

// The margins are left, bottom, right and top. With 10 20, margin(2) wraps to index 0 and
// margin(3) to index 1, so left and right get 10, bottom and top 20. Three numbers are refused, as
// 4 % 3 is 1.
void ApplyInset(Node& node, const std::string& text) {
  const auto numbers = Parse::Floats(text);
  if (numbers.empty() || 4 % numbers.size() != 0) throw std::runtime_error("an inset is one, two or four numbers");
  const auto margin = [&](size_t edge) { return numbers[edge % numbers.size()]; };
  Vec2 min = node.OffsetMin();
  Vec2 max = node.OffsetMax();
  for (const int axis : {0, 1}) {
    // An axis whose anchors coincide is not stretched, and its inset is ignored.
    if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
    min[axis] += margin(axis);
    max[axis] -= margin(axis + 2);
  }
  node.SetOffsets(min, max);
}

// The steps run in this order whatever the order in the file. The inset comes after anchors,
// position and size, because it reads the anchors and moves the offsets that it finds.
void TakePlacement(Node& node, Element& element) {
  const auto with = [&](std::string_view name, const auto& apply) {
    if (element.Find(name)) apply(element.Take(name));
  };
  using Text = const std::string&;
  with("anchor", [&](Text text) { node.SetAnchors(ParseAnchors(text).min, ParseAnchors(text).max); });
  with("pivot", [&](Text text) { node.SetPivot(ParseAnchors(text).Center()); });
  with("z", [&](Text text) { node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), Parse::Float(text))); });
  // Clears whatever position the steps above left, so that a node without "at" sits on its anchor.
  node.SetAnchoredPosition({});
  with("at", [&](Text text) { node.SetAnchoredPosition(ValueTraits<Vec2>::Parse(text)); });
  with("size", [&](Text text) { node.SetSizeDelta(ValueTraits<Vec2>::Parse(text)); });
  with("inset", [&](Text text) { ApplyInset(node, text); });
  with("scale", [&](Text text) {
    const Vec3 scale = ValueTraits<Vec3>::Parse(text);
    // Two numbers scale x and y only, and leave depth at 1.
    node.SetScale(Parse::Split(text).size() == 2 ? Vec3(scale.x, scale.y, 1) : scale);
  });
  with("rotation", [&](Text text) {
    const Vec3 euler = ValueTraits<Vec3>::Parse(text);
    node.SetRotation(Parse::Split(text).size() == 1 ? Vec3(0, 0, euler.z) : euler);
  });
  with("active", [&](Text text) { node.SetActive(Parse::Bool(text)); });
  with("template", [&](Text text) {
    if (Parse::Bool(text)) NodeBuilder::MarkAsTemplate(node);
  });
}

void TakeComponents(Node& node, Element& element) {
  const bool plain = element.tag == "Node" || element.tag == "Scene";
  // The tag Button with "Shop Badge" in "is" gives Button, Shop and Badge. The order matters: a
  // field name goes to the first component that has it, while actions are looked for from the
  // last.
  const std::string names = (plain ? "" : element.tag + " ") + element.Take("is");
  for (const auto name : Parse::Split(names)) {
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type) throw std::runtime_error(fmt::format("{} is neither in the kit nor a registered component", name));
    NodeBuilder::AddComponent(node, *type);
  }
}

/// Lists children before their parent, so that a widget's own ids take its fields before those of its user can.
void MakeNodes(Node& node, Element element, std::vector<Built>& all) {
  const std::string ids = element.Take("id");
  node.name = element.Take("name");
  if (node.name.empty()) node.name = Parse::Trim(ids).empty() ? element.tag : Parse::Split(ids).front();
  AtPlace(element.place, [&] {
    if (!element.text.empty()) throw std::runtime_error("stray text: " + element.text);
    TakePlacement(node, element);
    TakeComponents(node, element);
  });
  for (Element& child : std::exchange(element.children, {})) {
    // Fields stay with the element for ReadFields; the others become nodes of their own.
    if (child.IsField()) {
      element.children.push_back(std::move(child));
    } else {
      MakeNodes(NodeBuilder::AddChild(node, {}), std::move(child), all);
    }
  }
  all.push_back({&node, std::move(element), ids});
}

/// The components of a node that a name such as "field" or "Class.field" may mean, and the bare field name.
std::pair<std::vector<Component*>, std::string_view> Qualify(const Node& node, std::string_view name) {
  // The returned name is a view into the given one, which must outlive it. Without a dot, npos + 1
  // is 0 and the whole text is the field.
  const size_t dot = name.rfind('.');
  std::vector<Component*> components;
  for (const auto& component : node.Components()) {
    if (dot == std::string_view::npos || component->Type().name == name.substr(0, dot)) {
      components.push_back(component.get());
    }
  }
  return {components, name.substr(dot + 1)};
}

std::vector<FieldOnComponent> FieldsNamed(const Node& node, std::string_view name) {
  std::vector<FieldOnComponent> fields;
  const auto [components, bareName] = Qualify(node, name);
  for (Component* component : components) {
    if (const FieldInfo* field = component->Type().FindField(bareName)) fields.push_back({component, field});
  }
  return fields;
}

FieldOnComponent FieldNamed(const Node& node, std::string_view name) {
  const auto fields = FieldsNamed(node, name);
  if (fields.empty()) throw std::runtime_error(fmt::format("no component of {} has a field {}", node.name, name));
  return fields.front();
}

void ReadAttribute(Node& node, const Element::Attribute& attribute) {
  const auto [components, bareName] = Qualify(node, attribute.name);
  // This is a switch of the component and not one of its described fields. The first component
  // gets it, unless the name is written as Class.enabled.
  if (bareName == "enabled" && !components.empty()) return components.front()->SetEnabled(Parse::Bool(attribute.value));
  const FieldOnComponent target = FieldNamed(node, attribute.name);
  FieldReader(&node).ReadText(*target.field->type, attribute.value, target.Value());
}

void ReadFields(const Built& built) {
  // Attributes come first, so in a list that is given both ways the elements are added to the
  // items of the attribute.
  for (const Element::Attribute& attribute : built.element.attributes) {
    AtPlace(attribute.place, [&] { ReadAttribute(*built.node, attribute); });
  }
  for (const Element& child : built.element.children) {
    AtPlace(child.place, [&] {
      const FieldOnComponent target = FieldNamed(*built.node, child.tag);
      FieldReader(built.node).ReadElement(*target.field->type, child, target.Value());
    });
  }
}

bool TryToBind(const FieldOnComponent& holder, Node& node) {
  const TypeInfo& type = *holder.field->type;
  const bool isList = type.kind == ValueKind::List;
  const TypeInfo& reference = isList ? *type.element : type;
  Object* target = reference.kind == ValueKind::Reference ? FieldReader::TargetOn(node, reference) : nullptr;
  // A component is not bound to itself; the caller goes on to the next holder.
  if (!target || target == holder.component) return false;
  // A list grows only after the target has been accepted, so a refused node leaves no empty entry.
  auto* slot = static_cast<RefBase*>(isList ? type.add(holder.Value(), nullptr) : holder.Value());
  // A reference that was set by an attribute or element stays, and the id looks for another field.
  if (slot->Target()) return false;
  *slot = RefBase(target);
  return true;
}

void BindId(Node& node, std::string_view id) {
  // The nearest field that takes the node wins, beginning on the node itself, and one id fills
  // just one field.
  for (const Node* scope = &node; scope; scope = scope->Parent()) {
    for (const FieldOnComponent& holder : FieldsNamed(*scope, id)) {
      if (TryToBind(holder, node)) return;
    }
  }
  throw std::runtime_error(fmt::format("no component here or above has a free field {} that takes this node", id));
}

void CheckBound(const Node& node) {
  for (const auto& component : node.Components()) {
    for (const FieldInfo& field : component->Type().fields) {
      // Only single references are checked, so a list of references may stay empty.
      if (field.type->kind != ValueKind::Reference || field.optional) continue;
      if (!static_cast<RefBase*>(FieldOnComponent{component.get(), &field}.Value())->Target()) {
        throw std::runtime_error(fmt::format("{}.{} is not bound", component->Type().name, field.name));
      }
    }
  }
}

}  // namespace

std::unique_ptr<Node> BuildLayout(const Element& root) {
  auto tree = NodeBuilder::NewNode({});
  std::vector<Built> all;
  MakeNodes(*tree, root, all);
  for (const Built& built : all) ReadFields(built);
  for (const Built& built : all) {
    AtPlace(built.element.place, [&] {
      for (const auto id : Parse::Split(built.ids)) BindId(*built.node, id);
    });
  }
  for (const Built& built : all) AtPlace(built.element.place, [&] { CheckBound(*built.node); });
  return tree;
}

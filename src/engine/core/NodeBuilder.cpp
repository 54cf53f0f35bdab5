/*
 * Builds, copies and admits trees of nodes. A tree grows detached, with its components made and
 * wired but not yet created in the sense of `OnCreate`. `Finish` then hangs it into the scene,
 * settles which nodes are active and creates the components outside templates. `Instantiate`
 * chains a copy and `Finish`, so references between the copies are in place before the first
 * callback runs.
 */
#include "engine/core/NodeBuilder.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/World.h"

/// Copies in two passes, the objects and then their fields, because a field may refer to any object of the tree.
class NodeBuilder::Copier {
 public:
  // Direct writes suffice because a new node starts out stale. The template flag is copied for
  // children but not for the top node, which is what lets the copy of a template come alive.
  void CopyObjects(const Node& from, Node& to) {
    mCopies[&from] = &to;
    to.mActive = from.mActive;
    to.mAnchoredPosition = from.mAnchoredPosition;
    to.mDepth = from.mDepth;
    to.mRotation = from.mRotation;
    to.mScale = from.mScale;
    to.mAnchorMin = from.mAnchorMin;
    to.mAnchorMax = from.mAnchorMax;
    to.mPivot = from.mPivot;
    to.mSizeDelta = from.mSizeDelta;
    for (const auto& component : from.mComponents) {
      if (component->mDoomed) continue;
      Component& copy = AddComponent(to, component->Type());
      copy.mEnabled = component->mEnabled;
      mCopies[component.get()] = &copy;
      mComponents.emplace_back(component.get(), &copy);
    }
    for (const auto& child : from.mChildren) {
      if (child->mDoomed) continue;
      Node& copy = AddChild(to, child->name);
      copy.mTemplate = child->mTemplate;
      CopyObjects(*child, copy);
    }
  }

  void CopyFields() const {
    for (const auto& [from, to] : mComponents) CopyValue(from->Type(), RecordOf(*from), RecordOf(*to));
  }

 private:
  // An object outside the copied tree has no entry and stays the target; null stays null.
  Object* CopyOf(Object* original) const {
    const auto copy = mCopies.find(original);
    return copy == mCopies.end() ? original : copy->second;
  }

  void CopyValue(const TypeInfo& type, const void* from, void* to) const {
    switch (type.kind) {
      case ValueKind::Record:
        for (const FieldInfo& field : type.fields) CopyValue(*field.type, field.In(from), field.In(to));
        break;
      case ValueKind::List:
      case ValueKind::Map:
        // The constructor of the new component may already have put entries in, and these would
        // otherwise mix with the copied ones.
        type.clear(to);
        type.forEach(from,
                     [&](const void* key, const void* value) { CopyValue(*type.element, value, type.add(to, key)); });
        break;
      case ValueKind::Reference:
        *static_cast<RefBase*>(to) = RefBase(CopyOf(static_cast<const RefBase*>(from)->Target()));
        break;
      case ValueKind::Event: {
        auto& bindings = static_cast<EventBase*>(to)->bindings;
        bindings = static_cast<const EventBase*>(from)->bindings;
        for (Binding& binding : bindings) binding.target = CopyOf(binding.target);
        break;
      }
      default: type.copy(from, to);
    }
  }

  std::unordered_map<const Object*, Object*> mCopies;
  std::vector<std::pair<Component*, Component*>> mComponents;
};

std::unique_ptr<Node> NodeBuilder::NewNode(std::string name) {
  return std::unique_ptr<Node>(new Node(std::move(name)));
}

Node& NodeBuilder::AddChild(Node& parent, std::string name) { return *parent.Adopt(NewNode(std::move(name))); }

Component& NodeBuilder::AddComponent(Node& node, const TypeInfo& type) {
  if (!type.newComponent) throw std::logic_error(type.name + " is not a component that can be made");
  Component& component = *node.mComponents.emplace_back(type.newComponent());
  // Both pointers are set after construction, so a component's constructor cannot rely on its node
  // or type.
  component.mNode = &node;
  component.mType = &type;
  World::TouchTree();
  return component;
}

void NodeBuilder::MarkAsTemplate(Node& node) { node.mTemplate = true; }

std::unique_ptr<Node> NodeBuilder::Copy(const Node& original) {
  auto copy = NewNode(original.name);
  Copier copier;
  copier.CopyObjects(original, *copy);
  copier.CopyFields();
  return copy;
}

Node* NodeBuilder::Finish(std::unique_ptr<Node> tree, Node* parent) {
  Node* node = (parent ? *parent : World::Root()).Adopt(std::move(tree));
  // Activity is settled first so that `OnCreate` reads the right state from the node.
  node->RefreshActivity();
  if (node->IsTemplate()) return node;
  // The list is a snapshot: a component added by some `OnCreate` is missing from it, but
  // `Node::AddComponent` creates that one itself.
  for (Component* component : node->GetComponentsInChildren<Component>()) Create(*component);
  return node;
}

void NodeBuilder::Create(Component& component) {
  // An earlier `OnCreate` may have destroyed this component while it waited in the list of
  // `Finish`.
  if (component.mDestroyed) return;
  World::Enlist(component);
  component.Send(&Component::OnCreate);
  component.mCreated = true;
  component.RefreshActivity();
}

Node* Instantiate(const Node* original, Node* parent) {
  if (!original) throw std::logic_error("there is nothing to instantiate");
  return NodeBuilder::Finish(NodeBuilder::Copy(*original), parent);
}

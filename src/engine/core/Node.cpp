/*
 * Keeps the scene tree in order: which node owns which, which nodes are active, and how nodes and
 * components are found. Each parent owns its children, and a node moves by `Detach` followed by
 * `Adopt`. Switching, moving and destroying end in `RefreshActivity`, which settles the cached
 * flags below the node and then notifies the components. A destroyed node is flagged at once but
 * stays among the children, so searches skip it.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/NodeBuilder.h"
#include "engine/core/World.h"

namespace {

// Depth first, a child before what lies below it. An inactive child is passed over with its whole
// subtree, since nothing below it can be active.
Node* FindActiveBelow(const Node& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node* child = parent.Child(i);
    if (!child->IsActiveInHierarchy()) continue;
    if (Node* found = child->name == name ? child : FindActiveBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
  return NodeBuilder::Finish(NodeBuilder::NewNode(std::move(name)), parent);
}

Node* Node::Find(std::string_view name) { return FindActiveBelow(World::Root(), name); }

void Node::Destroy() {
  if (std::exchange(mDoomed, true)) return;
  World::QueueDestruction(*this, 0);
  RefreshActivity();
}

void Node::DestroyAfter(float seconds) {
  // Until the delay is over the node is not marked and plays on. Zero, a negative value and
  // not-a-number destroy it at once.
  if (seconds > 0) {
    World::QueueDestruction(*this, seconds);
  } else {
    Destroy();
  }
}

void Node::DestroyChildren() {
  // Walks a copy, because `Destroy` runs callbacks that may change the real list. Templates are
  // not in the copy and stay.
  for (Node* child : Children()) child->Destroy();
}

void Node::SetActive(bool active) {
  if (mActive == active) return;
  mActive = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // All flags are settled before the first callback, which may change the tree. The list is shared by nested calls so
  // that switching a pooled object allocates nothing.
  static std::vector<Component*> affected;
  // A nested call appends behind the entries of the outer one and trims back to its own start:
  // with 3 entries listed outside, it begins at 3 and leaves 3. Indices are used because the list
  // may move in memory meanwhile.
  const size_t first = affected.size();
  PropagateActivity(affected);
  for (size_t i = first; i < affected.size(); ++i) affected[i]->RefreshActivity();
  affected.resize(first);
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = mActive && !mTemplate && !mDoomed && mParent && mParent->mActiveInHierarchy;
  // The flags below depend on this one, so with no change here the subtree needs no visit.
  if (active == mActiveInHierarchy) return;
  mActiveInHierarchy = active;
  World::TouchTree();
  for (const auto& component : mComponents) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : mChildren) child->PropagateActivity(affected);
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
  child->mParent = this;
  child->Invalidate();
  World::TouchTree();
  return mChildren.emplace_back(std::move(child)).get();
}

std::unique_ptr<Node> Node::Detach() {
  // Needs a parent, and looks up the index while `mParent` is still set. The caller receives the
  // ownership; dropping the result would delete the node.
  const auto place = mParent->mChildren.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  mParent->mChildren.erase(place);
  mParent = nullptr;
  World::TouchTree();
  return self;
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
  if (!mParent) return;  // Already destroyed.
  if (!parent) parent = &World::Root();
  if (parent->IsUnder(this)) throw std::logic_error("cannot put " + Path() + " under itself");
  // Read before the move, because these values come from the old parent chain.
  const Vec3 position = Position();
  const Vec3 scale = WorldScale();
  const float angle = WorldAngle();
  parent->Adopt(Detach());
  if (keepWorldPlacement) {
    const Vec3 outer = parent->WorldScale();
    SetPosition(position);
    // World angles add up, so a node at 90 degrees in the world gets 60 under a parent at 30. An
    // outer x or y scale of 0 cannot be divided out, and the local scale is then kept.
    SetRotation({mRotation.x, mRotation.y, angle - parent->WorldAngle()});
    if (outer.x != 0 && outer.y != 0) SetScale(scale / Vec3(outer.x, outer.y, outer.z != 0 ? outer.z : 1));
  }
  RefreshActivity();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : mChildren) {
    if (!child->mDoomed && !child->mTemplate) children.push_back(child.get());
  }
  return children;
}

Node* Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : mChildren) {
    if (child->mDoomed || child->name != path.substr(0, slash)) continue;
    // The first child that matches this part of the path decides; a later sibling of the same name
    // is not tried.
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
  for (const auto& child : mChildren) {
    if (child->mDoomed) continue;
    if (Node* found = child->name == wanted ? child.get() : child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node* ancestor) const { return this == ancestor || (mParent && mParent->IsUnder(ancestor)); }

int Node::SiblingIndex() const {
  if (!mParent) return 0;
  const auto& siblings = mParent->mChildren;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!mParent) return;
  Node* parent = mParent;
  auto& siblings = parent->mChildren;
  // Adopting again puts the node last, and the rotation brings it to its index: moving C to 0 in A
  // B C D gives A B D C, then C A B D.
  parent->Adopt(Detach());
  std::rotate(siblings.begin() + std::clamp(index, 0, Count(siblings) - 1), siblings.end() - 1, siblings.end());
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

Component* Node::AddComponent(const TypeInfo& type) {
  Component& component = NodeBuilder::AddComponent(*this, type);
  if (!IsTemplate()) NodeBuilder::Create(component);
  return &component;
}

Component* Node::GetComponent(std::string_view typeName) const {
  for (const auto& component : mComponents) {
    if (component->Type().name == typeName) return component.get();
  }
  return nullptr;
}

void* Node::FindComponent(Cast cast) const {
  for (const auto& component : mComponents) {
    if (void* found = cast(component.get())) return found;
  }
  return nullptr;
}

void* Node::FindComponentInChildren(Cast cast) const {
  if (void* own = FindComponent(cast)) return own;
  for (const auto& child : mChildren) {
    if (child->mDoomed || child->mTemplate) continue;
    if (void* found = child->FindComponentInChildren(cast)) return found;
  }
  return nullptr;
}

// A node's own components come before those below it, which gives `NodeBuilder::Finish` its
// parents-first order.
void Node::CollectComponents(Cast cast, bool deep, std::vector<void*>& found) const {
  for (const auto& component : mComponents) {
    if (void* match = cast(component.get())) found.push_back(match);
  }
  if (!deep) return;
  for (const auto& child : mChildren) {
    if (!child->mDoomed && !child->mTemplate) child->CollectComponents(cast, true, found);
  }
}

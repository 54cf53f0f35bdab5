#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"

class Component;

/// An object of the scene: a named place in a tree, with a transform and a rectangle, that owns its children and its
/// components. World objects simply leave the rectangle empty. Under a screen canvas, world positions are screen
/// pixels.
class Node final : public Object {
 public:
  /// A new, empty node: the last child of `parent`, or a root of the scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  /// The first active node of that name anywhere.
  static Node* Find(std::string_view name);
  ~Node() override;

  /// Takes the node out of play at once and deletes it, with all below it, at the end of the frame. Until then it stays
  /// readable and counts as a child. Harmless when repeated.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool IsBeingDestroyed() const { return mDoomed || (mParent && mParent->IsBeingDestroyed()); }

  /// The node's own flag.
  bool IsActive() const { return mActive; }
  bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
  /// Switching off ends the routines of all components below.
  void SetActive(bool active);
  /// A template, and all below it, is there only to be instantiated: it is never active and gets no callbacks.
  bool IsTemplate() const { return mTemplate || (mParent && mParent->IsTemplate()); }

  // The tree

  /// Null for a root.
  Node* Parent() const { return mParent && !mParent->mIsTop ? mParent : nullptr; }
  /// Makes it the last child of `parent` (a root for null), keeping its local values or else its place in the world.
  void SetParent(Node* parent, bool keepWorldPlacement = false);
  int ChildCount() const { return Count(mChildren); }
  /// Throws for an index out of range.
  Node* Child(int index) const { return mChildren.at(index).get(); }
  /// A copy of the list without templates and nodes that are being destroyed.
  std::vector<Node*> Children() const;
  /// A child by name, or a deeper node by "child/grandchild". Null when there is none.
  Node* FindChild(std::string_view path) const;
  /// The first node of that name at any depth below.
  Node* FindDescendant(std::string_view wanted) const;
  /// True for the node itself, too.
  bool IsUnder(const Node* ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// In an interface, brings it to the front.
  void SetAsLastSibling();
  /// "Root/Child/Node", for messages.
  std::string Path() const;

  // Components. `T` may be a base class or an interface. Searches include inactive nodes but no templates below.

  const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
  /// Its `OnCreate` has run on return.
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
  }
  /// By the exact name of its class.
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FindComponent(CastTo<T>));
  }
  template <class T>
  T* GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  /// On this node or above it.
  template <class T>
  T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !mParent ? own : mParent->GetComponentInParent<T>();
  }
  /// On this node or below it, depth first.
  template <class T>
  T* GetComponentInChildren() const {
    return static_cast<T*>(FindComponentInChildren(CastTo<T>));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return Collect<T>(false);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    return Collect<T>(true);
  }

  // The transform. Setters that take a Vec2 leave z as it is. Angles are degrees, counter-clockwise.

  Vec3 LocalPosition() const { return {AnchorPoint() + mAnchoredPosition, mDepth}; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  /// In the world.
  Vec3 Position() const { return WorldPlacement().origin; }
  void SetPosition(const Vec3& position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  /// Local, about x, y and z.
  const Vec3& Rotation() const { return mRotation; }
  void SetRotation(const Vec3& euler);
  /// Local, about z alone.
  float Angle() const { return mRotation.z; }
  void SetAngle(float degrees) { SetRotation({0, 0, degrees}); }
  /// The sum of the angles about z of this node and all above it.
  float WorldAngle() const { return Angle() + (mParent ? mParent->WorldAngle() : 0); }
  const Vec3& Scale() const { return mScale; }
  void SetScale(const Vec3& scale);
  void SetScale(float scale) { SetScale(Vec3(scale)); }
  Vec3 WorldScale() const { return mParent ? mScale * mParent->WorldScale() : mScale; }
  const Affine& WorldPlacement() const {
    if (mStale) Refresh();
    return mWorld;
  }
  Vec3 ToWorld(const Vec3& local) const { return WorldPlacement().Point(local); }
  Vec2 ToWorld(Vec2 local) const { return WorldPlacement().Point(local); }
  Vec3 ToLocal(const Vec3& world) const { return WorldPlacement().InversePoint(world); }
  Vec2 ToLocal(Vec2 world) const { return ToLocal(Vec3(world, Position().z)); }

  // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of the node's own.

  Vec2 AnchorMin() const { return mAnchorMin; }
  Vec2 AnchorMax() const { return mAnchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return mPivot; }
  void SetPivot(Vec2 pivot);
  /// Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const { return mAnchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return mSizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const {
    if (mStale) Refresh();
    return mSize;
  }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  /// The lower left corner from the lower left anchor, and the upper right one from the upper right anchor.
  Vec2 OffsetMin() const { return mAnchoredPosition - mSizeDelta * mPivot; }
  Vec2 OffsetMax() const { return mAnchoredPosition + mSizeDelta * (1.f - mPivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  /// In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-Size() * mPivot, Size() * (1.f - mPivot)}; }
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const;
  /// The upright box around the world corners.
  Rect WorldRect() const;
  /// Never true for a node that is scaled to nothing.
  bool ContainsWorldPoint(Vec2 point) const;

  std::string name;

 private:
  friend class World;
  friend class NodeBuilder;
  using Cast = void* (*)(Component*);

  explicit Node(std::string nodeName);

  template <class T>
  static void* CastTo(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  std::vector<T*> Collect(bool deep) const {
    std::vector<void*> found;
    CollectComponents(CastTo<T>, deep, found);
    std::vector<T*> typed;
    for (void* component : found) typed.push_back(static_cast<T*>(component));
    return typed;
  }
  void* FindComponent(Cast cast) const;
  void* FindComponentInChildren(Cast cast) const;
  void CollectComponents(Cast cast, bool deep, std::vector<void*>& found) const;

  Node* Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void Invalidate();
  void Refresh() const;

  Node* mParent = nullptr;
  std::vector<std::unique_ptr<Node>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  /// One of the world's two nodes above all others.
  bool mIsTop = false;
  bool mActive = true;
  bool mActiveInHierarchy = false;
  bool mTemplate = false;
  bool mDoomed = false;

  Vec2 mAnchoredPosition;
  float mDepth = 0;
  Vec3 mRotation;
  Vec3 mScale{1, 1, 1};
  Vec2 mAnchorMin{0.5f, 0.5f};
  Vec2 mAnchorMax{0.5f, 0.5f};
  Vec2 mPivot{0.5f, 0.5f};
  Vec2 mSizeDelta;

  // Worked out on demand. Whatever lies below a stale node is stale too.
  mutable bool mStale = true;
  mutable Vec2 mSize;
  mutable Affine mWorld;
};

/// Copies a template or any other node, with the described fields of its components, as the last child of `parent` (a
/// root for null). References within the copied tree lead to the copies. `OnCreate` has run on return, `OnStart` not
/// yet.
Node* Instantiate(const Node* original, Node* parent = nullptr);

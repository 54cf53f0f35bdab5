#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

/// Puts a tree together outside the world, where no callback runs, and then lets it in as a whole.
class NodeBuilder {
 public:
  static std::unique_ptr<Node> NewNode(std::string name);
  static Node& AddChild(Node& parent, std::string name);
  static Component& AddComponent(Node& node, const TypeInfo& type);
  static void MarkAsTemplate(Node& node);
  static std::unique_ptr<Node> Copy(const Node& original);

  /// Hangs the tree under `parent` (a root for null) and creates its components, parents before children.
  static Node* Finish(std::unique_ptr<Node> tree, Node* parent);
  static void Create(Component& component);

  /// The address that the component's field offsets count from.
  static void* RecordOf(Component& component) { return dynamic_cast<void*>(&component); }

 private:
  class Copier;
};

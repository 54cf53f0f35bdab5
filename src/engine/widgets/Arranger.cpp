/*
 * Gathers the enabled arrangers of a tree, deepest first, and runs them in that order, so that a
 * parent measures children that are already sized. ArrangeAll keeps its list until the tree
 * version changes and logs a failure without stopping the rest; ArrangeUnder gathers each time and
 * lets an exception through. For fitting, FitUnsizedAxes picks the axes that follow the content
 * and Fit resizes on those alone.
 */
#include "engine/widgets/Arranger.h"

#include "engine/core/Singleton.h"
#include "engine/core/World.h"

namespace {

void Collect(const Node& node, std::vector<Arranger*>& found) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.Child(i);
    const bool isAlive = !child.IsTemplate() && !child.IsBeingDestroyed();
    // Under an inactive root no child is active in the hierarchy, so there the child's own flag
    // decides, and templates and dying nodes must be ruled out separately.
    if (node.IsActiveInHierarchy() ? child.IsActiveInHierarchy() : child.IsActive() && isAlive) Collect(child, found);
  }
  for (const auto& component : node.Components()) {
    auto* arranger = dynamic_cast<Arranger*>(component.get());
    if (arranger && component->IsEnabled()) found.push_back(arranger);
  }
}

/// The arrangers of the whole world, gathered anew only when the tree has changed.
struct ActiveArrangers {
  static inline Singleton<ActiveArrangers> Instance;

  std::optional<uint64_t> treeVersion;
  std::vector<Arranger*> all;
};

}  // namespace

Alignment ValueTraits<Alignment>::Parse(std::string_view text) {
  // An axis that no word names stays at 0.5: "top" gives (0.5, 1).
  Alignment alignment;
  for (const std::string_view word : Parse::Split(text, "- ")) {
    if (word == "left" || word == "right") {
      alignment.x = word == "left" ? 0 : 1;
    } else if (word == "bottom" || word == "top") {
      alignment.y = word == "bottom" ? 0 : 1;
    } else if (word != "center") {
      throw std::runtime_error(fmt::format("\"{}\" is not an alignment", text));
    }
  }
  return alignment;
}

void Arranger::ArrangeAll() {
  ActiveArrangers& active = *ActiveArrangers::Instance;
  if (active.treeVersion != World::TreeVersion()) {
    active.all.clear();
    Collect(World::Root(), active.all);
    active.treeVersion = World::TreeVersion();
  }
  for (Arranger* arranger : active.all) Log::Catch("arranging: ", [&] { arranger->Arrange(); });
}

void Arranger::ArrangeUnder(const Node& root) {
  std::vector<Arranger*> arrangers;
  Collect(root, arrangers);
  for (Arranger* arranger : arrangers) arranger->Arrange();
}

void ContentFitter::FitUnsizedAxes(Node& node) {
  Vec2 pivot = node.Pivot();
  for (const int axis : {0, 1}) {
    if (node.SizeDelta()[axis] != 0 || node.AnchorMin()[axis] != node.AnchorMax()[axis]) continue;
    (axis == 0 ? fitWidth : fitHeight) = true;
    // A left-aligned node gets pivot x 0 and so grows to the right; a pivot other than 0.5 is
    // kept.
    if (pivot[axis] == 0.5f) pivot[axis] = axis == 0 ? align.x : align.y;
  }
  node.SetPivot(pivot);
}

void ContentFitter::Fit(Node& node, Vec2 contentSize) const {
  const Vec2 size(fitWidth ? contentSize.x : node.Size().x, fitHeight ? contentSize.y : node.Size().y);
  if (size != node.Size()) node.SetSize(size);
}

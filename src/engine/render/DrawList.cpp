/*
 * Flattens the node tree into a list of visuals sorted from back to front. The tree is walked
 * again only when its version changes, while states and sort keys are computed afresh on each
 * refresh. Modifiers run in tree order, so a parent's state is finished before anything below
 * derives from it.
 */
#include "engine/render/DrawList.h"

#include <bit>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

/// The bits of a float, changed so that they sort as the numbers do.
uint32_t Sortable(float value) {
  constexpr uint32_t kSign = 1u << 31;
  // Adding zero turns -0 into +0, so both zeros get one key.
  const auto bits = std::bit_cast<uint32_t>(value + 0.f);
  return bits & kSign ? ~bits : bits | kSign;
}

/// From the highest bit down: on the screen, order, nearness.
uint64_t SortKey(const Visual& visual, const Drawable* drawable, const DrawState& state) {
  constexpr int kOrderLimit = 1 << 29;
  const int order = state.group ? state.groupOrder : drawable ? drawable->order : 0;
  // The clamped order becomes 0 to 2^30, which fits below the on-screen bit and above the 32 bits
  // of depth.
  const uint64_t rank = std::clamp(order, -kOrderLimit, kOrderLimit) + kOrderLimit;
  const float depth = state.onScreen ? 0 : (state.group ? state.group : visual.GetNode())->Position().z;
  return uint64_t{state.onScreen} << 63 | rank << 32 | Sortable(-depth);
}

}  // namespace

const std::vector<DrawList::Item>& DrawList::Refresh() {
  if (mTreeVersion != World::TreeVersion()) {
    mEntries.clear();
    mCameras.clear();
    mStates.resize(1);
    Index(World::Root(), 0);
    mTreeVersion = World::TreeVersion();
  }

  mItems.clear();
  auto lastState = mStates.begin();
  for (const auto& [visual, drawable, stateIndex] : mEntries) {
    DrawState* state = &mStates[stateIndex];
    if (!drawable) {
      // Index made one state per modifier in this same order, so the next slot is this modifier's
      // own. Slot 0 stays the untouched default.
      state = &(*++lastState = *state);
      static_cast<const Modifier*>(visual)->Modify(*state);
    }
    mItems.push_back({visual, drawable, state, SortKey(*visual, drawable, *state), Count(mItems)});
  }
  Sort();
  return mItems;
}

/// A node's modifiers come before its drawables, whatever their order on the node.
void DrawList::Index(const Node& node, int state) {
  size_t firstDrawable = mEntries.size();
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      mEntries.push_back({drawable, drawable});
    } else if (auto* modifier = dynamic_cast<Modifier*>(component.get())) {
      mEntries.insert(mEntries.begin() + firstDrawable++, {modifier, nullptr, state});
      state = Count(mStates);
      mStates.emplace_back();
    } else if (typeid(*component) == typeid(Camera)) {
      mCameras.push_back(static_cast<Camera*>(component.get()));
    }
  }
  // Drawables wait until here for their state, because a later component may still be a modifier.
  for (size_t i = firstDrawable; i < mEntries.size(); ++i) mEntries[i].state = state;

  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i)->IsActiveInHierarchy()) Index(*node.Child(i), state);
  }
}

void DrawList::Sort() {
  const auto isBehind = [](const Item& a, const Item& b) {
    return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.treeIndex < b.treeIndex;
  };
  // The tree index breaks ties, so equal keys cannot swap places between frames.
  if (!std::ranges::is_sorted(mItems, isBehind)) std::ranges::sort(mItems, isBehind);
}

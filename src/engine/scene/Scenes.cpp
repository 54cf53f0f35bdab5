/*
 * Swaps what stands under the world's root for a tree built from a layout. Load does the whole
 * swap before it returns, while LoadAsync only notes a name and a callback for FinishPendingLoad,
 * which hands them to Load later. Roots registered through Keep are left out of the destruction.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/FrameCost.h"
#include "engine/core/NodeBuilder.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

namespace Scenes {
namespace {

struct Stage {
  std::string active;
  std::optional<std::string> pending;
  std::vector<Action> whenLoaded;
  std::vector<Ref<Node>> kept;
};

Singleton<Stage> stage;

std::string PathOf(const std::string& name) { return "Scenes/" + name; }

}  // namespace

bool IsKept(const Node* node) {
  // Nothing here takes entries out of the list, so an empty reference is skipped.
  return std::ranges::any_of(stage->kept, [&](const Ref<Node>& kept) { return kept && node->IsUnder(kept); });
}

bool Exists(const std::string& name) { return Resources::Locate(PathOf(name) + ".xml").has_value(); }
const std::string& ActiveName() { return stage->active; }
bool IsLoading() { return stage->pending.has_value(); }

void Load(const std::string& name) {
  if (!Exists(name)) throw std::runtime_error("there is no scene " + name);
  // Whatever the new scene names can be decoded while it is set up and drawn: its first frame then waits only for
  // the pages that it shows, all decoded at once.
  const Sprites::Noting noting;
  // Building comes before any change: if it throws, the old nodes and the active name stay as they
  // were.
  auto scene = Resources::BuildTree(PathOf(name));
  stage->active = name;
  std::vector<Node*> leaving = World::Root().Children();
  std::erase_if(leaving, IsKept);
  World::DestroyNow(leaving);
  Sprites::DecodeAhead(noting.Noted());
  NodeBuilder::Finish(std::move(scene), nullptr);
  Sprites::DecodeAhead(noting.Noted());
  Clock::DiscardStall();
}

void LoadAsync(const std::string& name, Action done) {
  stage->pending = name;
  if (done) stage->whenLoaded.push_back(std::move(done));
}

void FinishPendingLoad() {
  if (!IsLoading()) return;
  FrameCost::NoteSceneLoad();
  const FrameCost::Timed timed("scene load");
  // The name and the callbacks are taken out before anything runs, so a callback that calls
  // LoadAsync again requests a fresh load and does not alter the list being walked.
  const std::string name = *std::exchange(stage->pending, std::nullopt);
  const auto whenLoaded = std::exchange(stage->whenLoaded, {});
  Log::Catch("scene: ", [&] { Load(name); });
  for (const Action& done : whenLoaded) Log::Catch("scene: ", done);
}

void Keep(Node* node) {
  if (IsKept(node)) return;
  node->SetParent(nullptr, true);
  stage->kept.push_back(node);
}

}  // namespace Scenes

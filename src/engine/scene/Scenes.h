#pragma once

#include <string>

#include "engine/core/Node.h"

/// The one scene that is loaded, from "Scenes/" + name + ".xml".
namespace Scenes {

bool Exists(const std::string& name);
/// Empty before the first load.
const std::string& ActiveName();

/// Destroys all roots that are not kept, then creates the scene, before returning. Throws, with the old scene still
/// standing, when the new one is missing or faulty.
void Load(const std::string& name);
/// The same at the start of the next frame. `done` runs after the scene's creation and before its start, and also when
/// the load has failed (which is logged). A later request replaces an earlier one, whose `done` still runs.
void LoadAsync(const std::string& name, Action done = {});
bool IsLoading();
/// Called by the frame loop before anything else in a frame.
void FinishPendingLoad();

/// Lets the node outlive scene loads, making it a root unless it already lies under a kept one.
void Keep(Node* node);
/// Whether the node lies on or under one that outlives scene loads.
bool IsKept(const Node* node);

}  // namespace Scenes

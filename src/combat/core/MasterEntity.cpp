/*
 * Makes the single root, runs its update pass and retires it through a delayed deletion, so a pass
 * in progress can still unwind.
 */
#include "combat/core/MasterEntity.h"

#include "engine/core/World.h"

namespace Vy::Combat {

MasterEntity* MasterEntity::Create() {
  if (!Instance) {
    Instance = std::make_unique<MasterEntity>();
    Instance->mRoot = Instance.get();
  }
  return Instance.get();
}

void MasterEntity::Destroy() {
  MasterEntity* root = Instance.get();
  Entity::Destroy(root);
  // What the destruction resumed may have replaced the root already.
  if (root && root == Instance.get()) World::DeleteLater(std::move(Instance));
}

void MasterEntity::Update(float dt) {
  // Going backwards, an erasure shifts only entries already visited, and additions land behind the
  // index.
  for (int i = Count(AllComponents) - 1; i >= 0 && !IsDisposed(); --i) {
    Component* component = AllComponents[i];
    if (component->IsDisposed()) {
      AllComponents.erase(AllComponents.begin() + i);
    } else if (component->Enable) {
      Log::Catch("entity update: ", [&] { component->Update(dt); });
    }
  }
}

}  // namespace Vy::Combat

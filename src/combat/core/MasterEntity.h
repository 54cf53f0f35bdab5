#pragma once

#include <unordered_map>

#include "combat/core/Entity.h"

namespace Vy::Combat {

/// The root of the entity tree, which the `BattleContext` makes, updates and destroys. Its own timers never fire.
class MasterEntity final : public Entity {
 public:
  static inline std::unique_ptr<MasterEntity> Instance;

  /// An existing root stays.
  static MasterEntity* Create();
  /// Destroys the whole tree. It is safe from inside a pass, which then updates nothing more.
  static void Destroy();

  /// One pass: every enabled component, the newest first. One that is added meanwhile waits for the next pass.
  void Update(float dt) override;

  /// By their exact class, in the order of creation, the disposed ones included.
  std::unordered_map<std::type_index, std::vector<std::unique_ptr<Entity>>> Entities;
  std::vector<Component*> AllComponents;
};

}  // namespace Vy::Combat

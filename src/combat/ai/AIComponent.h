#pragma once

#include "combat/context/GameFunction.h"
#include "combat/units/UnitComponent.h"

namespace Vy::Combat {

struct UnitAIDataConfig;

/// Keeps a unit's target and the distances that AI conditions are judged on. It decides nothing itself.
class AIComponent : public UnitComponent {
 public:
  void Setup(const std::any& initData) override;
  void Update(float dt) override;
  void OnDestroy() override;

  // Both are `kNoDistance` when there is nobody, and are worked out once for each pass or fixed step.
  /// From border to border, so it may be negative.
  float TargetDistance();
  /// To the nearest enemy, from centre to centre and in three dimensions.
  float EnemyDistance();

  /// Dropped once it is dead.
  Ref<UnitEntity> mTargetUnit;
  /// Null unless the unit's AI settings are enabled.
  const UnitAIDataConfig* mAIData = nullptr;
  bool mAIEnable = true;

 protected:
  /// Once a pass, while the AI of both the unit and the battle is on.
  virtual void Decide() {}

 private:
  void ForgetDistances();

  float mTargetDistance = kNoDistance;
  float mEnemyDistance = kNoDistance;
};

class DefaultAIComponent : public AIComponent {};

}  // namespace Vy::Combat

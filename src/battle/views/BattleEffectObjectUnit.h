#pragma once

#include <string>

#include "battle/objects/BattleEffectObjectData.h"
#include "battle/views/BattleBaseObjectUnit.h"

struct SpiritConfig;
struct TurretConfig;

/// The view of an effect or a pick-up. Both ways to begin make the model that `type` calls for and register it.
class BattleEffectObjectUnit : public BattleBaseObjectUnit {
 public:
  /// From the pooled template "Battle/Effect/" + `name`.
  void InitByEffectName(const std::string& name, float angle, float scale, EffectUnitType type);
  void InitByEffectObj(Node* look, float angle, float scale, EffectUnitType type, bool isPool);

  /// The model, as the class that its `type` gave it.
  template <class Model = BattleEffectObjectData>
  Model& Data() const {
    return static_cast<Model&>(*mBaseObjectData);
  }

 protected:
  bool IsShown() const override { return Data().mAppearDelayTimer == 0; }

 private:
  void InitEffect(Node* obj, float angle, EffectUnitType type);
};

class BattleEffectSpiritUnit : public BattleEffectObjectUnit {
 public:
  void SetSpiritConfig(const SpiritConfig& config);
};

/// A base with a gun on it that turns and recoils by itself.
class BattleEffectTurretUnit : public BattleEffectObjectUnit {
 public:
  void SetTurretGunObject(Node* look);
  /// `owner` may be null, and set on the model afterwards.
  void SetTurretConfig(const TurretConfig& config, BattleUnitPtr owner);
  void StartShootAnim();
  void BattleUpdate(float dt) override;

 private:
  void ApplyScale();

  Ref<Node> mTurretGunObject;
  Ref<Animator> mTurretGunAnimator;
  float mCurScale = 0;
};

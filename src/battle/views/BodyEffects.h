#pragma once

#include <optional>

struct Material;

/// What is painted over a fighter's body for a while: the flash of a hit, the outline that warns of an attack, and the
/// glow of free drawing.
class BodyEffects {
 public:
  /// Clears all that an earlier user of a pooled object may have left on it.
  void Init(Material& material);
  void Update(Material& material, float dt);
  bool IsIdle() const { return !mHurtStateTimer && !mAttackWarningAnimTimer && !mInfiniteMpAnimValue; }

  void StartHurtAnim(Material& material);
  void StartAttackWarningAnim(float duration);
  void StartInfiniteMpAnim(Material& material);
  void EndInfiniteMpAnim(Material& material);

 private:
  void UpdateHurtAnim(Material& material, float dt);
  void UpdateAttackWarningAnim(Material& material, float dt);
  void UpdateInfiniteMpAnim(Material& material, float dt);

  // Each is empty while its effect is off.
  std::optional<float> mHurtStateTimer;
  std::optional<float> mAttackWarningAnimTimer;
  std::optional<float> mInfiniteMpAnimValue;

  float mAttackWarningAnimDuration = 0;
  bool mIsGlowRising = true;
};

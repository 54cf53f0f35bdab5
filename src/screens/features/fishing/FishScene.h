#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Wave;

/// Keeps three ripples about the world's origin, with no fishing screen behind them. No scene uses it at present; it
/// belongs on a `WorldCanvas`.
class FishScene : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  /// Puts a live ripple aside for reuse.
  void RemoveWave(Wave* wave);

 private:
  static constexpr float kIntervalTime = 1;

  void AddWave();
  /// Null when no ripple of that fish has been put aside.
  Wave* ReuseWave(const std::string& fishId);

  std::vector<Ref<Wave>> mWaveLists;
  std::vector<Ref<Wave>> mNoActiveWaveObjs;
  float mIntervalTimer = kIntervalTime;
};

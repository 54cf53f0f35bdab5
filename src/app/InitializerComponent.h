#pragma once

#include "engine/core/Component.h"

class BattleScene;

/// Applies the application's settings at the start and answers the back key from then on. The frame rate and the
/// single touch are the engine's own.
class InitializerComponent : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// Holds a running battle while the player is asked whether to quit, and gives it back its own pause when the
  /// question goes.
  void HoldBattle();
  void ReleaseBattle();
  static bool IsAsking();

  /// The battle that the question paused.
  Ref<BattleScene> mHeldBattle;
};

#pragma once

#include "ui/CustomBehaviour.h"

/// Turns the application's focus and quit into bus messages, and pauses the whole game while it has no focus.
class CommonEvent : public CustomBehaviour {
 public:
  static inline Ref<CommonEvent> Instance;

  void OnGameShow();
  void OnGameHide();
  /// Every way of quitting runs this first, so that the player's state is stored.
  void OnGameQuit();

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
};

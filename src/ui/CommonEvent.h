#pragma once

#include "ui/CustomBehaviour.h"

/// Turns the application's focus and quit into bus messages, and pauses the whole game while it has no focus.
class CommonEvent : public CustomBehaviour {
 public:
  void OnGameShow();
  void OnGameHide();
  /// Runs on every way of quitting, so that the player's state is stored.
  void OnGameQuit();

  void OnStart() override;
  void OnFocus(bool hasFocus) override;
};

#pragma once

#include "ui/CustomBehaviour.h"

/// Pulls a panel in from the top and bottom of a screen that has a notch, and lets its canvas take the notch's
/// resolution. A panel on the canvas that outlives the scenes is scaled by itself instead.
class SafeAreaFitter : public CustomBehaviour {
 public:
  static void Describe(Schema<SafeAreaFitter>& s);

  /// Every call moves the edges again.
  void UpdateNotch();

  void OnStart() override;

 private:
  void FitAtScale(float scale);

  /// Looks once more a moment after the start, for platforms that report the notch late.
  bool mDelayCheck = false;
};

#pragma once

#include "engine/core/Component.h"

class Image;
class Text;

/// A bar that grows in width, with an optional percentage.
class ProgressBarComponent : public Component {
 public:
  static void Describe(Schema<ProgressBarComponent>& s);

  /// From 0 to 1.
  void SetProgress(float progress);

 private:
  Ref<Image> progressBar;
  float progressBarWidth = 0;
  Ref<Text> percentText;
};

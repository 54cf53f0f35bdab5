#pragma once

#include "engine/core/Component.h"

/// Applies the application's settings at the start and answers the back key from then on. The frame rate and the
/// single touch are the engine's own.
class InitializerComponent : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;
};

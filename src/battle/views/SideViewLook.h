#pragma once

#include "engine/core/Component.h"

/// On the root of a bullet's look that is drawn from the side: it is mirrored while it points left, where turning
/// alone would leave it upside down.
class SideViewLook : public Component {
 public:
  void OnLateUpdate() override;
};

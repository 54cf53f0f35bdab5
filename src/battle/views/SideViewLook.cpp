/*
 * Sets the sign of the look's vertical scale from the horizontal part of its heading, keeping the
 * size, so repeated updates do not flip it back.
 */
#include "battle/views/SideViewLook.h"

#include <cmath>

#include "engine/core/Node.h"

void SideViewLook::OnLateUpdate() {
  Node& look = *GetNode();
  Vec3 scale = look.Scale();
  scale.y = std::copysign(scale.y, UnitVector(look.Angle()).x);
  look.SetScale(scale);
}

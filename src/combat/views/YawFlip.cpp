/*
 * After the frame's updates, cancels the parent's yaw on this node and picks the sign of its x
 * scale.
 */
#include "combat/views/YawFlip.h"

#include "util/MathHelper.h"

namespace Vy::Combat {

void YawFlip::Describe(Schema<YawFlip>& s) { s.Field("mirrors", &YawFlip::mirrors); }

void YawFlip::OnLateUpdate() {
  constexpr float kHalfTurn = 180;
  Node& node = *GetNode();
  const float yaw = node.Parent() ? MathHelper::GetRotation(*node.Parent()) : 0;
  MathHelper::SetRotation(node, -yaw);
  const bool facesLeft = mirrors && yaw > 0 && yaw < kHalfTurn;
  Vec3 scale = node.Scale();
  // Taking the absolute value first keeps repeated frames from flipping back: at yaw 90, both 2
  // and -2 become -2.
  scale.x = std::abs(scale.x) * (facesLeft ? -1 : 1);
  node.SetScale(scale);
}

}  // namespace Vy::Combat

/*
 * Converts between angles and directions, reads and sets node rotations, and applies comparisons
 * and arithmetic steps chosen by an enum value.
 */
#include "util/MathHelper.h"

#include "engine/core/Node.h"

namespace MathHelper {

float GetRotationByDirection(const Vec3& direction) {
  if (direction.x == 0 && direction.y == 0) return 0;
  // The negated x makes angles grow counter-clockwise: direction (-1, 0) gives 90, and (1, 0)
  // gives -90, which becomes 270.
  return FixAngle(std::atan2(-direction.x, direction.y) * kRadToDeg);
}

float FixAngle(float angle) {
  constexpr float kFullTurn = 360;
  const float remainder = std::fmod(angle, kFullTurn);
  // -90 becomes 270. The second fmod is for tiny negative remainders: adding 360 can round to
  // exactly 360, which must become 0.
  return remainder < 0 ? std::fmod(remainder + kFullTurn, kFullTurn) : remainder;
}

Vec3 GetDirectionByRotation(float rotation) {
  // Rotation 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
  return {std::sin(rotation * kDegToRad), 0, std::cos(rotation * kDegToRad)};
}

float GetRotation(const Node& node) { return FixAngle(node.Rotation().y); }

void SetRotation(Node& node, float angle) { node.SetRotation({node.Rotation().x, angle, node.Rotation().z}); }

void Fix2DRotation(Node& node) {
  constexpr float kQuarterTurn = 90;
  node.SetRotation({kQuarterTurn, node.Rotation().y, node.Rotation().z});
}

float Vector3DistanceXZ(const Vec3& a, const Vec3& b) { return glm::length(ConvertFlatVectorXZ(a - b)); }

bool IsJudgeTrue(float left, float right, JudgeType judge) {
  switch (judge) {
    case JudgeType::GT: return left > right;
    case JudgeType::LT: return left < right;
    case JudgeType::E: return left == right;
    case JudgeType::GTE: return left >= right;
    case JudgeType::LTE: return left <= right;
    case JudgeType::NE: return left != right;
  }
  // Reached by a number that matches no enumerator; GetOperatorResult likewise returns the old
  // value unchanged.
  return false;
}

float GetOperatorResult(float old, float operand, OperatorType step) {
  switch (step) {
    case OperatorType::Increase: return old + operand;
    case OperatorType::Reduce: return old - operand;
    case OperatorType::Multiply: return old * operand;
    case OperatorType::Divide: return old / operand;
    case OperatorType::Equal: return operand;
    // The result takes the sign of the old value: -7 modulo 3 is -1.
    case OperatorType::Modulo: return std::fmod(old, operand);
  }
  return old;
}

}  // namespace MathHelper

#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

class Node;

/// A comparison that data can name.
DESCRIBED_ENUM(JudgeType, GT = 1, LT = 2, E = 3, GTE = 4, LTE = 5, NE = 6);

/// An arithmetic step that data can name.
DESCRIBED_ENUM(OperatorType, Increase = 1, Reduce = 2, Multiply = 3, Divide = 4, Equal = 5, Modulo = 6);

/// Small geometric and numeric operations. Angles are in degrees.
namespace MathHelper {

/// The angle of a direction on the screen plane: 0 is up and angles grow counter-clockwise.
float GetRotationByDirection(const Vec3& direction);
/// The same angle from 0 up to 360.
float FixAngle(float angle);
/// The direction on the ground plane after a turn about the vertical axis.
Vec3 GetDirectionByRotation(float rotation);

/// A node's turn about the vertical axis.
float GetRotation(const Node& node);
void SetRotation(Node& node, float angle);
/// Lays a flat effect onto the ground plane.
void Fix2DRotation(Node& node);

inline Vec3 ConvertFlatVectorXZ(const Vec3& v) { return {v.x, 0, v.z}; }
inline Vec3 ConvertFlatVectorXY(const Vec3& v) { return {v.x, v.y, 0}; }
float Vector3DistanceXZ(const Vec3& a, const Vec3& b);
/// Compares x and y only.
inline bool IsVectorEqual(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y; }

bool IsJudgeTrue(float left, float right, JudgeType judge);
float GetOperatorResult(float old, float operand, OperatorType step);

/// Clamps, testing the lower bound first.
template <class Number>
constexpr Number CompareNumber(Number min, Number max, Number num) {
  if (num < min) return min;
  return num > max ? max : num;
}

}  // namespace MathHelper

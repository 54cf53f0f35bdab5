/*
 * Makes the ready-made tweens for nodes, drawables, groups and cameras. Node tweens mostly pick a
 * NodeVector, a pair of plain functions that read and write one vector, and pass it to Whole,
 * Plane, OneAxis or Along, while plain fields go through Member. These build the getters and
 * setters for Tweens::To or Tweens::Progress. The lambdas hold raw pointers, which works because
 * the same object is the tween's target, and a tween whose target is gone no longer calls them.
 */
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Group.h"

namespace {

/// A vector that a node has.
struct NodeVector {
  Vec3 (*get)(const Node&);
  void (*set)(Node&, const Vec3&);
};

const NodeVector kScale{[](const Node& node) { return node.Scale(); },
                        [](Node& node, const Vec3& value) { node.SetScale(value); }};
const NodeVector kRotation{[](const Node& node) { return node.Rotation(); },
                           [](Node& node, const Vec3& value) { node.SetRotation(value); }};
const NodeVector kWorld{[](const Node& node) { return node.Position(); },
                        [](Node& node, const Vec3& value) { node.SetPosition(value); }};
const NodeVector kLocal{[](const Node& node) { return node.LocalPosition(); },
                        [](Node& node, const Vec3& value) { node.SetLocalPosition(value); }};
// Two numbers are padded with z = 0 to fit the common Vec3 form.
const NodeVector kAnchored{[](const Node& node) { return Vec3(node.AnchoredPosition(), 0); },
                           [](Node& node, const Vec3& value) { node.SetAnchoredPosition(value); }};
const NodeVector kSizeDelta{[](const Node& node) { return Vec3(node.SizeDelta(), 0); },
                            [](Node& node, const Vec3& value) { node.SetSizeDelta(value); }};

enum Axis { kX, kY, kZ };

void SetAxis(Node& node, NodeVector vector, Axis axis, float value) {
  // Reads the vector anew at each step, so MoveX and MoveY can run on one node together, while a
  // whole-vector tween would overwrite both.
  Vec3 whole = vector.get(node);
  whole[axis] = value;
  vector.set(node, whole);
}

void SetPlane(Node& node, NodeVector vector, Vec2 value) { vector.set(node, Vec3(value, vector.get(node).z)); }

Tween Whole(Node* node, NodeVector vector, const Vec3& to, float seconds) {
  return Tweens::To(
      node, [=] { return vector.get(*node); }, [=](const Vec3& value) { vector.set(*node, value); }, to, seconds);
}

Tween Plane(Node* node, NodeVector vector, Vec2 to, float seconds) {
  return Tweens::To(
      node, [=] { return Vec2(vector.get(*node)); }, [=](Vec2 value) { SetPlane(*node, vector, value); }, to, seconds);
}

Tween OneAxis(Node* node, NodeVector vector, Axis axis, float to, float seconds) {
  const auto set = [=](float value) { SetAxis(*node, vector, axis, value); };
  return Tweens::To(
      node, [=] { return vector.get(*node)[axis]; }, set, to, seconds);
}

template <class Owner, class T>
Tween Member(Owner* owner, T Owner::*member, T to, float seconds) {
  // T is deduced from the member and from `to`, so the end value has to be of the field's own
  // type.
  return Tweens::To(
      owner, [=] { return owner->*member; }, [=](const T& value) { owner->*member = value; }, to, seconds);
}

Vec2 PointAlong(const std::vector<Vec2>& points, float part) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // Progress is clamped, so an overshooting ease or an incremental loop stops at the ends of the
  // path.
  float left = length * Clamp01(part);
  for (size_t i = 1; i < points.size(); ++i) {
    const float leg = glm::distance(points[i - 1], points[i]);
    // For (0, 0), (3, 0), (3, 4) at part 0.5, 3.5 of 7 is left, then 0.5 after the first leg, so
    // the result is (3, 0.5). The strict comparison also skips legs of length 0 and so avoids
    // dividing by it.
    if (left < leg) return Lerp(points[i - 1], points[i], left / leg);
    left -= leg;
  }
  return points.back();
}

Tween Along(Node* node, NodeVector vector, std::vector<Vec2> points, float seconds) {
  // Shared, so that `move` sees the start that the begin action writes.
  const auto path = std::make_shared<std::vector<Vec2>>(std::move(points));
  // Makes room for the start, which is filled in only when the tween begins. It also keeps the
  // path from being empty when no points are given.
  path->emplace(path->begin());
  const auto move = [=](float t) { SetPlane(*node, vector, PointAlong(*path, t)); };
  return Tweens::Progress(node, seconds, move, [=] { path->front() = vector.get(*node); });
}

}  // namespace

namespace Tweens {

Tween Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
  return Progress(target, seconds, [=](float t) { set(Lerp(from, to, t)); });
}

Tween Scale(Node* node, float to, float seconds) { return Whole(node, kScale, Vec3(to), seconds); }
Tween Scale(Node* node, const Vec3& to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween ScaleX(Node* node, float to, float seconds) { return OneAxis(node, kScale, kX, to, seconds); }
Tween ScaleY(Node* node, float to, float seconds) { return OneAxis(node, kScale, kY, to, seconds); }

Tween Move(Node* node, const Vec3& to, float seconds) { return Whole(node, kWorld, to, seconds); }
Tween Move(Node* node, Vec2 to, float seconds) { return Plane(node, kWorld, to, seconds); }
Tween MoveX(Node* node, float to, float seconds) { return OneAxis(node, kWorld, kX, to, seconds); }
Tween MoveY(Node* node, float to, float seconds) { return OneAxis(node, kWorld, kY, to, seconds); }
Tween LocalMove(Node* node, Vec2 to, float seconds) { return Plane(node, kLocal, to, seconds); }
Tween LocalMoveX(Node* node, float to, float seconds) { return OneAxis(node, kLocal, kX, to, seconds); }
Tween LocalMoveY(Node* node, float to, float seconds) { return OneAxis(node, kLocal, kY, to, seconds); }
Tween AnchoredMove(Node* node, Vec2 to, float seconds) { return Plane(node, kAnchored, to, seconds); }
Tween AnchoredMoveX(Node* node, float to, float seconds) { return OneAxis(node, kAnchored, kX, to, seconds); }
Tween AnchoredMoveY(Node* node, float to, float seconds) { return OneAxis(node, kAnchored, kY, to, seconds); }

Tween Path(Node* node, std::vector<Vec2> worldPoints, float seconds) {
  return Along(node, kWorld, std::move(worldPoints), seconds);
}

Tween LocalPath(Node* node, std::vector<Vec2> localPoints, float seconds) {
  return Along(node, kLocal, std::move(localPoints), seconds);
}

Tween Rotate(Node* node, float toDegrees, float seconds) { return OneAxis(node, kRotation, kZ, toDegrees, seconds); }

Tween RotateBy(Node* node, float degrees, float seconds) {
  const auto from = std::make_shared<float>();
  // Counts from the angle at the beginning, so incremental loops go on turning: 90 degrees at t =
  // 1.5 is 135 beyond it.
  const auto turn = [=](float t) { SetAxis(*node, kRotation, kZ, *from + degrees * t); };
  return Progress(node, seconds, turn, [=] { *from = node->Angle(); });
}

Tween SizeDelta(Node* node, Vec2 to, float seconds) { return Plane(node, kSizeDelta, to, seconds); }

// Does not use Member, because a member pointer cannot reach into `color`. Only the alpha is
// written, so the other channels stay free to change.
Tween Fade(Drawable* drawable, float to, float seconds) {
  return To(
      drawable, [=] { return drawable->color.a; }, [=](float alpha) { drawable->color.a = alpha; }, to, seconds);
}

Tween Fade(Group* group, float to, float seconds) { return Member(group, &Group::alpha, to, seconds); }
// Writes the alpha too, so it competes with a Fade of the same drawable.
Tween Tint(Drawable* drawable, Color to, float seconds) { return Member(drawable, &Drawable::color, to, seconds); }

Tween OrthographicSize(Camera* camera, float to, float seconds) {
  return Member(camera, &Camera::orthographicSize, to, seconds);
}

}  // namespace Tweens

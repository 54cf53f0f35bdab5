#pragma once

#include <string>

#include "engine/core/Component.h"

/// An upright box with a rounded skin: all points within `radius` of the box from `min` to `max`. A sphere has a point
/// for its box, and a capsule a line.
struct ContactShape {
  bool Overlaps(const ContactShape& other) const;
  /// The point itself when it lies inside.
  Vec3 ClosestPoint(const Vec3& point) const;

  Vec3 min, max;
  float radius = 0;
};

/// A shape that reports what it overlaps to the `ContactReceiver`s on its node, once a fixed step. Nothing is pushed
/// out. It follows its node's place and scale but stays upright.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& s);
  void OnEnable() override;
  void OnDisable() override;

  ContactShape WorldShape() const;
  Vec3 ClosestPoint(const Vec3& point) const;

  /// In the node's own space.
  Vec3 center;
  /// A trigger senses solid colliders and never another trigger, so bullets pass bullets and areas.
  bool isTrigger = false;
  /// It ignores depth, and meets only others that do.
  bool is2D = false;
  /// Tells those who touch it what it is.
  std::string tag = "Untagged";

 protected:
  /// The shape around the origin at this scale, which is never negative.
  virtual ContactShape Shape(const Vec3& scale) const = 0;

 private:
  int64_t mSerial = 0;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& s);

  float radius = 0.5f;

 protected:
  ContactShape Shape(const Vec3& scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  static void Describe(Schema<CapsuleCollider>& s);

  float radius = 0.5f;
  /// Along y, with both caps.
  float height = 2;

 protected:
  ContactShape Shape(const Vec3& scale) const override;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& s);

  Vec3 boxSize{1, 1, 1};

 protected:
  ContactShape Shape(const Vec3& scale) const override;
};

/// Marks a node as one that moves: two solid colliders collide only when one of them has a body.
class PhysicsBody : public Component {};

/// For a component that wants the contacts of the colliders on its node. It may destroy anything in these calls. A
/// collider that is disabled or destroyed leaves without an exit.
class ContactReceiver {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}

 protected:
  ~ContactReceiver() = default;
};

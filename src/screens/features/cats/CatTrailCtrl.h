#pragma once

#include "engine/core/Component.h"

class ParticleSystem;

/// Leaves particles along the way that its node moves: one kind at a stroll, another at a dash.
class CatTrailCtrl : public Component {
 public:
  static void Describe(Schema<CatTrailCtrl>& s);

  void OnStart() override { mLastPos = GetNode()->Position(); }
  void OnUpdate() override;

 private:
  /// The slow and the fast emitter.
  Ref<ParticleSystem> mObj1;
  Ref<ParticleSystem> mObj2;
  /// The world units a second above which a move is a dash.
  float mSpeed = 10;
  Vec3 mLastPos;
  /// The part of a particle that the distance has not yet made up.
  float mOwed = 0;
};

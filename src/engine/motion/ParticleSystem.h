#pragma once

#include "engine/motion/MotionSpeed.h"
#include "engine/render/Visual.h"

/// Emits small pictures that fly, spin and fade, in the world or under a canvas. Lengths are pixels in both, and each
/// Vec2 called a range is the least and the most of a random choice. It starts over whenever it is switched on.
class ParticleSystem : public Drawable {
 public:
  static void Describe(Schema<ParticleSystem>& s);
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void Draw(Painter& painter) override;

  /// Starts emitting from the beginning; living particles stay.
  void Play();
  /// Stops emitting; living particles fly on.
  void Stop() { mIsEmitting = false; }
  void Clear() { mParticles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return mIsEmitting || !mParticles.empty(); }
  int ParticleCount() const { return Count(mParticles); }

  /// Each particle takes one of these.
  std::vector<SpritePtr> pictures;
  bool autoPlay = true;
  float timeScale = 1;

  float delay = 0;       ///< Seconds from `Play` to the first particle.
  int burst = 0;         ///< Emitted at once.
  float rate = 0;        ///< Emitted each second.
  float duration = 0;    ///< How long `rate` goes on; 0 is for ever.
  bool prewarm = false;  ///< Begins as if it had been running for a particle's life.

  Vec2 radius;            ///< Range of the distance from the node at birth, along the direction of flight.
  Vec2 area;              ///< A box around the node in which they are born.
  float direction = 90;   ///< Degrees.
  float spread = 360;     ///< The whole angle around `direction`.
  Vec2 speed{100, 200};   ///< Range; negative flies inwards.
  Vec2 life{0.5f, 0.8f};  ///< Range, in seconds.
  float gravity = 0;      ///< Downwards; negative rises.
  float drag = 0;         ///< The rate at which speed is lost, per second.
  Vec2 spin;              ///< Range, in degrees a second. Spinning particles are born at any angle.
  bool aligned = false;   ///< The picture's +x points along the flight.
  /// Particles stay behind when the node moves.
  bool worldSpace = false;

  Vec2 startScale{1, 1};  ///< Range.
  float endScale = 1;     ///< A factor on the scale at birth.
  Color startColor;
  Color endColor;
  float fadeIn = 0;  ///< Parts of the life.
  float fadeOut = 0.4f;

 private:
  struct Particle {
    Vec2 origin;  ///< With `worldSpace`, where the node was at birth.
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 1;
    float angle = 0;
    float spin = 0;
    float scale = 1;
    int picture = 0;
  };

  void Simulate(float seconds);
  void EmitDue(float seconds);
  Particle NewParticle() const;
  Color ColorAt(float lived) const;

  std::vector<Particle> mParticles;
  bool mIsEmitting = false;
  bool mHasBurst = false;
  float mTime = 0;
  /// The part of a particle that `rate` has not yet made up.
  float mOwed = 0;
  MotionClock mClock;
};

/*
 * Moves, ages and draws a list of particles. `Play` resets the emission, `OnAnimate` passes scaled
 * time to `Simulate`, and `EmitDue` adds newborn particles until the duration is over. `Draw`
 * works out size and colour from the age and changes nothing in the particles.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/motion/MotionRandom.h"
#include "engine/render/Painter.h"

namespace {

constexpr int kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
  s.Base<Drawable>();
  s.Field("pictures", &ParticleSystem::pictures);
  s.Field("autoPlay", &ParticleSystem::autoPlay);
  s.Field("timeScale", &ParticleSystem::timeScale);
  s.Field("delay", &ParticleSystem::delay);
  s.Field("burst", &ParticleSystem::burst);
  s.Field("rate", &ParticleSystem::rate);
  s.Field("duration", &ParticleSystem::duration);
  s.Field("prewarm", &ParticleSystem::prewarm);
  s.Field("radius", &ParticleSystem::radius);
  s.Field("area", &ParticleSystem::area);
  s.Field("direction", &ParticleSystem::direction);
  s.Field("spread", &ParticleSystem::spread);
  s.Field("speed", &ParticleSystem::speed);
  s.Field("life", &ParticleSystem::life);
  s.Field("gravity", &ParticleSystem::gravity);
  s.Field("drag", &ParticleSystem::drag);
  s.Field("spin", &ParticleSystem::spin);
  s.Field("aligned", &ParticleSystem::aligned);
  s.Field("worldSpace", &ParticleSystem::worldSpace);
  s.Field("startScale", &ParticleSystem::startScale);
  s.Field("endScale", &ParticleSystem::endScale);
  s.Field("startColor", &ParticleSystem::startColor);
  s.Field("endColor", &ParticleSystem::endColor);
  s.Field("fadeIn", &ParticleSystem::fadeIn);
  s.Field("fadeOut", &ParticleSystem::fadeOut);
  s.Action("PlayParticles", &ParticleSystem::Play);
  s.Action("StopParticles", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
  mClock.Reset();
  if (autoPlay) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnAnimate() { Simulate(mClock.DeltaTime(*this) * timeScale); }

void ParticleSystem::Play() {
  mIsEmitting = true;
  mHasBurst = false;
  mTime = 0;
  mOwed = 0;
  // Runs through the longest life in small steps, so that particles of all ages are there at once.
  // The delay passes within this time too.
  for (float warmed = 0; prewarm && warmed < life.y; warmed += kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleSystem::Emit(int count) {
  // At the limit the rest of `count` is dropped, not put off.
  for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) mParticles.push_back(NewParticle());
}

void ParticleSystem::Simulate(float seconds) {
  if (!(seconds > 0) || !IsPlaying()) return;
  // The exponential makes the loss independent of the frame rate: a drag of 2 leaves about 37%
  // after half a second, in one step or in many.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : mParticles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept - Vec2(0, gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes after the movement, so new particles are first drawn at age 0 where they were born.
  if (mIsEmitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  mTime += seconds;
  if (mTime < delay) return;
  if (!std::exchange(mHasBurst, true)) Emit(burst);
  // Carries the fraction over: a rate of 12 and a step of 0.1 owe 1.2, so one is emitted and 0.2
  // stays. Without this a rate of 4 would never emit at such steps.
  mOwed += rate * seconds;
  const int due = ToInt(mOwed);
  mOwed -= due;
  Emit(due);
  // With no rate there is only the burst, and emission ends with it. The duration counts from the
  // end of the delay.
  if (rate <= 0 || (duration > 0 && mTime >= delay + duration)) Stop();
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  using MotionRandom::Range;
  const Vec2 kCentred{-0.5f, 0.5f};
  // Half the spread lies on each side: direction 90 with spread 60 gives 60 to 120 degrees.
  const Vec2 heading = UnitVector(direction + spread * Range(kCentred));
  Particle particle;
  particle.origin = GetNode()->Position();
  particle.position = heading * Range(radius);
  particle.position += area * Vec2{Range(kCentred), Range(kCentred)};
  particle.velocity = heading * Range(speed);
  // Never 0, because `Draw` divides by it.
  particle.life = std::max(Range(life), std::numeric_limits<float>::epsilon());
  particle.spin = Range(spin);
  particle.angle = particle.spin == 0 ? 0 : Range({0, 360});
  particle.scale = Range(startScale);
  // This is 0 for an empty list as well; `Draw` skips a particle whose picture is not in the list.
  particle.picture = MotionRandom::Index(Count(pictures));
  return particle;
}

Color ParticleSystem::ColorAt(float lived) const {
  Color shown = Lerp(startColor, endColor, lived);
  // Divides only when `fadeIn` is above `lived`, so never by 0. The fade out works alike: with
  // 0.4, a particle at 0.9 of its life has 0.1 / 0.4, a quarter of its alpha. Where both overlap,
  // they multiply.
  if (lived < fadeIn) shown.a *= lived / fadeIn;
  if (1 - lived < fadeOut) shown.a *= (1 - lived) / fadeOut;
  return shown;
}

void ParticleSystem::Draw(Painter& painter) {
  const float unit = painter.UnitsPerPixel();
  Affine emitter = GetNode()->WorldPlacement();
  if (worldSpace) painter.UseWorldSpace();
  for (const Particle& particle : mParticles) {
    if (particle.picture >= Count(pictures)) continue;
    const float lived = particle.age / particle.life;
    const float size = particle.scale * Lerp(1.f, endScale, lived) * unit;
    // A particle that stands still has no direction, so it falls back to its angle.
    const bool isAligned = aligned && particle.velocity != Vec2();
    const Vec2 along = (isAligned ? Normalized(particle.velocity) : UnitVector(particle.angle)) * size;
    // `along` is the picture's x axis, with the size as its length; the y axis is the same vector
    // turned by 90 degrees.
    const Affine placement{Vec3(along, 0), {-along.y, along.x, 0}, {0, 0, 1}, Vec3(particle.position * unit, 0)};
    // Only the place of birth is kept. Turning or scaling the node still affects living particles,
    // even with `worldSpace`.
    emitter.origin = Vec3(particle.origin, 0);
    painter.DrawSprite(*pictures[particle.picture], worldSpace ? emitter * placement : placement, ColorAt(lived));
  }
}

/*
 * Maps linear progress to eased progress with a few small curve functions. Each "out" curve is its
 * "in" curve turned round, as `1 - f(1 - t)`.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

namespace {

// The exponent must be at least 1, or the recursion would not end.
float Power(float t, int exponent) { return exponent == 1 ? t : t * Power(t, exponent - 1); }

// Dips below 0 before it rises: at 0.5 it gives about -0.088.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever lower hops, each a piece of the same parabola.
float Bounce(float t) {
  struct Hop {
    float end, middle, top;
  };
  constexpr Hop kHops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
  // Stretches time to the hops' scale. For `t` = 0.5 it is 1.375, which falls in the second hop:
  // (-0.125)² + 0.75 = 0.765625.
  const float time = t * 2.75f;
  for (const Hop& hop : kHops) {
    if (time < hop.end) return Power(time - hop.middle, 2) + hop.top;
  }
  return 1;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes both ends exact for every curve, and is how `Step` gets to 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Power(t, 2);
    case Ease::OutQuad: return 1 - Power(1 - t, 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * Power(t, 2) : 1 - 2 * Power(1 - t, 2);
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return 1 - Power(1 - t, 3);
    case Ease::InQuint: return Power(t, 5);
    case Ease::OutQuint: return 1 - Power(1 - t, 5);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return 0;
  }
  return t;
}

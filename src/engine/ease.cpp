/*
 * Maps a tween's time fraction to its progress; ApplyEase handles the ends itself, so BounceOut
 * sees only values strictly between 0 and 1.
 */
#include "engine/ease.h"

namespace gh {
namespace {

float BounceOut(float t) {
  // Four falling parabolas, each bounce smaller than the one before.
  constexpr float k = 7.5625f, d = 2.75f;
  // k equals d * d, so this piece reaches 1 at t = 1 / d, where the next starts at 0.25 + 0.75.
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Written as a negation so that not-a-number also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float u = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kQuadOut:
      return 1 - u * u;
    case Ease::kQuartOut:
      return 1 - u * u * u * u;
    case Ease::kBounceOut:
      return BounceOut(t);
  }
  return t;
}

}  // namespace gh

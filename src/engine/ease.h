// Easing curves of the tweens: each maps the fraction of a tween's time (0..1) to the fraction
// of its way (0 at the start, 1 at the end).
#pragma once

namespace gh {

enum class Ease {
  kLinear,
  kQuadOut,  // the default of every tween
  kQuartOut,
  kBounceOut,
};

inline constexpr Ease kDefaultEase = Ease::kQuadOut;

// `t` is clamped to 0..1 first.
float ApplyEase(Ease ease, float t);

}  // namespace gh

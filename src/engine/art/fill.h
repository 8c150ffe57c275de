// How a shape is painted inside its edge: one colour or a two-colour gradient. Gradient geometry
// is given in the shape's own coordinates, so a gradient turns and moves with its shape.
#pragma once

#include <variant>

#include "engine/math.h"

namespace gh::art {

// Colour runs from `fromColor` at `from` to `toColor` at `to`, held flat beyond both ends.
struct LinearGradient {
  Vec2 from, to;
  Color fromColor, toColor;
};

// Colour runs from `innerColor` at `center` to `outerColor` at `radius`, held flat beyond it.
struct RadialGradient {
  Vec2 center;
  float radius = 1;
  Color innerColor, outerColor;
};

using Fill = std::variant<Color, LinearGradient, RadialGradient>;

}  // namespace gh::art

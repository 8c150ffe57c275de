// How the main camera frames the battle lane. The bases stand at the middle of the left and right
// screen edges, so the lane runs across the middle of the portrait screen, with the top bar
// above it and the battle controls below.
#pragma once

#include "engine/math.h"

namespace gh {

// Half the view's height in world units: the 9:16 view is 9 units wide and 16 tall.
inline constexpr float kCameraOrthographicSize = 8.0f;
inline constexpr Vec3 kCameraPosition{0, 0, -10};
inline constexpr Color kSkyColor{0.53f, 0.75f, 0.92f, 1};

}  // namespace gh

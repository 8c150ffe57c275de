// The portrait canvas the game is laid out for. Screen points, interface world positions and
// pointer positions are all in its pixels, origin at the bottom left, y up; the backend scales
// the canvas to the window.
#pragma once

namespace gh {

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;
inline constexpr float kCanvasAspect = kCanvasWidth / kCanvasHeight;  // 0.5625

}  // namespace gh

// Where a text block sits relative to its reference point or inside its rectangle.
#pragma once

namespace gh {

enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// 0, 0.5 or 1 from the left / from the bottom.
constexpr float AnchorX(TextAnchor a) {
  return float(int(a) % 3) * 0.5f;
}
constexpr float AnchorY(TextAnchor a) {
  return 1.0f - float(int(a) / 3) * 0.5f;
}

}  // namespace gh

// A rasterised sprite: 8-bit RGBA, rows top to bottom, straight (not premultiplied) alpha, the
// form SDL's default blend mode expects when the backend uploads it as a texture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gh::art {

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // w * h * 4 bytes

  // The four bytes of pixel (x, y); callers keep x, y inside the image.
  const uint8_t* Pixel(int x, int y) const {
    return rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
  }
};

}  // namespace gh::art

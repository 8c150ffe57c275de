// Tweens of a scene. Placeholder until the tween module lands.
#pragma once

#include <cstddef>

namespace gh {

class Tweener {
 public:
  void Update(float dt) { (void)dt; }
  void Clear() {}
  size_t size() const { return 0; }
};

}  // namespace gh

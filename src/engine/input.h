// Input of one frame, fed by the platform (or a test) before the frame runs.
// Pointer positions are in canvas units: 1080 × 1920, origin at the bottom left, y up.
#pragma once

#include <array>
#include <vector>

#include "engine/math.h"

namespace gh {

enum class Key { kUnknown = 0, kSpace, kG, kEscape, kReturn, kCount };

struct PointerEvent {
  enum class Kind { kDown, kUp, kMove };
  Kind kind;
  Vec2 position;
};

class Input {
 public:
  // The key went down during this frame (no auto-repeat).
  bool GetKeyDown(Key k) const { return down_[size_t(k)]; }
  void PressKey(Key k) { down_[size_t(k)] = true; }

  void PushPointer(PointerEvent e) { pointer_.push_back(e); }
  // A whole tap (down then up) at one place.
  void Tap(Vec2 canvasPoint) {
    PushPointer({PointerEvent::Kind::kDown, canvasPoint});
    PushPointer({PointerEvent::Kind::kUp, canvasPoint});
  }
  // Taken by the interface's event system in the input stage of the frame.
  std::vector<PointerEvent> TakePointerEvents() {
    std::vector<PointerEvent> out;
    out.swap(pointer_);
    return out;
  }

  void EndFrame() { down_.fill(false); }

 private:
  std::array<bool, size_t(Key::kCount)> down_{};
  std::vector<PointerEvent> pointer_;
};

}  // namespace gh

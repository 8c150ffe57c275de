// Haptic feedback. The desktop form rumbles an attached game controller; headless it does nothing.
#pragma once

namespace gh {

enum class HapticPattern { kWarning };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(HapticPattern pattern) = 0;
};

class NoHaptics : public Haptics {
 public:
  void Play(HapticPattern) override {}
};

// Counts what was played; for tests.
class CountingHaptics : public Haptics {
 public:
  void Play(HapticPattern) override { ++played; }
  int played = 0;
};

}  // namespace gh

// Frame time of a scene: scaled game time, unscaled real time and the fixed physics step.
#pragma once

#include <cstdint>

namespace gh {

struct Time {
  // The longest frame the real-time clock hands to a scene; a stall beyond it plays as slow motion.
  static constexpr float kMaxFrame = 1.0f / 3.0f;
  static constexpr float kFixedStep = 0.02f;

  float deltaTime = 0;          // scaled; 0 while timeScale is 0
  float unscaledDeltaTime = 0;  // real
  float fixedDeltaTime = kFixedStep;
  float timeScale = 1;
  double time = 0;  // scaled seconds since the scene started
  double unscaledTime = 0;
  int targetFrameRate = -1;  // -1: as fast as the display allows
  int64_t frameCount = 0;

  // Caps a measured wall-clock frame the way the game expects (tests set frames explicitly).
  static float ClampRealFrame(float seconds) {
    if (!(seconds > 0)) return 0;
    return seconds > kMaxFrame ? kMaxFrame : seconds;
  }

  void BeginFrame(float realSeconds) {
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    time += deltaTime;
    unscaledTime += realSeconds;
    ++frameCount;
  }
};

}  // namespace gh

// A battle held at a steady crowd for benchmarks: `count` units, half on each side, spread over
// the lane. Units that fall are replaced, and so are units that reach the far base (they would
// stand there for good), so every measured frame sees the same mix of walking, fighting and dying
// units however long the measurement runs. The bases cannot fall, so the battle never ends.
#pragma once

#include <chrono>
#include <vector>

#include "app/playable_game.h"

namespace gh {

class UnitController;
class UnitList;

class SteadyCrowd {
 public:
  // Starts a battle in `game` (booted and loaded): through the Battle button when `withInterface`
  // (its screen, its waves), else only the two bases.
  SteadyCrowd(PlayableGame& game, int count, bool withInterface = false);

  // Replaces the units standing at a base and brings both sides back to half the count each.
  // Call it between measured frames.
  void Refill();
  // Hits `n` live units, alternately on either side, so hard that each dies at once.
  void Kill(int n);
  int alive() const;

 private:
  void Spawn(bool enemy);
  void RetireFromBases(UnitList& side);
  void MakeBasesStand();

  PlayableGame& game_;
  int count_;
};

// The worst and the mean of timed sections, for benchmarks that time each frame themselves.
class FrameTimes {
 public:
  using Clock = std::chrono::steady_clock;
  void Add(double seconds) {
    if (seconds > worst_) worst_ = seconds;
    total_ += seconds;
    ++n_;
  }
  double worstMs() const { return worst_ * 1e3; }
  double meanMs() const { return n_ ? total_ / double(n_) * 1e3 : 0; }
  long count() const { return n_; }

  static double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  double worst_ = 0, total_ = 0;
  long n_ = 0;
};

}  // namespace gh

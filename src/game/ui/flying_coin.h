// One battle coin on its way to the coin counter. It stands where it was earned for `delay`
// seconds, flies the path in 0.75 s and vanishes; the counter icon then bumps, and when the bump
// has grown the coin counts: the battle's coins, the coin mission, the counter text, the sound.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace gh {

class FlyingCoin : public Behaviour {
 public:
  // The points are copied: the spawner's list is reused by the next coin.
  void StartFly(const std::vector<Vec3>& coinPathPoints, double coinValue, float delay);

 private:
  // Counts the coins whatever became of the coin's own object.
  static void Land(double coinValue);
};

}  // namespace gh

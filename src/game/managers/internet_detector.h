// The game does not run without a network: while the device has none, the no-internet overlay
// shows and the game stands still (time scale 0); when the network is back, the overlay goes and
// the game runs on at time scale 1. The watch asks once at once, then every `repeatRate` seconds
// of real time, for as long as it exists.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace gh {

class Reachability;

class InternetDetector : public Behaviour {
 public:
  float repeatRate = 1.0f;  // seconds of real time between two checks
  Ref<GameObject> NoInternetUI;
  // Set by the scene; without one the device counts as online.
  const Reachability* reachability = nullptr;

  void OnEnable() override;
  void detectInternet();

 private:
  Sequence RepeatFunction();
  bool polling_ = false;
};

}  // namespace gh

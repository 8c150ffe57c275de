// Holds the loop to the scene's target frame rate when presenting does not already: no vsync, a
// display of unknown rate, or one faster than the target. Deadlines advance by whole intervals,
// so the rate averages out exactly even though sleeps are coarse.
#pragma once

namespace gh::sdl {

class FramePacer {
 public:
  // Seconds to wait after a frame that ended at `now` (seconds on a steady clock).
  // `vsyncHz` is the refresh presenting waits for; 0 when it waits for none or the rate is
  // unknown. A target of 0 or less means as fast as presenting allows.
  double Wait(double now, int targetFrameRate, int vsyncHz);
  // Forgets the schedule (after a pause), so the next frame does not try to catch up.
  void Reset() { next_ = -1; }

 private:
  double next_ = -1;
};

}  // namespace gh::sdl

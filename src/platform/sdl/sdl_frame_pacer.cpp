#include "platform/sdl/sdl_frame_pacer.h"

namespace gh::sdl {

double FramePacer::Wait(double now, int targetFrameRate, int vsyncHz) {
  // Sleeping on top of a refresh that is already no faster than the target would miss frames.
  if (targetFrameRate <= 0 || (vsyncHz > 0 && vsyncHz <= targetFrameRate)) {
    Reset();
    return 0;
  }
  const double interval = 1.0 / double(targetFrameRate);
  // First frame, or a frame so late that catching up would mean a burst: start afresh.
  if (next_ < 0 || now > next_ + interval) next_ = now;
  next_ += interval;
  return next_ > now ? next_ - now : 0;
}

}  // namespace gh::sdl

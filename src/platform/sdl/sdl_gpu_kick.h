// Starts the GPU on the draw calls of a frame queued so far, while the rest of the frame is still
// being built. SDL holds its draw calls back until the frame is presented or read, and a GL
// driver holds them back until it is flushed, so without a kick the whole frame is built first
// and only then drawn; kicked at a few points, the drawing of the first part overlaps the
// building of the next. Only the order in which the work is done changes, not the pixels.
#pragma once

#include <SDL.h>

namespace gh::sdl {

class GpuKick {
 public:
  // Kicks an OpenGL renderer's context; any other renderer draws as it goes, and is left alone.
  explicit GpuKick(SDL_Renderer* renderer);

  void operator()() const;
  bool active() const { return flush_ != nullptr; }

 private:
  using Flush = void (*)();
  SDL_Renderer* renderer_;
  Flush flush_ = nullptr;
};

}  // namespace gh::sdl

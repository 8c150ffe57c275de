#include "platform/sdl/sdl_gpu_kick.h"

#include <string_view>

namespace gh::sdl {

GpuKick::GpuKick(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return;  // opengl, opengles2
  // glFlush takes nothing and returns nothing on every platform SDL's GL renderers run on.
  flush_ = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
}

void GpuKick::operator()() const {
  if (!flush_) return;
  // SDL's queue goes to GL first (its context current), then GL's queue to the rasteriser.
  SDL_RenderFlush(renderer_);
  flush_();
}

}  // namespace gh::sdl

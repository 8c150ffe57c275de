// Frames as pictures: a scene rendered into an offscreen target and written as a PNG. The
// headless form needs no window and no video driver at all (a software renderer drawing into a
// surface), so the headless driver can take screenshots anywhere.
#pragma once

#include <memory>
#include <string>

#include "engine/render/screen.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_texture_cache.h"

namespace gh {
class Scene;
}

namespace gh::sdl {

class SdlRenderer;

struct ScreenshotSize {
  int width = int(kCanvasWidth);  // another aspect than 9:16 shows the letterbox bars
  int height = int(kCanvasHeight);
};

// The scene as a screen of that size would show it, drawn by a software renderer into a
// surface of RGBA bytes (R first). Null with `error` filled on failure.
SurfacePtr RenderToSurface(Scene& scene, const TextureSource& textures, ScreenshotSize size,
                           std::string* error, std::shared_ptr<SdlFonts> fonts = nullptr);

// The same through an existing renderer (a window's): drawn into a target texture of that size
// and read back; the renderer's own target is left as it was.
SurfacePtr CaptureFrame(SdlRenderer& renderer, Scene& scene, ScreenshotSize size,
                        std::string* error);

bool SavePng(SDL_Surface* surface, const std::string& path, std::string* error);

// RenderToSurface, then SavePng.
bool SaveScreenshotPng(Scene& scene, const TextureSource& textures, const std::string& path,
                       std::string* error, ScreenshotSize size = {});

}  // namespace gh::sdl

/*
 * Turns one frame of a scene into pixels in memory and, if asked, into a PNG. Both ways of drawing
 * check the size first and hand back a surface the caller owns: one draws straight into it with a
 * temporary software renderer, the other draws into a texture and copies the pixels out. Failures
 * come back as null or false, with the reason in `error` unless that is null.
 */
#include "platform/sdl/sdl_screenshot.h"

#include <SDL_image.h>

#include "platform/sdl/sdl_renderer.h"

namespace gh::sdl {
namespace {

SurfacePtr Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
  return nullptr;
}

bool SensibleSize(ScreenshotSize s, std::string* error) {
  // At the limit a 32-bit picture takes 16384 * 16384 * 4 = 2^30 bytes, which still fits a signed
  // 32-bit int.
  if (s.width > 0 && s.height > 0 && s.width <= 16384 && s.height <= 16384) return true;
  if (error)
    *error = "screenshot size " + std::to_string(s.width) + " x " + std::to_string(s.height) +
             " is not between 1 and 16384 pixels a side";
  return false;
}

}  // namespace

SurfacePtr RenderToSurface(Scene& scene, const TextureSource& textures, ScreenshotSize size,
                           std::string* error, std::shared_ptr<SdlFonts> fonts) {
  if (!SensibleSize(size, error)) return nullptr;
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return Fail(error, "no surface for the screenshot");
  // Declared after the surface so that it is destroyed first: it draws into the surface's pixels.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return Fail(error, "no software renderer for the screenshot");
  {
    SdlRenderer draw(renderer.get(), textures, std::move(fonts));
    draw.SetTargetSurface(surface.get());
    draw.DrawFrame(scene);
    // SDL may still hold queued drawing, and the surface is returned without a read-back that
    // would carry it out.
    SDL_RenderFlush(renderer.get());
  }
  return surface;
}

SurfacePtr CaptureFrame(SdlRenderer& draw, Scene& scene, ScreenshotSize size, std::string* error) {
  if (!SensibleSize(size, error)) return nullptr;
  SDL_Renderer* r = draw.renderer();
  TexturePtr target(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.width, size.height));
  if (!target) return Fail(error, "no offscreen target for the screenshot");
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return Fail(error, "no surface for the screenshot");
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  if (SDL_SetRenderTarget(r, target.get()) != 0)
    return Fail(error, "the renderer cannot draw offscreen");
  draw.DrawFrame(scene);
  // Read before the old target is put back, since SDL reads from the current one.
  const int read =
      SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
  SDL_SetRenderTarget(r, previous);
  if (read != 0) return Fail(error, "the screenshot could not be read back");
  return surface;
}

bool SavePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  if (!surface) {
    if (error) *error = "no picture to write to " + path;
    return false;
  }
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool SaveScreenshotPng(Scene& scene, const TextureSource& textures, const std::string& path,
                       std::string* error, ScreenshotSize size) {
  SurfacePtr surface = RenderToSurface(scene, textures, size, error);
  // The null test comes first so that SavePng does not replace the drawing error with its own.
  return surface && SavePng(surface.get(), path, error);
}

}  // namespace gh::sdl

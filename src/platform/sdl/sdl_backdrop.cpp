/*
 * Keeps the painted backdrop between frames and paints it again only when needed. One Show paints
 * into a texture that Prepare makes to the target's size; the other paints into the frame and
 * reads the pixels back from the canvas. Both share key_, holds_ and the paint count.
 */
#include "platform/sdl/sdl_backdrop.h"

#include <algorithm>
#include <utility>

namespace gh::sdl {
namespace {

bool SameMatrix(const Mat4& a, const Mat4& b) {
  // Exact comparison: the smallest change in an entry leads to a repaint.
  return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m));
}

bool SameBox(const Letterbox& a, const Letterbox& b) {
  return a.x == b.x && a.y == b.y && a.scale == b.scale && a.outputWidth == b.outputWidth &&
         a.outputHeight == b.outputHeight;
}

}  // namespace

bool BackdropKey::Piece::operator==(const Piece& o) const {
  return texture == o.texture && textureRect == o.textureRect && SameMatrix(world, o.world) &&
         local == o.local && color == o.color;
}

bool BackdropKey::operator==(const BackdropKey& o) const {
  return background == o.background && SameMatrix(toCanvas, o.toCanvas) && SameBox(box, o.box) &&
         targetWidth == o.targetWidth && targetHeight == o.targetHeight && pieces == o.pieces;
}

Uint32 SdlBackdrop::Format() const {
  // What is being drawn into now decides first, then SetTargetFormat, then the window; ARGB8888 is
  // the last resort.
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    Uint32 format = 0;
    if (SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) == 0) return format;
  }
  if (targetFormat_ != SDL_PIXELFORMAT_UNKNOWN) return targetFormat_;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
    if (Uint32 format = SDL_GetWindowPixelFormat(window); format != SDL_PIXELFORMAT_UNKNOWN)
      return format;
  return SDL_PIXELFORMAT_ARGB8888;
}

bool SdlBackdrop::Prepare(int w, int h) {
  if (texture_ && w == w_ && h == h_) return true;
  // Cleared before anything can fail: a new texture has no picture yet, so Show must paint even if
  // the key equals the last one.
  holds_ = false;
  texture_.reset();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
    return false;
  texture_.reset(SDL_CreateTexture(renderer_, Format(), SDL_TEXTUREACCESS_TARGET, w, h));
  if (!texture_) return false;
  // Opaque, copied pixel for pixel.
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  w_ = w;
  h_ = h;
  return true;
}

bool SdlBackdrop::Show(BackdropKey key, const SDL_Rect& clip, const std::function<void()>& paint) {
  if (!Prepare(key.targetWidth, key.targetHeight)) return false;
  if (!holds_ || !(key == key_)) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
    // The same pixels as the frame would get: the same clip, the same coordinates.
    SDL_RenderSetClipRect(renderer_, &clip);
    paint();
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, &clip);
    // Stored only after painting, so the early return above leaves key_ describing what was last
    // painted.
    key_ = std::move(key);
    holds_ = true;
    ++paints_;
  }
  SDL_RenderCopy(renderer_, texture_.get(), &clip, &clip);
  return true;
}

void SdlBackdrop::Show(BackdropKey key, const SDL_Rect& clip, const std::function<void()>& paint,
                       SoftwareCanvas& canvas) {
  // Not used on a canvas. Without it, Prepare clears holds_ if the other Show is called later,
  // which then paints its new texture instead of copying it empty.
  texture_.reset();
  if (!holds_ || !(key == key_) || picture_.w != clip.w || picture_.h != clip.h) {
    paint();
    picture_ = canvas.Read(clip);
    key_ = std::move(key);
    holds_ = true;
    ++paints_;
    return;
  }
  canvas.Put(picture_, {clip.x, clip.y, clip.w, clip.h});
}

}  // namespace gh::sdl

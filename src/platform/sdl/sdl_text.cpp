/*
 * Rasterises texts with SDL_ttf and keeps each result in a hash map under its full key. Get looks
 * a key up, calls Render on a miss and stamps the entry with the current frame. EndFrame advances
 * that frame and sweeps out entries with an old stamp, so a pointer from Get may end at any later
 * EndFrame.
 */
#include "platform/sdl/sdl_text.h"

#include <functional>

namespace gh::sdl {
namespace {

int WrappedAlign(TextKey::Align a) {
  switch (a) {
    case TextKey::Align::kLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextKey::Align::kRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextKey::Align::kCenter:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

bool AllBlank(const std::string& s) {
  return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

size_t TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  mix(size_t(k.pixelSize));
  mix(size_t(k.wrapWidth));
  // Bold takes bit 0, the alignment bits 1 and 2, the outline bit 3 and up: bold, right-aligned
  // with outline 1 gives 1 | 4 | 8 = 13.
  mix(size_t(k.bold) | size_t(k.align) << 1 | size_t(k.outline) << 3);
  return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

const TextTexture* SdlTextCache::Get(const TextKey& key) {
  auto it = entries_.find(key);
  // An empty result is stored too, so a blank or failed text is not tried again until its entry is
  // swept.
  if (it == entries_.end()) it = entries_.emplace(key, Render(key)).first;
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

TextTexture SdlTextCache::Render(const TextKey& key) {
  TextTexture out;
  if (key.pixelSize <= 0 || AllBlank(key.text)) return out;
  TTF_Font* font = fonts_.Get(key.bold, key.pixelSize);
  if (!font) return out;
  ++renders_;
  TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
  const SDL_Color white{255, 255, 255, 255};
  // The font is shared by every text of its size: its outline is set for this one render only.
  TTF_SetFontOutline(font, key.outline);
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                    Uint32(key.wrapWidth > 0 ? key.wrapWidth : 0)));
  TTF_SetFontOutline(font, 0);
  if (!surface) return out;
  out.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!out.texture) return out;
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(out.texture.get(), SDL_ScaleModeLinear);
  if (keepPictures_) {
    out.picture = std::make_unique<CanvasPicture>(PictureFromSurface(surface.get()));
    SDL_SetTextureUserData(out.texture.get(), out.picture.get());
  }
  out.width = surface->w;
  out.height = surface->h;
  return out;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // A text last used in frame 0 survives the sweep at 120, as 120 is not above kKeepFrames, and
  // goes at 180.
  std::erase_if(entries_,
                [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace gh::sdl

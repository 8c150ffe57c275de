#include "platform/sdl/sdl_texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace gh::sdl {
namespace {

// Edge softened over a pixel and a half, so a scaled-down dot still looks round.
art::Image MakeDot(int side) {
  art::Image img;
  img.w = img.h = side;
  img.rgba.assign(size_t(side) * size_t(side) * 4, 255);
  const float c = float(side) * 0.5f, r = c - 1.0f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c);
      float a = std::clamp((r - d) / 1.5f + 0.5f, 0.0f, 1.0f);
      img.rgba[(size_t(y) * size_t(side) + size_t(x)) * 4 + 3] = uint8_t(std::lround(a * 255));
    }
  return img;
}

}  // namespace

TextureSource TexturesFromMap(const std::map<std::string, art::Image>& images) {
  return [&images](const std::string& key) -> const art::Image* {
    auto it = images.find(key);
    return it != images.end() ? &it->second : nullptr;
  };
}

TexturePtr UploadRgba(SDL_Renderer* renderer, const art::Image& image) {
  if (image.w <= 0 || image.h <= 0 || image.rgba.size() < size_t(image.w) * size_t(image.h) * 4)
    return nullptr;
  TexturePtr t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 image.w, image.h));
  if (!t) return nullptr;
  SDL_UpdateTexture(t.get(), nullptr, image.rgba.data(), image.w * 4);
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, TextureSource source)
    : renderer_(renderer), source_(std::move(source)) {}

SDL_Texture* SdlTextureCache::Get(const std::string& key) {
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  const art::Image* image = source_ ? source_(key) : nullptr;
  TexturePtr t = image ? UploadRgba(renderer_, *image) : nullptr;
  if (!t)
    Log::Error("texture \"" + key + "\" " +
               (image ? std::string("could not be uploaded: ") + SDL_GetError() : "has no image"));
  return textures_.emplace(key, std::move(t)).first->second.get();
}

SDL_Texture* SdlTextureCache::Dot() {
  if (!dot_) dot_ = UploadRgba(renderer_, MakeDot(64));
  return dot_.get();
}

}  // namespace gh::sdl

// The renderer's copies of the procedural art: each image is uploaded once, the first time a
// sprite names its texture, and kept until the cache goes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/art/image.h"
#include "platform/sdl/sdl_handles.h"

namespace gh::sdl {

// The pixels for a texture key (Sprite::texture); null for a key it does not know.
using TextureSource = std::function<const art::Image*(const std::string& key)>;

// A source reading a map of images that outlives it.
TextureSource TexturesFromMap(const std::map<std::string, art::Image>& images);

class SdlTextureCache {
 public:
  SdlTextureCache(SDL_Renderer* renderer, TextureSource source);

  // Uploaded on first use; null when the source has no such image (logged once per key).
  SDL_Texture* Get(const std::string& key);
  // A soft white disc, for particles that have no picture of their own.
  SDL_Texture* Dot();

 private:
  SDL_Renderer* renderer_;
  TextureSource source_;
  std::unordered_map<std::string, TexturePtr> textures_;  // a null entry remembers a miss
  TexturePtr dot_;
};

// Makes a texture from straight-alpha RGBA rows (top row first), blended and smoothly scaled.
TexturePtr UploadRgba(SDL_Renderer* renderer, const art::Image& image);

}  // namespace gh::sdl

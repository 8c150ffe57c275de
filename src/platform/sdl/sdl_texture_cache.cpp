/*
 * Uploads images on demand and hands out regions that tell where each one lies. Get asks the
 * source for a key it does not hold and passes the image to Upload, which trims it and tries the
 * atlas when packing is on, and otherwise makes a texture for it alone. LetGoOfUnneeded undoes
 * this through Release for the keys the source names, which ends the region pointers handed out
 * for them.
 */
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
  // The colour stays white even where the alpha falls to zero, so smooth scaling mixes no dark
  // fringe into the rim.
  img.rgba.assign(size_t(side) * size_t(side) * 4, 255);
  const float c = float(side) * 0.5f, r = c - 1.0f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c);
      // With side 64, r is 31: alpha is full up to 30.25 pixels from the centre, half at 31 and
      // zero from 31.75.
      float a = std::clamp((r - d) / 1.5f + 0.5f, 0.0f, 1.0f);
      img.rgba[(size_t(y) * size_t(side) + size_t(x)) * 4 + 3] = uint8_t(std::lround(a * 255));
    }
  return img;
}

}  // namespace

TextureSource TexturesFromMap(const std::map<std::string, art::Image>& images) {
  return {[&images](const std::string& key) -> const art::Image* {
            auto it = images.find(key);
            return it != images.end() ? &it->second : nullptr;
          },
          nullptr, nullptr};
}

TextureSource TexturesTakenFromMap(std::map<std::string, art::Image>& images) {
  TextureSource source = TexturesFromMap(images);
  // This destroys the image that find returned, so it may be called only after the pixels have
  // been read.
  source.uploaded = [&images](const std::string& key) { images.erase(key); };
  return source;
}

TexturePtr CreateRgbaTexture(SDL_Renderer* renderer, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  TexturePtr t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

TexturePtr UploadRgba(SDL_Renderer* renderer, const art::Image& image,
                      std::optional<SDL_Rect> part) {
  if (image.w <= 0 || image.h <= 0 || image.rgba.size() < size_t(image.w) * size_t(image.h) * 4)
    return nullptr;
  const SDL_Rect r = part.value_or(SDL_Rect{0, 0, image.w, image.h});
  if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > image.w || r.y + r.h > image.h)
    return nullptr;
  TexturePtr t = CreateRgbaTexture(renderer, r.w, r.h);
  // The pitch is a row of the whole image, not of the part, so that SDL steps correctly between
  // rows read in place: a part 10 pixels wide in an image 100 wide advances 400 bytes per row.
  if (t) SDL_UpdateTexture(t.get(), nullptr, image.Pixel(r.x, r.y), image.w * 4);
  return t;
}

// Under kAuto, a null renderer or one whose info cannot be read leaves packed_ at its default,
// true.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, TextureSource source,
                                 TexturePacking packing)
    : renderer_(renderer), source_(std::move(source)), atlas_(renderer) {
  SDL_RendererInfo info{};
  if (packing != TexturePacking::kAuto)
    packed_ = packing == TexturePacking::kPacked;
  else if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
    packed_ = !(info.flags & SDL_RENDERER_SOFTWARE);
}

// An empty result means failure; a region with a null texture is a success with nothing to draw.
// Callers have to tell the two apart.
std::optional<TextureRegion> SdlTextureCache::Upload(const art::Image& image) {
  if (image.w <= 0 || image.h <= 0 || image.rgba.size() < size_t(image.w) * size_t(image.h) * 4)
    return std::nullopt;
  const SDL_Rect kept = packed_ ? OpaqueBounds(image, kRim) : SDL_Rect{0, 0, image.w, image.h};
  // A picture clear all over has nothing to keep, and draws nothing.
  if (kept.w == 0) return TextureRegion{nullptr, 1, 1, image.w, image.h, kept};
  std::optional<TextureRegion> region;
  if (packed_) region = atlas_.Add(image, kept);
  if (!region) {
    // Filled from the kept rows where they lie: a large picture is not copied on its way.
    TexturePtr own = UploadRgba(renderer_, image, kept);
    if (!own) return std::nullopt;
    if (keepPictures_) {
      pictures_.push_back(std::make_unique<CanvasPicture>(
          PictureFromRgba(image.Pixel(kept.x, kept.y), kept.w, kept.h, image.w * 4)));
      // The user data points at the heap object, not at the vector's slot, so it stays good as
      // pictures_ grows. Release uses it to find the picture again.
      SDL_SetTextureUserData(own.get(), pictures_.back().get());
    }
    own_.push_back(std::move(own));
    region = TextureRegion{own_.back().get(), kept.w, kept.h};
  }
  region->imageWidth = image.w;
  region->imageHeight = image.h;
  region->kept = kept;
  return region;
}

const TextureRegion* SdlTextureCache::Get(const std::string& key) {
  auto it = regions_.find(key);
  if (it == regions_.end()) {
    const art::Image* image = source_.find ? source_.find(key) : nullptr;
    if (!image) {
      // Not remembered as a miss: the source may have it by the next frame.
      if (missing_.insert(key).second) Log::Error("texture \"" + key + "\" has no image");
      return nullptr;
    }
    std::optional<TextureRegion> region = Upload(*image);
    if (region) {
      // The source may free the image in this call, so `image` must not be read after it.
      if (source_.uploaded) source_.uploaded(key);
    } else {
      Log::Error("texture \"" + key + "\" could not be uploaded: " + SDL_GetError());
    }
    // A failed upload is stored as an empty region, so later calls return null without another try
    // or log line until Release forgets the key.
    it = regions_.emplace(key, region).first;
  }
  return it->second ? &*it->second : nullptr;
}

void SdlTextureCache::LetGoOfUnneeded() {
  if (!source_.letGo) return;
  for (const std::string& key : source_.letGo()) Release(key);
}

void SdlTextureCache::Release(const std::string& key) {
  missing_.erase(key);
  auto it = regions_.find(key);
  if (it == regions_.end()) return;
  // The texture pointer is copied out first, because erasing the entry destroys the region that
  // holds it.
  SDL_Texture* texture = it->second ? it->second->texture : nullptr;
  regions_.erase(it);
  // A page goes with the last picture on it; a texture of its own goes with its picture.
  if (!texture || atlas_.Release(texture)) return;
  // The picture is looked up through the texture, so this has to come before the texture itself is
  // destroyed below.
  if (const void* picture = SDL_GetTextureUserData(texture))
    std::erase_if(pictures_, [picture](const auto& p) { return p.get() == picture; });
  std::erase_if(own_, [texture](const TexturePtr& t) { return t.get() == texture; });
}

// The dot is made on first use and held outside regions_, so no key releases it. After a failed
// upload dot_ stays empty and the next call tries again.
const TextureRegion* SdlTextureCache::Dot() {
  if (!dot_) dot_ = Upload(MakeDot(64));
  return dot_ ? &*dot_ : nullptr;
}

}  // namespace gh::sdl

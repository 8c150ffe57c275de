// The renderer's copies of the procedural art: each image is uploaded once, the first time a
// sprite names its texture (on any frame: art made after the game began draws as well), and kept
// until the cache goes or the source lets it go. The source is told of each upload, so it may
// let the pixels go.
//
// On an accelerated renderer only the part of an image that is not clear is kept (no time goes
// on blending clear pixels), packed into a shared atlas page, so that the sprites of a frame come
// from few textures and go to the GPU in few calls; an image too large for a page gets a texture
// of its own. SDL's software renderer gets whole images, each a texture of its own: it draws
// picture by picture whatever it is handed, so sharing gains it nothing, and it would not draw
// quite the same pixels from a page: it truncates a quad's corners to whole pixels (a quad cut to
// the opaque part lands elsewhere) and crops a mirrored picture out of a page through a scratch
// surface that it blends another way.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/art/image.h"
#include "platform/sdl/sdl_atlas.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_software_canvas.h"

namespace gh::sdl {

// Where the cache finds the pixels for a texture key (Sprite::texture).
struct TextureSource {
  // The image; null for a key it does not know (asked again the next time the key is drawn).
  std::function<const art::Image*(const std::string& key)> find;
  // Told once the image of that key is in a texture and its pixels are no longer needed; none:
  // the source keeps them.
  std::function<void(const std::string& key)> uploaded;
  // Asked before each frame: the keys whose pictures are not expected on screen again (the art
  // of an age left behind); their textures go, and should one be drawn after all, its image is
  // found again. None: every texture stays.
  std::function<std::vector<std::string>()> letGo;
};

// A source reading a map of images that outlives it, the images left in place: for renderers
// made again and again from the same pixels (screenshots, tests, benchmarks).
TextureSource TexturesFromMap(const std::map<std::string, art::Image>& images);
// A source taking each image out of the map once it is uploaded, so that only the texture holds
// its pixels: for the one renderer of a window, which keeps its textures for good.
TextureSource TexturesTakenFromMap(std::map<std::string, art::Image>& images);

// Whether images are trimmed and packed into pages: as suits the renderer (packed unless it is
// SDL's software renderer), or either way whatever the renderer (for tests).
enum class TexturePacking { kAuto, kPacked, kWhole };

class SdlTextureCache {
 public:
  SdlTextureCache(SDL_Renderer* renderer, TextureSource source,
                  TexturePacking packing = TexturePacking::kAuto);

  // Where the image of that key is, uploaded on first use; null when the source has no such image
  // (yet) or it cannot be uploaded (logged once per key).
  const TextureRegion* Get(const std::string& key);
  // A soft white disc, for particles that have no picture of their own.
  const TextureRegion* Dot();
  // Lets go of the textures the source no longer needs (TextureSource::letGo): between frames,
  // as it frees the textures of regions handed out before.
  void LetGoOfUnneeded();

  // Clear pixels kept around the opaque part of an image.
  static constexpr int kRim = 2;

  // Each image uploaded from now on also keeps its pixels as the texture's picture, for a
  // software canvas to draw from (unpacked images only).
  void KeepPictures() { keepPictures_ = true; }

  bool packed() const { return packed_; }
  size_t atlasPages() const { return atlas_.pages(); }
  size_t ownTextures() const { return own_.size(); }

 private:
  std::optional<TextureRegion> Upload(const art::Image& image);
  void Release(const std::string& key);

  SDL_Renderer* renderer_;
  bool packed_ = true;  // trimmed and packed into pages
  TextureSource source_;
  SdlAtlas atlas_;
  std::vector<TexturePtr> own_;  // the images too large for a page
  bool keepPictures_ = false;
  std::vector<std::unique_ptr<CanvasPicture>> pictures_;  // each an own_ texture's user data
  std::unordered_map<std::string, std::optional<TextureRegion>> regions_;  // none: upload failed
  std::unordered_set<std::string> missing_;  // keys the source had no image for, logged
  std::optional<TextureRegion> dot_;
};

// A texture for straight-alpha RGBA rows (top row first), blended and smoothly scaled; its
// pixels are undefined until updated.
TexturePtr CreateRgbaTexture(SDL_Renderer* renderer, int w, int h);
// The same, filled with the image, or with the part of it that `part` frames (read in place).
TexturePtr UploadRgba(SDL_Renderer* renderer, const art::Image& image,
                      std::optional<SDL_Rect> part = std::nullopt);

}  // namespace gh::sdl

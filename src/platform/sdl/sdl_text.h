// Texts rasterised by SDL_ttf into textures, kept while they are shown. A text is drawn again
// only when its characters, size, weight, wrapping or alignment change: it is rendered white and
// tinted when drawn, so colour and alpha tweens cost nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_software_canvas.h"

namespace gh::sdl {

struct TextKey {
  enum class Align { kLeft, kCenter, kRight };
  std::string text;
  int pixelSize = 0;
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0 breaks only at line breaks
  Align align = Align::kCenter;
  int outline = 0;  // pixels: the glyphs' rim alone, the block grown by as much on every side
  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  size_t operator()(const TextKey& k) const;
};

struct TextTexture {
  std::unique_ptr<CanvasPicture> picture;  // the texture's user data, when pictures are kept
  TexturePtr texture;
  int width = 0, height = 0;  // pixels
  int64_t lastUsed = 0;
};

class SdlTextCache {
 public:
  // Frames a text may go unshown before its texture is let go.
  static constexpr int64_t kKeepFrames = 120;

  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts);

  // Null when there is nothing to draw (no font, only blanks, a failed render).
  const TextTexture* Get(const TextKey& key);
  // Each text rendered from now on also keeps its pixels as its texture's picture, for a
  // software canvas to draw from.
  void KeepPictures() { keepPictures_ = true; }
  // Lets go of the textures unused for kKeepFrames frames.
  void EndFrame();

  size_t size() const { return entries_.size(); }
  int64_t renders() const { return renders_; }

 private:
  TextTexture Render(const TextKey& key);

  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  std::unordered_map<TextKey, TextTexture, TextKeyHash> entries_;
  bool keepPictures_ = false;
  int64_t frame_ = 0;
  int64_t renders_ = 0;
};

}  // namespace gh::sdl

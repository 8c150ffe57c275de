// The interface's typeface, DejaVu Sans in its regular and bold weights, found by path (no
// fontconfig): GRAVELHORN_FONT and GRAVELHORN_FONT_BOLD name other files. A missing font is
// logged once and texts are then not drawn; the game goes on.
#pragma once

#include <string>

#include "platform/sdl/sdl_handles.h"

namespace gh::sdl {

struct FontPaths {
  std::string regular, bold;  // empty: not found
};

// The override variables first, then the usual places the fonts-dejavu packages install to.
FontPaths FindFonts();

class SdlFonts {
 public:
  static constexpr int kMaxPixelSize = 512;

  explicit SdlFonts(FontPaths paths = FindFonts());
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // The face set to a size in pixels (clamped to 1..kMaxPixelSize); null without a font. Valid
  // until the next call.
  TTF_Font* Get(bool bold, int pixelSize);
  bool available() const { return regular_.font || bold_.font; }

 private:
  struct Face {
    FontPtr font;
    int size = 0;
  };
  void Load(Face& face, const std::string& path, const char* what);

  TtfLibrary ttf_;  // first in, last out: the faces close before the library goes
  Face regular_, bold_;
};

}  // namespace gh::sdl

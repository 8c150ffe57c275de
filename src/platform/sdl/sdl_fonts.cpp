/*
 * Finds the two font files, opens them and hands out the same open faces, resized on demand. The
 * constructor fills regular_ and bold_ through Load, and Get lets either stand in for the other,
 * so it returns null only when neither opened.
 */
#include "platform/sdl/sdl_fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/log.h"

namespace gh::sdl {
namespace {

constexpr const char* kFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu",  // Debian, Ubuntu
    "/usr/share/fonts/TTF",              // Arch
    "/usr/share/fonts/dejavu",           // Fedora
    "/usr/share/fonts/dejavu-sans-fonts",
    "/usr/local/share/fonts",
};

std::string Find(const char* envVar, const char* file) {
  // An override is returned unchecked: a path that names no file fails later in Load, and the
  // usual directories are not tried.
  if (const char* v = std::getenv(envVar); v && *v) return v;
  std::error_code ec;
  for (const char* dir : kFontDirs) {
    std::filesystem::path p = std::filesystem::path(dir) / file;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

}  // namespace

FontPaths FindFonts() {
  return {Find("GRAVELHORN_FONT", "DejaVuSans.ttf"),
          Find("GRAVELHORN_FONT_BOLD", "DejaVuSans-Bold.ttf")};
}

SdlFonts::SdlFonts(FontPaths paths) {
  if (!ttf_.ok()) {
    Log::Error(std::string("texts will not be drawn: the font library did not start (") +
               TTF_GetError() + ")");
    return;
  }
  Load(regular_, paths.regular, "DejaVu Sans");
  Load(bold_, paths.bold, "DejaVu Sans Bold");
  // The style belongs to the open font, so setting it on regular_ would embolden plain text too.
  if (!bold_.font && regular_.font) {
    // No bold file: the regular face, emboldened by SDL_ttf, in a face of its own.
    bold_.font.reset(TTF_OpenFont(paths.regular.c_str(), 32));
    if (bold_.font) TTF_SetFontStyle(bold_.font.get(), TTF_STYLE_BOLD);
    bold_.size = 32;
  }
}

void SdlFonts::Load(Face& face, const std::string& path, const char* what) {
  if (!path.empty()) face.font.reset(TTF_OpenFont(path.c_str(), 32));
  if (face.font) {
    face.size = 32;
    return;
  }
  Log::Error(std::string("font ") + what + " not found" +
             (path.empty() ? std::string(" (install fonts-dejavu-core, or set GRAVELHORN_FONT)")
                           : " at " + path + ": " + TTF_GetError()));
}

TTF_Font* SdlFonts::Get(bool bold, int pixelSize) {
  Face* face = bold && bold_.font ? &bold_ : &regular_;
  if (!face->font) face = &bold_;
  if (!face->font) return nullptr;
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  // An unchanged size skips the call. A new one is recorded only when SDL_ttf accepts it, so a
  // refused size is tried again next time.
  if (size != face->size && TTF_SetFontSize(face->font.get(), size) == 0) face->size = size;
  return face->font.get();
}

}  // namespace gh::sdl

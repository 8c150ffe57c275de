// The world's still background: the camera's colour and the sprites in front of it that never
// move or change (a map's sky, far country and ground), drawn once into an opaque texture the
// size of the output and copied from there while they stay as they are. Only a run of still
// sprites at the very back can be kept so: anything drawn between them breaks the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/rect.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_letterbox.h"
#include "platform/sdl/sdl_software_canvas.h"

namespace gh::sdl {

// Everything the backdrop's pixels depend on; a change in any of it draws it again.
struct BackdropKey {
  struct Piece {
    std::string texture;
    Rect textureRect;
    Mat4 world;
    Rect local;
    Color color;
    bool operator==(const Piece& o) const;
  };
  Color background;
  Mat4 toCanvas;
  Letterbox box;
  int targetWidth = 0, targetHeight = 0;
  std::vector<Piece> pieces;
  bool operator==(const BackdropKey& o) const;
};

class SdlBackdrop {
 public:
  explicit SdlBackdrop(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Shows the backdrop described by `key` in the canvas's rectangle `clip` of the current target,
  // with `paint` drawing it afresh (into the backdrop texture) when the key differs from the last.
  // False, with nothing drawn, when the renderer cannot draw into a texture: the caller paints
  // straight into the frame then.
  bool Show(BackdropKey key, const SDL_Rect& clip, const std::function<void()>& paint);
  // The same on a software canvas: painted straight into the frame when the key changes, its
  // pixels then kept and put back in later frames.
  void Show(BackdropKey key, const SDL_Rect& clip, const std::function<void()>& paint,
            SoftwareCanvas& canvas);

  // Pixel format of what the renderer draws into, for a software renderer drawing into a surface
  // (SDL cannot tell): the backdrop is kept in it, so that copying it costs no conversion.
  void SetTargetFormat(Uint32 format) { targetFormat_ = format; }
  int paints() const { return paints_; }

 private:
  bool Prepare(int w, int h);
  Uint32 Format() const;

  SDL_Renderer* renderer_;
  TexturePtr texture_;
  int w_ = 0, h_ = 0;
  bool holds_ = false;     // the texture (or the picture) shows key_
  CanvasPicture picture_;  // a canvas's backdrop
  BackdropKey key_;
  Uint32 targetFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  int paints_ = 0;
};

}  // namespace gh::sdl

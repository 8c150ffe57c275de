// Draws a scene's frame in one pass: the camera's background over the canvas, the world's
// sprites, texts and particles back to front, then the interface canvases in their order, all
// letterboxed into the renderer's output. Nothing is presented: the caller does that (or reads
// the pixels back).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "platform/sdl/sdl_backdrop.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_letterbox.h"
#include "platform/sdl/sdl_software_canvas.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_texture_cache.h"

namespace gh {
class Scene;
class Camera;
struct DrawItem;
struct Sprite;
struct UiDrawItem;
using DrawList = std::vector<DrawItem>;
}  // namespace gh

namespace gh::sdl {

class GeometryBatch;

class SdlRenderer {
 public:
  struct FrameStats {
    int worldItems = 0;
    int uiItems = 0;
    int drawCalls = 0;
    int backdropItems = 0;  // world items shown from the still background's texture
    // The pixels drawn, while counted (CountPixels): the background (the still backdrop's copy
    // or the camera's colour and the sprites behind everything), the world in front of it and
    // the interface.
    double backgroundPixels = 0, worldPixels = 0, uiPixels = 0;
  };

  // Fonts may be shared between renderers; none: the renderer finds its own.
  SdlRenderer(SDL_Renderer* renderer, TextureSource textures,
              std::shared_ptr<SdlFonts> fonts = nullptr,
              TexturePacking packing = TexturePacking::kAuto);

  // Draws into the renderer's current target, the canvas fitted into `box`.
  void DrawFrame(Scene& scene, const Letterbox& box);
  // Fitted into the whole current target (the window, or a texture set as target).
  void DrawFrame(Scene& scene);

  SDL_Renderer* renderer() const { return renderer_; }
  const FrameStats& lastFrame() const { return stats_; }
  // Whether frames add up the pixels they cover (for measuring; a few sums a picture).
  void CountPixels(bool on) { countPixels_ = on; }
  const SdlTextureCache& textures() const { return textures_; }
  // How often the still background has been drawn afresh.
  int backdropPaints() const { return backdrop_.paints(); }
  // How many texts have been rasterised (and uploaded) so far.
  int64_t textRenders() const { return texts_.renders(); }
  // The pixel format of the surface a software renderer draws into, which SDL does not tell.
  void SetTargetFormat(Uint32 format) { backdrop_.SetTargetFormat(format); }
  // The surface a software renderer made for it draws into: frames drawn into the renderer
  // itself (not a texture target) go straight into its pixels through our own canvas, where the
  // surface suits one, instead of through SDL's drawing. Set before the first frame.
  void SetTargetSurface(SDL_Surface* surface);

 private:
  // The camera's colour and the still sprites at the back of `items`; how many items it drew.
  size_t DrawBackground(const DrawList& items, const Camera* camera, const Mat4& toCanvas,
                        Letterbox::PixelRect canvas);
  void DrawWorldItem(const DrawItem& item, const Mat4& toCanvas, GeometryBatch& batch);
  void DrawWorldText(const DrawItem& item, const Mat4& toCanvas, GeometryBatch& batch);
  void DrawUi(Scene& scene, GeometryBatch& batch);
  void DrawUiText(const UiDrawItem& item, GeometryBatch& batch);
  // The rectangle set to the opaque colour, on the frame's canvas if it has one.
  void Fill(Letterbox::PixelRect px, Color c);
  void SetClip(const SDL_Rect* clip);
  // The region of a sprite's texture. Thousands of items a frame share a few hundred sprites,
  // so the answer is kept by sprite for the frame rather than the key looked up by name for each.
  const TextureRegion* RegionOf(const Sprite& sprite);

  SDL_Renderer* renderer_;
  std::shared_ptr<SdlFonts> fonts_;
  SdlTextureCache textures_;
  SdlTextCache texts_;
  SdlBackdrop backdrop_;
  Letterbox box_;
  FrameStats stats_;
  bool countPixels_ = false;
  std::unique_ptr<SoftwareCanvas> canvas_;
  SoftwareCanvas* frameCanvas_ = nullptr;  // the canvas this frame draws on, if any
  struct RegionMemo {
    const Sprite* sprite = nullptr;
    const TextureRegion* region = nullptr;
  };
  std::array<RegionMemo, 512> regionMemo_{};  // by the sprite's address, for one frame
};

}  // namespace gh::sdl

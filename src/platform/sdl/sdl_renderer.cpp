#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/sdl_geometry_batch.h"
#include "platform/sdl/sdl_polygon_clip.h"

namespace gh::sdl {
namespace {

Uint8 Channel(float v) {
  return Uint8(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_FPoint Point(Vec2 p) {
  return {p.x, p.y};
}

// A text's quad, corners bottom left, top left, top right, bottom right: the whole texture.
constexpr std::array<SDL_FPoint, 4> kTextUv{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};

// Shifts a text's quad onto whole output pixels, so its glyphs are not smeared by filtering.
void SnapToPixels(std::array<SDL_FPoint, 4>& q) {
  const float dx = std::round(q[1].x) - q[1].x, dy = std::round(q[1].y) - q[1].y;
  for (SDL_FPoint& p : q) {
    p.x += dx;
    p.y += dy;
  }
}

// The glyph size a text is rasterised at: its size on screen, within what the fonts allow (a
// larger text is stretched from the largest raster instead).
int RasterSize(float onScreen) {
  if (!(onScreen >= 0.5f)) return 0;
  return int(std::lround(std::min(onScreen, float(SdlFonts::kMaxPixelSize))));
}

TextKey::Align AlignOf(float anchorX) {
  if (anchorX < 0.25f) return TextKey::Align::kLeft;
  if (anchorX > 0.75f) return TextKey::Align::kRight;
  return TextKey::Align::kCenter;
}

TextKey::Align AlignOf(TextMesh::Alignment a) {
  switch (a) {
    case TextMesh::Alignment::kLeft:
      return TextKey::Align::kLeft;
    case TextMesh::Alignment::kRight:
      return TextKey::Align::kRight;
    case TextMesh::Alignment::kCenter:
      break;
  }
  return TextKey::Align::kCenter;
}

// The part of `a` inside `b`; `a` itself, untouched, when `b` holds it whole.
Rect Intersection(const Rect& a, const Rect& b) {
  if (a.xMin() >= b.xMin() && a.xMax() <= b.xMax() && a.yMin() >= b.yMin() && a.yMax() <= b.yMax())
    return a;
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The part of the quad `local`, which shows the picture's texels `cut`, that shows `part`.
Rect PartOf(const Rect& local, const Rect& cut, const Rect& part) {
  if (part == cut) return local;
  const float sx = local.width / cut.width, sy = local.height / cut.height;
  return {local.x + (part.x - cut.x) * sx, local.y + (part.y - cut.y) * sy, part.width * sx,
          part.height * sy};
}

// The picture's texels a quad showing the fractions `uv` (v up) of it covers.
Rect Texels(const Rect& uv, const TextureRegion& region) {
  const float w = float(region.imageWidth), h = float(region.imageHeight);
  return {uv.x * w, uv.y * h, uv.width * w, uv.height * h};
}

// The size of what the renderer draws into now: its target texture, or its window.
void TargetSize(SDL_Renderer* r, int& w, int& h) {
  w = h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(r))
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else
    SDL_GetRendererOutputSize(r, &w, &h);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureSource textures,
                         std::shared_ptr<SdlFonts> fonts, TexturePacking packing)
    : renderer_(renderer),
      fonts_(fonts ? std::move(fonts) : std::make_shared<SdlFonts>()),
      textures_(renderer, std::move(textures), packing),
      texts_(renderer, *fonts_),
      backdrop_(renderer) {}

void SdlRenderer::SetTargetSurface(SDL_Surface* surface) {
  SetTargetFormat(surface ? surface->format->format : Uint32(SDL_PIXELFORMAT_UNKNOWN));
  canvas_.reset();
  // The canvas draws from whole images, as the software renderer keeps them; not from pages.
  if (!SoftwareCanvas::Suits(surface) || textures_.packed()) return;
  canvas_ = std::make_unique<SoftwareCanvas>(surface);
  textures_.KeepPictures();
  texts_.KeepPictures();
}

void SdlRenderer::Fill(Letterbox::PixelRect px, Color c) {
  SDL_Rect rect{px.x, px.y, px.w, px.h};
  SDL_Color s = ToSdl(c);
  if (frameCanvas_) return frameCanvas_->Fill(rect, s);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderFillRect(renderer_, &rect);
  // Untextured geometry blends by the renderer's draw mode: plain rectangles have alpha too.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::SetClip(const SDL_Rect* clip) {
  if (frameCanvas_) frameCanvas_->SetClip(clip);
  SDL_RenderSetClipRect(renderer_, clip);
}

void SdlRenderer::DrawFrame(Scene& scene) {
  int w = 0, h = 0;
  TargetSize(renderer_, w, h);
  DrawFrame(scene, Letterbox::Fit(w, h));
}

const TextureRegion* SdlRenderer::RegionOf(const Sprite& sprite) {
  RegionMemo& slot = regionMemo_[(reinterpret_cast<uintptr_t>(&sprite) >> 4) % regionMemo_.size()];
  if (slot.sprite == &sprite) return slot.region;
  const TextureRegion* region = textures_.Get(sprite.texture);
  // A miss is asked again: the source may have the picture by then.
  if (region) slot = {&sprite, region};
  return region;
}

void SdlRenderer::DrawFrame(Scene& scene, const Letterbox& box) {
  textures_.LetGoOfUnneeded();
  // The scene may have changed since the last frame: its sprites too.
  regionMemo_.fill({});
  box_ = box;
  stats_ = {};
  const Letterbox::PixelRect canvas = box.CanvasPixels();
  frameCanvas_ = canvas_ && !SDL_GetRenderTarget(renderer_) ? canvas_.get() : nullptr;
  // What SDL still has queued lands first; the canvas draws the rest of the frame.
  if (frameCanvas_) SDL_RenderFlush(renderer_);
  SetClip(nullptr);
  int targetWidth = 0, targetHeight = 0;
  TargetSize(renderer_, targetWidth, targetHeight);
  // The bars; a canvas that fills the target leaves none (its background covers every pixel).
  if (canvas.x > 0 || canvas.y > 0 || canvas.w < targetWidth || canvas.h < targetHeight) {
    if (frameCanvas_) {
      frameCanvas_->Fill({0, 0, targetWidth, targetHeight}, {0, 0, 0, 255});
    } else {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
  }

  const SDL_Rect clip{canvas.x, canvas.y, canvas.w, canvas.h};
  SetClip(&clip);
  const Camera* camera = Camera::main(scene);
  const Mat4 toCanvas = camera ? camera->WorldToScreenMatrix() : Mat4{};
  const DrawList items = camera ? CollectSprites(scene) : DrawList{};
  stats_.worldItems = int(items.size());

  const size_t behind = DrawBackground(items, camera, toCanvas, canvas);
  GeometryBatch batch(renderer_, frameCanvas_, countPixels_);
  for (size_t i = behind; i < items.size(); ++i) {
    if (items[i].kind == DrawItem::Kind::kText)
      DrawWorldText(items[i], toCanvas, batch);
    else
      DrawWorldItem(items[i], toCanvas, batch);
  }
  stats_.worldPixels = batch.covered();
  DrawUi(scene, batch);
  batch.Flush();
  stats_.uiPixels = batch.covered() - stats_.worldPixels;
  stats_.drawCalls += batch.calls();
  SetClip(nullptr);
  if (frameCanvas_) frameCanvas_->Finish();
  frameCanvas_ = nullptr;
  texts_.EndFrame();
}

size_t SdlRenderer::DrawBackground(const DrawList& items, const Camera* camera,
                                   const Mat4& toCanvas, Letterbox::PixelRect canvas) {
  const Color background = camera ? camera->backgroundColor : Color::Black();
  size_t still = 0;
  while (still < items.size() && items[still].isStatic && items[still].sprite) ++still;
  auto paint = [&] {
    Fill(canvas, background);
    GeometryBatch batch(renderer_, frameCanvas_, countPixels_);
    for (size_t i = 0; i < still; ++i) DrawWorldItem(items[i], toCanvas, batch);
    batch.Flush();
    stats_.drawCalls += batch.calls();
    stats_.backgroundPixels = double(canvas.w) * double(canvas.h) + batch.covered();
  };
  if (still > 0) {
    BackdropKey key{background, toCanvas, box_, 0, 0, {}};
    TargetSize(renderer_, key.targetWidth, key.targetHeight);
    for (size_t i = 0; i < still; ++i) {
      const DrawItem& item = items[i];
      key.pieces.push_back(
          {item.sprite->texture, item.sprite->textureRect, item.world, item.local, item.color});
    }
    const SDL_Rect clip{canvas.x, canvas.y, canvas.w, canvas.h};
    if (frameCanvas_) {
      backdrop_.Show(std::move(key), clip, paint, *frameCanvas_);
      stats_.backdropItems = int(still);
      stats_.backgroundPixels = double(clip.w) * double(clip.h);
      ++stats_.drawCalls;
      return still;
    }
    if (backdrop_.Show(std::move(key), clip, paint)) {
      stats_.backdropItems = int(still);
      stats_.backgroundPixels = double(clip.w) * double(clip.h);
      ++stats_.drawCalls;
      return still;
    }
  }
  // Nothing still at the back, or no texture to keep it in: drawn into the frame as it is.
  paint();
  return still;
}

void SdlRenderer::DrawWorldItem(const DrawItem& item, const Mat4& toCanvas, GeometryBatch& batch) {
  const TextureRegion* region = nullptr;
  if (item.sprite) {
    region = RegionOf(*item.sprite);
    if (!region) return;
  } else if (item.kind == DrawItem::Kind::kParticle) {
    region = textures_.Dot();
  }
  if (region && !region->texture) return;  // a picture clear all over
  Rect local = item.local;
  Rect shown{0, 0, 1, 1};  // the texels the quad shows
  if (region) {
    const Rect cut = Texels(item.sprite ? item.sprite->UvRect() : Rect{0, 0, 1, 1}, *region);
    // The clear margins of the picture are left out.
    shown = Intersection(cut, region->KeptTexels());
    if (!(shown.width > 0) || !(shown.height > 0)) return;
    local = PartOf(local, cut, shown);
  }
  const Mat4 m = toCanvas * item.world;
  const std::array<Vec2, 4> corners{{{local.xMin(), local.yMin()},
                                     {local.xMin(), local.yMax()},
                                     {local.xMax(), local.yMax()},
                                     {local.xMax(), local.yMin()}}};
  const std::array<Vec2, 4> texels{
      {shown.min(), {shown.xMin(), shown.yMax()}, shown.max(), {shown.xMax(), shown.yMin()}}};
  std::array<SDL_FPoint, 4> points, coords;
  for (size_t i = 0; i < 4; ++i) {
    points[i] = Point(box_.CanvasToOutput(m.MultiplyPoint({corners[i].x, corners[i].y, 0}).xy()));
    coords[i] = region ? region->At(texels[i].x, texels[i].y) : SDL_FPoint{0, 0};
  }
  batch.Fan(region ? region->texture : nullptr, points, coords, ToSdl(item.color));
}

void SdlRenderer::DrawWorldText(const DrawItem& item, const Mat4& toCanvas, GeometryBatch& batch) {
  const TextMesh& tm = *item.text;
  Mat4 m = toCanvas * item.world;
  // A number over a mirrored unit still reads left to right: the text is turned back over.
  if (item.mirrored) m = m * Mat4::TRS({}, Quat::Identity(), {-1, 1, 1});
  const float lineHeight = tm.lineHeight();
  const float outputPerUnit = m.MultiplyVector({0, 1, 0}).xy().Length() * box_.scale;
  const int pixels = RasterSize(lineHeight * outputPerUnit);
  if (pixels < 1 || !(lineHeight > 0)) return;
  const TextKey key{tm.text, pixels, tm.bold, 0, AlignOf(tm.alignment)};
  const TextTexture* tex = texts_.Get(key);
  if (!tex) return;
  const float unitsPerPixel = lineHeight / float(pixels);
  const float w = float(tex->width) * unitsPerPixel, h = float(tex->height) * unitsPerPixel;
  const float x0 = -AnchorX(tm.anchor) * w, y0 = -AnchorY(tm.anchor) * h;
  auto quad = [&](float grow) {
    const float l = x0 - grow, b = y0 - grow, r = x0 + w + grow, t = y0 + h + grow;
    const std::array<Vec2, 4> local{{{l, b}, {l, t}, {r, t}, {r, b}}};
    std::array<SDL_FPoint, 4> points;
    for (size_t i = 0; i < 4; ++i)
      points[i] = Point(box_.CanvasToOutput(m.MultiplyPoint({local[i].x, local[i].y, 0}).xy()));
    SnapToPixels(points);
    return points;
  };
  // The rim first, then the glyphs over it; the rim texture is the block grown on every side.
  const int rim = tm.outline > 0 ? std::max(1, int(std::lround(tm.outline * float(pixels)))) : 0;
  TextKey rimKey = key;
  rimKey.outline = rim;
  if (const TextTexture* outline = rim > 0 ? texts_.Get(rimKey) : nullptr) {
    Color c = tm.outlineColor;
    c.a *= item.color.a;
    batch.Fan(outline->texture.get(), quad(float(rim) * unitsPerPixel), kTextUv, ToSdl(c));
  }
  batch.Fan(tex->texture.get(), quad(0), kTextUv, ToSdl(item.color));
}

void SdlRenderer::DrawUi(Scene& scene, GeometryBatch& batch) {
  static const std::vector<Vec2> kWhole{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const UiDrawList items = CollectUi(scene);
  stats_.uiItems = int(items.size());
  std::vector<ClipCorner> corners;
  std::vector<SDL_FPoint> points, coords;
  for (const UiDrawItem& item : items) {
    if (item.kind == UiDrawItem::Kind::kText) {
      DrawUiText(item, batch);
      continue;
    }
    const TextureRegion* region = item.sprite ? RegionOf(*item.sprite) : nullptr;
    if (item.sprite && (!region || !region->texture)) continue;
    const bool raw = item.kind == UiDrawItem::Kind::kRawImage;
    const std::vector<Vec2>& shape = raw ? kWhole : item.shape;
    // Each corner where it shows and which texel of the picture it shows; a raw image shows the
    // whole picture, not the sprite's cut-out.
    corners.clear();
    bool inKept = true;
    const Rect kept = region ? region->KeptTexels() : Rect{};
    for (Vec2 p : shape) {
      const Vec2 uv = raw ? p : item.UvPoint(p);
      const Vec2 texel =
          region ? Vec2{uv.x * float(region->imageWidth), uv.y * float(region->imageHeight)}
                 : Vec2{};
      inKept = inKept && kept.Contains(texel);
      corners.push_back({{texel.x, texel.y}, Point(box_.CanvasToOutput(item.CanvasPoint(p)))});
    }
    // The picture's clear margins are not kept: a shape reaching into them is cut to what is.
    if (region && !inKept)
      corners = ClipToBox(std::move(corners), {kept.x, kept.y, kept.width, kept.height});
    if (corners.size() < 3) continue;
    points.clear();
    coords.clear();
    for (const ClipCorner& c : corners) {
      points.push_back(c.along);
      coords.push_back(region ? region->At(c.at.x, c.at.y) : SDL_FPoint{0, 0});
    }
    batch.Fan(region ? region->texture : nullptr, points, coords, ToSdl(item.color));
  }
}

void SdlRenderer::DrawUiText(const UiDrawItem& item, GeometryBatch& batch) {
  const Text& t = *item.text;
  const Vec2 size = item.size;
  if (!(size.x > 0) || !(size.y > 0) || t.fontSize <= 0) return;
  // Rasterised at the size it shows on screen, so it is sharp however the window is scaled.
  const float canvasPerUnit = (item.corners[1] - item.corners[0]).Length() / size.y;
  const int pixels = RasterSize(float(t.fontSize) * canvasPerUnit * box_.scale);
  if (pixels < 1) return;
  const float pixelsPerUnit = float(pixels) / float(t.fontSize);
  const int wrap = t.multiline ? std::max(1, int(std::floor(size.x * pixelsPerUnit))) : 0;
  const float ax = AnchorX(t.alignment), ay = AnchorY(t.alignment);
  const TextTexture* tex = texts_.Get({t.text, pixels, t.bold, wrap, AlignOf(ax)});
  if (!tex) return;
  // The block as a part of the rectangle, placed by the alignment; it may overflow.
  const float fw = float(tex->width) / pixelsPerUnit / size.x;
  const float fh = float(tex->height) / pixelsPerUnit / size.y;
  const float fx = ax * (1 - fw), fy = ay * (1 - fh);
  const std::array<Vec2, 4> corners{{{fx, fy}, {fx, fy + fh}, {fx + fw, fy + fh}, {fx + fw, fy}}};
  std::array<SDL_FPoint, 4> points;
  for (size_t i = 0; i < 4; ++i)
    points[i] = Point(box_.CanvasToOutput(item.CanvasPoint(corners[i])));
  SnapToPixels(points);
  batch.Fan(tex->texture.get(), points, kTextUv, ToSdl(item.color));
}

}  // namespace gh::sdl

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

namespace gh::sdl {
namespace {

Uint8 Channel(float v) {
  return Uint8(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Our texture coordinates run v up from the bottom row; SDL's rows run top to bottom.
SDL_FPoint TexCoord(Vec2 uvUp) {
  return {uvUp.x, 1.0f - uvUp.y};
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

void Fill(SDL_Renderer* r, Letterbox::PixelRect px, Color c) {
  SDL_Rect rect{px.x, px.y, px.w, px.h};
  SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, 255);
  SDL_RenderFillRect(r, &rect);
  // Untextured geometry blends by the renderer's draw mode: plain rectangles have alpha too.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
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
                         std::shared_ptr<SdlFonts> fonts)
    : renderer_(renderer),
      fonts_(fonts ? std::move(fonts) : std::make_shared<SdlFonts>()),
      textures_(renderer, std::move(textures)),
      texts_(renderer, *fonts_) {}

void SdlRenderer::DrawFrame(Scene& scene) {
  int w = 0, h = 0;
  TargetSize(renderer_, w, h);
  DrawFrame(scene, Letterbox::Fit(w, h));
}

void SdlRenderer::DrawFrame(Scene& scene, const Letterbox& box) {
  box_ = box;
  stats_ = {};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the bars

  const Letterbox::PixelRect canvas = box.CanvasPixels();
  const SDL_Rect clip{canvas.x, canvas.y, canvas.w, canvas.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  const Camera* camera = Camera::main(scene);
  Fill(renderer_, canvas, camera ? camera->backgroundColor : Color::Black());

  GeometryBatch batch(renderer_);
  if (camera) DrawWorld(scene, *camera, batch);
  DrawUi(scene, batch);
  batch.Flush();
  stats_.drawCalls += batch.calls();
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
}

void SdlRenderer::DrawWorld(const Scene& scene, const Camera& camera, GeometryBatch& batch) {
  const Mat4 toCanvas = camera.WorldToScreenMatrix();
  const DrawList items = CollectSprites(scene);
  stats_.worldItems = int(items.size());
  for (const DrawItem& item : items) {
    if (item.kind == DrawItem::Kind::kText)
      DrawWorldText(item, toCanvas, batch);
    else
      DrawWorldItem(item, toCanvas, batch);
  }
}

void SdlRenderer::DrawWorldItem(const DrawItem& item, const Mat4& toCanvas, GeometryBatch& batch) {
  SDL_Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  if (item.sprite) {
    texture = textures_.Get(item.sprite->texture);
    if (!texture) return;
    uv = item.sprite->UvRect();
  } else if (item.kind == DrawItem::Kind::kParticle) {
    texture = textures_.Dot();
  }
  const Mat4 m = toCanvas * item.world;
  const Rect& r = item.local;
  const std::array<Vec2, 4> local{
      {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}}};
  const std::array<Vec2, 4> uvs{
      {uv.min(), {uv.xMin(), uv.yMax()}, uv.max(), {uv.xMax(), uv.yMin()}}};
  std::array<SDL_FPoint, 4> points, coords;
  for (size_t i = 0; i < 4; ++i) {
    points[i] = Point(box_.CanvasToOutput(m.MultiplyPoint({local[i].x, local[i].y, 0}).xy()));
    coords[i] = TexCoord(uvs[i]);
  }
  batch.Fan(texture, points, coords, ToSdl(item.color));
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
  std::vector<SDL_FPoint> points, coords;
  for (const UiDrawItem& item : items) {
    if (item.kind == UiDrawItem::Kind::kText) {
      DrawUiText(item, batch);
      continue;
    }
    SDL_Texture* texture = item.sprite ? textures_.Get(item.sprite->texture) : nullptr;
    if (item.sprite && !texture) continue;
    const bool raw = item.kind == UiDrawItem::Kind::kRawImage;
    const std::vector<Vec2>& shape = raw ? kWhole : item.shape;
    points.clear();
    coords.clear();
    for (Vec2 p : shape) {
      points.push_back(Point(box_.CanvasToOutput(item.CanvasPoint(p))));
      // A raw image shows the whole texture, not the sprite's cut-out.
      coords.push_back(TexCoord(raw ? p : item.UvPoint(p)));
    }
    batch.Fan(texture, points, coords, ToSdl(item.color));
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

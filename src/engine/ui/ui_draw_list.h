// The interface's drawables for one frame, in draw order (back to front), in canvas pixels, so
// the backend only has to rasterise them.
#pragma once

#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/render/rect.h"

namespace gh {

class Scene;
struct Sprite;
class Image;
class RawImage;
class Text;

struct UiDrawItem {
  enum class Kind { kImage, kRawImage, kText };
  Kind kind = Kind::kImage;
  // The rectangle's corners in canvas pixels: bottom left, top left, top right, bottom right of
  // the object's own rectangle, so scale, rotation and mirroring come with them.
  std::array<Vec2, 4> corners;
  Rect bounds;  // the axis-aligned box around the corners
  Vec2 size;    // the rectangle in the object's own units (text is laid out in it)
  // The graphic's colour × its button's state tint × the alpha of its canvas groups.
  Color color;
  // Images: the cut-out; raw images: the sprite whose whole texture is shown; none: a plain
  // rectangle of `color`. Valid until the scene changes, like the component pointers.
  const Sprite* sprite = nullptr;
  Rect uv{0, 0, 1, 1};  // the texture coordinates (v up) the rectangle spans
  // Images: the part that shows (fill), as a triangle fan in 0..1 of the rectangle. Map a point
  // with CanvasPoint and its texture coordinate with UvPoint.
  std::vector<Vec2> shape;
  const Image* image = nullptr;
  const RawImage* rawImage = nullptr;
  const Text* text = nullptr;  // its text, font size, alignment, wrapping and weight
  int canvasSortingOrder = 0;

  Vec2 CanvasPoint(Vec2 p01) const {
    return corners[0] + (corners[3] - corners[0]) * p01.x + (corners[1] - corners[0]) * p01.y;
  }
  Vec2 UvPoint(Vec2 p01) const { return {uv.x + uv.width * p01.x, uv.y + uv.height * p01.y}; }
};

using UiDrawList = std::vector<UiDrawItem>;

// Every visible image, raw image and text: on an active object under an enabled canvas, enabled,
// not fully transparent after its groups, and with something to show. Lays grids out first.
UiDrawList CollectUi(Scene& scene);

}  // namespace gh

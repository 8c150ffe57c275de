// Texture pages that many pictures share, so that a run of sprites drawn from one page goes to
// SDL in one geometry call. Each picture sits in its own rectangle with its edge pixels repeated
// around it: smooth scaling samples a little beyond a picture's edge, and there it must find the
// picture's own edge (as a texture of its own would, clamped), never a neighbour.
#pragma once

#include <optional>
#include <vector>

#include "engine/art/image.h"
#include "engine/render/rect.h"
#include "platform/sdl/sdl_handles.h"

namespace gh::sdl {

// Places rectangles on a page as they come (a skyline packer): the page fills from its top row
// down, and each block goes where it reaches least far down, resting on the blocks above it, so
// that blocks of mixed sizes fill the page densely without knowing what comes next.
class SkylinePacker {
 public:
  struct Place {
    int x = 0, y = 0;
  };
  SkylinePacker(int width, int height);
  // None when the page has no room left for it.
  std::optional<Place> Insert(int w, int h);

 private:
  struct Segment {
    int x, y, width;  // over this stretch the page is taken down to row y
  };
  // The first row a block of width `w` with its left edge at segment `i` can take; -1 when it
  // would run off the page's side.
  int RestingRow(size_t i, int w) const;

  int width_, height_;
  std::vector<Segment> skyline_;  // left to right, covering the whole width
};

// Where a picture is: the part of it that is not clear (with a rim of clear pixels around, so
// that smooth scaling finds beside its edge what it would find in the whole picture), and that
// part's place in a texture. Pictures are addressed in their own texels, x from the left and y
// up from the bottom row; the clear rest of a picture is not kept and is not drawn.
struct TextureRegion {
  SDL_Texture* texture = nullptr;  // none for a picture clear all over, which draws nothing
  int textureWidth = 1, textureHeight = 1;
  int imageWidth = 1, imageHeight = 1;  // the whole picture
  SDL_Rect kept{0, 0, 1, 1};            // in the picture, rows from the top
  int atX = 0, atY = 0;                 // the kept part's top-left texel in the texture

  // The kept part in picture texels, y up.
  Rect KeptTexels() const {
    return {float(kept.x), float(imageHeight - kept.y - kept.h), float(kept.w), float(kept.h)};
  }
  // SDL's texture coordinate of a point of the picture, in its texels with y up.
  SDL_FPoint At(float x, float yUp) const {
    return {(float(atX - kept.x) + x) / float(textureWidth),
            (float(atY - kept.y + imageHeight) - yUp) / float(textureHeight)};
  }
};

class SdlAtlas {
 public:
  // Small enough that a page is not mostly empty memory, large enough for a battle's pictures
  // (both sides' units, the effects, the interface) to share one or two pages.
  static constexpr int kPageSide = 1024;
  static constexpr int kBorder = 2;  // repeated edge pixels on every side of a picture

  explicit SdlAtlas(SDL_Renderer* renderer);

  // The picture (or the part of it that `part` frames, read in place) uploaded into a page, a
  // new page opened when none has room; none when it takes more than half a page either way (it
  // is better off with a texture of its own) or the upload fails. The region's picture fields
  // are left for the caller.
  std::optional<TextureRegion> Add(const art::Image& image,
                                   std::optional<SDL_Rect> part = std::nullopt);
  // One picture on the page `texture` is no longer drawn; the page goes with its last picture.
  // False when `texture` is no page of this atlas.
  bool Release(SDL_Texture* texture);
  // Whether a picture of that size goes into a page (is at most half a page either way).
  bool Takes(int w, int h) const;
  size_t pages() const { return pages_.size(); }
  int pageSide() const { return side_; }

 private:
  struct Page {
    TexturePtr texture;
    SkylinePacker packer;
    int pictures = 0;  // on the page and still drawn
  };
  std::optional<TextureRegion> Put(Page& page, SkylinePacker::Place at, const art::Image& image,
                                   const SDL_Rect& part);

  SDL_Renderer* renderer_;
  int side_;
  std::vector<Page> pages_;
};

// The picture (or the part of it that `part` frames) with `border` copies of its edge pixels
// around it, rows top to bottom.
art::Image Extruded(const art::Image& image, int border,
                    std::optional<SDL_Rect> part = std::nullopt);
// The smallest rectangle (rows from the top) that holds every pixel of the picture that is not
// fully clear, grown by `rim` pixels on every side within the picture; empty (w, h 0) for a
// picture that is clear all over.
SDL_Rect OpaqueBounds(const art::Image& image, int rim);

}  // namespace gh::sdl

/*
 * Packs small pictures into shared square textures. Add checks the picture, tries the existing
 * pages in order and creates another only when none has room; Put then surrounds the picture with
 * copies of its edge pixels, uploads the block and returns where the picture lies. Each page pairs
 * a texture with the packer that tracks its free room and a count of its pictures. Release lowers
 * that count, so a page goes only after one Release for each picture placed on it.
 */
#include "platform/sdl/sdl_atlas.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/sdl_texture_cache.h"

namespace gh::sdl {

// The segments run left to right and span the full width without gaps; each `y` is the first free
// row over its stretch. An empty page is one segment at row 0.
SkylinePacker::SkylinePacker(int width, int height)
    : width_(width), height_(height), skyline_{{0, 0, width}} {}

int SkylinePacker::RestingRow(size_t i, int w) const {
  if (skyline_[i].x + w > width_) return -1;
  int row = 0;
  // The block rests on the lowest-reaching segment beneath it. With segments {0, 30, 40} and {40,
  // 10, 60} on a page 100 wide, a block 50 wide rests on row 30 from x = 0, but on row 10 from x =
  // 40.
  for (int left = w; left > 0; ++i) {
    if (i == skyline_.size()) return -1;
    row = std::max(row, skyline_[i].y);
    left -= skyline_[i].width;
  }
  return row;
}

std::optional<SkylinePacker::Place> SkylinePacker::Insert(int w, int h) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
  // Where it reaches least far down the page; among equals, on the narrowest segment, so wide
  // gaps stay open for wide blocks.
  size_t best = skyline_.size();
  // One more than the page height, so the first position that fits beats it.
  int bestReach = height_ + 1, bestWidth = 0;
  for (size_t i = 0; i < skyline_.size(); ++i) {
    const int row = RestingRow(i, w);
    if (row < 0 || row + h > height_) continue;
    if (row + h < bestReach || (row + h == bestReach && skyline_[i].width < bestWidth)) {
      best = i;
      bestReach = row + h;
      bestWidth = skyline_[i].width;
    }
  }
  if (best == skyline_.size()) return std::nullopt;
  const Place at{skyline_[best].x, bestReach - h};
  // The block's lower edge becomes the skyline over its width; what it covers of the segments to
  // its right is cut away, and level neighbours merge.
  skyline_.insert(skyline_.begin() + std::ptrdiff_t(best), {at.x, bestReach, w});
  // A block 50 wide placed on a segment at x = 40 that is 60 wide covers 50 columns of it and
  // leaves 10, starting at x = 90. After an erase the next segment has moved into index `i`, so
  // `i` does not advance.
  for (size_t i = best + 1; i < skyline_.size();) {
    Segment& s = skyline_[i];
    const int covered = at.x + w - s.x;
    if (covered <= 0) break;
    if (covered >= s.width) {
      skyline_.erase(skyline_.begin() + std::ptrdiff_t(i));
      continue;
    }
    s.x += covered;
    s.width -= covered;
    break;
  }
  // The index stays put after a merge, because the following segment may be level too.
  for (size_t i = 0; i + 1 < skyline_.size();) {
    if (skyline_[i].y == skyline_[i + 1].y) {
      skyline_[i].width += skyline_[i + 1].width;
      skyline_.erase(skyline_.begin() + std::ptrdiff_t(i + 1));
    } else {
      ++i;
    }
  }
  return at;
}

// The repeated edge pixels keep filtered sampling at the picture's rim from blending in whatever
// lies beside it on the page.
art::Image Extruded(const art::Image& image, int border, std::optional<SDL_Rect> part) {
  const SDL_Rect r = part.value_or(SDL_Rect{0, 0, image.w, image.h});
  art::Image out;
  out.w = r.w + 2 * border;
  out.h = r.h + 2 * border;
  out.rgba.resize(size_t(out.w) * size_t(out.h) * 4);
  for (int y = 0; y < out.h; ++y) {
    // Rows outside the part repeat its nearest edge row: with border 2 and height 4, output rows 0
    // to 7 read rows 0, 0, 0, 1, 2, 3, 3, 3. The part must be at least one pixel high for the
    // clamp to hold; Add ensures this through Takes.
    const int sy = r.y + std::clamp(y - border, 0, r.h - 1);
    uint8_t* row = out.rgba.data() + size_t(y) * size_t(out.w) * 4;
    std::memcpy(row + size_t(border) * 4, image.Pixel(r.x, sy), size_t(r.w) * 4);
    for (int x = 0; x < border; ++x) {
      std::memcpy(row + size_t(x) * 4, image.Pixel(r.x, sy), 4);
      std::memcpy(row + size_t(border + r.w + x) * 4, image.Pixel(r.x + r.w - 1, sy), 4);
    }
  }
  return out;
}

// Any alpha above zero counts as opaque, and the rim is cut off at the image's edges. Opaque
// columns 3 to 5 in an image 10 wide give, with rim 1, x = 2 and width 5. A fully transparent
// image gives an empty rectangle.
SDL_Rect OpaqueBounds(const art::Image& image, int rim) {
  int x0 = image.w, y0 = image.h, x1 = -1, y1 = -1;
  for (int y = 0; y < image.h; ++y) {
    const uint8_t* row = image.Pixel(0, y);
    for (int x = 0; x < image.w; ++x)
      if (row[size_t(x) * 4 + 3] != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = y;
      }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  x0 = std::max(0, x0 - rim);
  y0 = std::max(0, y0 - rim);
  x1 = std::min(image.w - 1, x1 + rim);
  y1 = std::min(image.h - 1, y1 + rim);
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

SdlAtlas::SdlAtlas(SDL_Renderer* renderer) : renderer_(renderer), side_(kPageSide) {
  SDL_RendererInfo info{};
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
    // A reported limit of zero is ignored, since taking it would shrink the page to nothing.
    if (info.max_texture_width > 0) side_ = std::min(side_, info.max_texture_width);
    if (info.max_texture_height > 0) side_ = std::min(side_, info.max_texture_height);
  }
}

// A bordered block of at most half the side is sure to fit on an empty page.
bool SdlAtlas::Takes(int w, int h) const {
  return w > 0 && h > 0 && w + 2 * kBorder <= side_ / 2 && h + 2 * kBorder <= side_ / 2;
}

std::optional<TextureRegion> SdlAtlas::Add(const art::Image& image, std::optional<SDL_Rect> part) {
  const SDL_Rect r = part.value_or(SDL_Rect{0, 0, image.w, image.h});
  if (r.x < 0 || r.y < 0 || r.x + r.w > image.w || r.y + r.h > image.h) return std::nullopt;
  const int w = r.w + 2 * kBorder, h = r.h + 2 * kBorder;
  if (!Takes(r.w, r.h)) return std::nullopt;
  // Extruded copies straight out of this buffer, so it must hold 4 bytes for each pixel of the
  // whole image, even when only a part is added.
  if (image.rgba.size() < size_t(image.w) * size_t(image.h) * 4) return std::nullopt;
  for (Page& page : pages_)
    if (auto at = page.packer.Insert(w, h)) return Put(page, *at, image, r);
  // Nothing samples between the pictures, so the page's pixels are never cleared.
  TexturePtr texture = CreateRgbaTexture(renderer_, side_, side_);
  if (!texture) return std::nullopt;
  pages_.push_back({std::move(texture), SkylinePacker(side_, side_)});
  auto at = pages_.back().packer.Insert(w, h);
  return at ? Put(pages_.back(), *at, image, r) : std::nullopt;
}

bool SdlAtlas::Release(SDL_Texture* texture) {
  auto page = std::find_if(pages_.begin(), pages_.end(),
                           [texture](const Page& p) { return p.texture.get() == texture; });
  if (page == pages_.end()) return false;
  // Its free room cannot be packed again (the skyline only grows), so only an empty page goes.
  if (--page->pictures == 0) pages_.erase(page);
  return true;
}

std::optional<TextureRegion> SdlAtlas::Put(Page& page, SkylinePacker::Place at,
                                           const art::Image& image, const SDL_Rect& part) {
  const art::Image block = Extruded(image, kBorder, part);
  const SDL_Rect rect{at.x, at.y, block.w, block.h};
  if (SDL_UpdateTexture(page.texture.get(), &rect, block.rgba.data(), block.w * 4) != 0)
    return std::nullopt;
  // Counted only after the upload succeeds, so the count matches the regions handed out.
  ++page.pictures;
  TextureRegion region;
  region.texture = page.texture.get();
  region.textureWidth = region.textureHeight = side_;
  // Skips the border, so the region starts at the picture's own first pixel.
  region.atX = at.x + kBorder;
  region.atY = at.y + kBorder;
  return region;
}

}  // namespace gh::sdl

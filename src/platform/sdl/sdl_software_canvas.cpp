#include "platform/sdl/sdl_software_canvas.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace gh::sdl {
namespace {

// A coordinate cut to a whole number toward zero, as SDL cuts them; far-off and undefined ones
// are held where they cannot overflow the sums.
int Whole(float v) {
  constexpr float kFar = 1 << 24;
  return std::isnan(v) ? 0 : int(std::clamp(v, -kFar, kFar));
}

// Two channels of a pixel at a time, in the bytes 0 and 2 of a word.
constexpr Uint32 kLowPair = 0x00FF00FF;

// Blends a straight-alpha pixel over the target as SDL's general software blitter does, in
// whole 255ths: colour and alpha scaled by the tint, the colour by its alpha, then laid over
// what is there.
// x / 255 exactly, for x up to 255 * 255.
inline Uint32 Div255(Uint32 x) {
  return (x + 1 + (x >> 8)) >> 8;
}

struct TintedBlend {
  Uint32 r, g, b, a;  // the tint, 0-255
  // Inlined into the span loops: a call per pixel costs as much as the blend.
  [[gnu::always_inline]] Uint32 operator()(Uint32 s, Uint32 d) const {
    Uint32 sr = s & 0xFF, sg = (s >> 8) & 0xFF, sb = (s >> 16) & 0xFF, sa = s >> 24;
    sr = Div255(sr * r);
    sg = Div255(sg * g);
    sb = Div255(sb * b);
    if (a != 255) sa = Div255(sa * a);
    if (sa == 0) return d;
    if (sa == 255) return sr | sg << 8 | sb << 16 | 0xFF000000u;
    sr = Div255(sr * sa);
    sg = Div255(sg * sa);
    sb = Div255(sb * sa);
    const Uint32 keep = 255 - sa;
    const Uint32 dr = sr + Div255(keep * (d & 0xFF));
    const Uint32 dg = sg + Div255(keep * ((d >> 8) & 0xFF));
    const Uint32 db = sb + Div255(keep * ((d >> 16) & 0xFF));
    const Uint32 da = sa + Div255(keep * (d >> 24));
    return dr | dg << 8 | db << 16 | da << 24;
  }
};

// A run of pixels blended as TintedBlend blends one: the same sums, two pixels of 16-bit channels
// at a time where SSE2 is there; four clear texels, or four opaque ones under a plain tint, are
// given what the sums would give them without the sums.
void BlendRun(const Uint32* src, Uint32* dst, int n, SDL_Color tint) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
  const __m128i ff = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
  const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  auto div255 = [&](__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  // Two pixels, a channel a lane.
  auto blend2 = [&](__m128i s, __m128i d) {
    const __m128i c = div255(_mm_mullo_epi16(s, t));
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF);
    // The colour is weighed by the alpha, the alpha itself kept.
    const __m128i weight =
        _mm_or_si128(_mm_andnot_si128(alphaLane, sa), _mm_and_si128(alphaLane, ff));
    const __m128i keep = _mm_sub_epi16(ff, sa);
    return _mm_add_epi16(div255(_mm_mullo_epi16(c, weight)), div255(_mm_mullo_epi16(d, keep)));
  };
  // Four clear texels leave the target as it is; four opaque ones under a plain white tint lay
  // themselves down as they are: what the sums give for them, without the sums.
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const __m128i opaque = _mm_set1_epi8(-1);
  constexpr int kAlphaBytes = 0x8888;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) & kAlphaBytes) == kAlphaBytes) continue;
    if (plain && (_mm_movemask_epi8(_mm_cmpeq_epi8(s, opaque)) & kAlphaBytes) == kAlphaBytes) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i lo = blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  const TintedBlend blend{tint.r, tint.g, tint.b, tint.a};
  for (; i < n; ++i) dst[i] = blend(src[i], dst[i]);
}

// Pixels gathered for BlendRun a few at a time.
constexpr int kRunChunk = 64;

// `p` and `q` mixed, `f` 128ths of the way from p to q, channel by channel.
Uint32 Lerp(Uint32 p, Uint32 q, Uint32 f) {
  const Uint32 g = 128 - f;
  const Uint32 lo = (((p & kLowPair) * g + (q & kLowPair) * f) >> 7) & kLowPair;
  const Uint32 hi = ((((p >> 8) & kLowPair) * g + ((q >> 8) & kLowPair) * f) >> 7) & kLowPair;
  return lo | hi << 8;
}

// How a run of `dst` output pixels samples a run of `src` texels when scaled: the pixel centres
// matched up, in 16.16 fixed point.
struct Scaling {
  Scaling(int src, int dst)
      : src(src),
        step((Sint64(src) << 16) / dst),
        start(((Sint64(1) << 15) * src) / dst - (Sint64(1) << 15)) {}
  // Smoothly: clamped at either end to the edge texel; the first texel of the pair and 128ths
  // towards the next.
  ScaleTap Smooth(int i) const {
    const Sint64 pos = start + step * i;
    if (pos < 0) return {0, 0, 0};
    const int index = int(pos >> 16);
    if (index >= src - 1) return {src - 1, src - 1, 0};
    return {index, index + 1, int((pos >> 9) & 127)};
  }
  // The nearest texel.
  int Nearest(int i) const { return std::min(src - 1, int((step / 2 + step * i) >> 16)); }

  int src;
  Sint64 step, start;
};

}  // namespace

namespace {

// Where the texels that are not clear lie: the rectangle around them and each row's run.
void FindOpaquePart(CanvasPicture& pic) {
  int x0 = pic.w, y0 = pic.h, x1 = -1, y1 = -1;
  pic.rowSpans.assign(size_t(pic.h), {0, 0});
  for (int y = 0; y < pic.h; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < pic.w; ++x)
      if (pic.At(x, y) >> 24) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    pic.rowSpans[size_t(y)] = {first, last + 1};
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  pic.opaque = x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Open ends for Narrow.
constexpr std::pair<Sint64, Sint64> kNoEnd{std::numeric_limits<Sint64>::min(),
                                           std::numeric_limits<Sint64>::max()};

// Narrows [first, last) to the steps k at which lo <= start + k * step < hi; the values run one
// way, so those steps are one run. A first guess (by `perStep`, 1 / step) is set right by the
// exact test.
void Narrow(Sint64 start, Sint64 step, double perStep, Sint64 lo, Sint64 hi, int& first,
            int& last) {
  auto in = [&](Sint64 k) {
    const Sint64 v = start + k * step;
    return v >= lo && v < hi;
  };
  if (first >= last || (lo == kNoEnd.first && hi == kNoEnd.second)) return;
  if (step == 0) {
    if (!in(0)) last = first;
    return;
  }
  // Where the run would start and end, the ends found by division and then by stepping.
  const double a = (double(lo) - double(start)) * perStep;
  const double b = (double(hi) - double(start)) * perStep;
  // Cut toward zero once clamped (first is not negative): no more than a step off either way.
  int f = int(std::clamp(std::min(a, b) - 1, double(first), double(last)));
  int l = int(std::clamp(std::max(a, b) + 2, double(first), double(last)));
  while (f < l && !in(f)) ++f;
  while (l > f && !in(l - 1)) --l;
  first = f;
  last = l;
}

}  // namespace

namespace {

Uint64 NewPictureId() {
  static std::atomic<Uint64> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

CanvasPicture PictureFromRgba(const Uint8* rgba, int w, int h, int pitch) {
  CanvasPicture pic;
  if (w <= 0 || h <= 0) return pic;
  pic.w = w;
  pic.h = h;
  pic.pixels.resize(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(&pic.pixels[size_t(y) * size_t(w)], rgba + size_t(y) * size_t(pitch),
                size_t(w) * 4);
  FindOpaquePart(pic);
  pic.id = NewPictureId();
  return pic;
}

CanvasPicture PictureFromSurface(SDL_Surface* surface) {
  CanvasPicture pic;
  if (!surface || surface->w <= 0 || surface->h <= 0) return pic;
  pic.w = surface->w;
  pic.h = surface->h;
  pic.pixels.resize(size_t(pic.w) * size_t(pic.h));
  if (SDL_ConvertPixels(pic.w, pic.h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_RGBA32, pic.pixels.data(), pic.w * 4) != 0)
    return {};
  FindOpaquePart(pic);
  pic.id = NewPictureId();
  return pic;
}

bool SoftwareCanvas::Suits(const SDL_Surface* surface) {
  return surface && surface->pixels && surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
         !SDL_MUSTLOCK(surface);
}

CanvasPainter::CanvasPainter(SDL_Surface* target, int top, int bottom) : target_(target) {
  SetBand(top, bottom);
}

void CanvasPainter::SetBand(int top, int bottom) {
  top_ = std::clamp(top, 0, target_->h);
  bottom_ = std::clamp(bottom, top_, target_->h);
  SetClip(nullptr);
}

void CanvasPainter::SetClip(const SDL_Rect* clip) {
  // Every pixel works out the same whatever band it lies in, so cutting the clip to the band
  // is all a painter of a band does differently.
  const SDL_Rect band{0, top_, target_->w, bottom_ - top_};
  const SDL_Rect within = clip ? *clip : band;
  if (!SDL_IntersectRect(&within, &band, &clip_)) clip_ = SDL_Rect{};
}

void CanvasPainter::Fill(const SDL_Rect& r, SDL_Color c) {
  SDL_Rect vis;
  if (!SDL_IntersectRect(&r, &clip_, &vis)) return;
  const Uint32 px = Uint32(c.r) | Uint32(c.g) << 8 | Uint32(c.b) << 16 | 0xFF000000u;
  for (int y = vis.y; y < vis.y + vis.h; ++y) std::fill_n(Row(y) + vis.x, vis.w, px);
}

CanvasPicture CanvasPainter::Read(const SDL_Rect& r) const {
  const SDL_Rect whole{0, 0, target_->w, target_->h};
  SDL_Rect vis;
  if (!SDL_IntersectRect(&r, &whole, &vis)) return {};
  return PictureFromRgba(reinterpret_cast<const Uint8*>(Row(vis.y) + vis.x), vis.w, vis.h,
                         target_->pitch);
}

void CanvasPainter::Put(const CanvasPicture& pic, const SDL_Rect& at) {
  const SDL_Rect placed{at.x, at.y, pic.w, pic.h};
  SDL_Rect vis;
  if (!SDL_IntersectRect(&placed, &clip_, &vis)) return;
  for (int y = vis.y; y < vis.y + vis.h; ++y)
    std::memcpy(Row(y) + vis.x,
                &pic.pixels[size_t(y - at.y) * size_t(pic.w) + size_t(vis.x - at.x)],
                size_t(vis.w) * 4);
}

namespace {

// The taps of output pixels `first` to `last` (exclusive) of a run of `dst` pixels showing `src`
// texels from texel `at` on, mirrored or not, by the picture's way of scaling.
void Taps(int first, int last, int at, int src, int dst, bool mirrored, bool smooth,
          std::vector<ScaleTap>& out) {
  out.resize(size_t(std::max(0, last - first)));
  const Scaling scaling(src, dst);
  for (int i = first; i < last; ++i) {
    const int k = mirrored ? dst - 1 - i : i;
    ScaleTap t{k, k, 0};
    if (src != dst && smooth) {
      t = scaling.Smooth(k);
    } else if (src != dst) {
      t.index = t.next = scaling.Nearest(k);
    }
    out[size_t(i - first)] = {at + t.index, at + t.next, t.frac};
  }
}

// The part [from, to) of the taps that reach the texels [lo, hi]: the rest shows clear texels
// only, which leave the target as it is. Taps run one way along a row, so that part is one run.
void Reaching(const std::vector<ScaleTap>& taps, int lo, int hi, int& from, int& to) {
  from = 0;
  to = int(taps.size());
  auto reaches = [&](const ScaleTap& t) {
    return std::max(t.index, t.next) >= lo && t.index <= hi;
  };
  while (from < to && !reaches(taps[size_t(from)])) ++from;
  while (to > from && !reaches(taps[size_t(to - 1)])) --to;
}

// The columns [from, to) of taps running one way along a row that reach texels [lo, hi).
void ColumnsReaching(const std::vector<ScaleTap>& cols, int lo, int hi, size_t& from, size_t& to) {
  auto before = [&](const ScaleTap& t) { return t.next < lo; };   // left of the run
  auto after = [&](const ScaleTap& t) { return t.index >= hi; };  // right of it
  if (cols.empty() || lo >= hi) {
    from = to = 0;
    return;
  }
  if (cols.front().index <= cols.back().index) {
    from = size_t(std::partition_point(cols.begin(), cols.end(), before) - cols.begin());
    to = size_t(std::partition_point(cols.begin(), cols.end(), std::not_fn(after)) - cols.begin());
  } else {  // mirrored
    from = size_t(std::partition_point(cols.begin(), cols.end(), after) - cols.begin());
    to = size_t(std::partition_point(cols.begin(), cols.end(), std::not_fn(before)) - cols.begin());
  }
}

// What a smooth copy shows at a pixel whose texels are `c` across rows `top` and `bottom`,
// `fy` 128ths of the way down; 0 (which leaves the target as it is) where all four are clear.
[[gnu::always_inline]] inline Uint32 SmoothTexel(const Uint32* top, const Uint32* bottom,
                                                 const ScaleTap& c, Uint32 fy) {
  const Uint32 a = top[c.index], b = top[c.next], d = bottom[c.index], e = bottom[c.next];
  if (((a | b | d | e) >> 24) == 0) return 0;  // clear all round
  // Down first, then across; inside a flat fill the four are one colour, which mixing leaves as
  // it is.
  return a == b && a == d && a == e ? a : Lerp(Lerp(a, d, fy), Lerp(b, e, fy), Uint32(c.frac));
}

// How a copy's row takes its texels: mixed from four, one by the column table, or one the
// next along the texel row.
enum class Texels { kSmooth, kTable, kRun };

template <Texels kTexels>
void CopyRows(SDL_Surface* target, const CanvasPicture& pic, int x0, int y0,
              const std::vector<ScaleTap>& cols, const std::vector<ScaleTap>& rows,
              SDL_Color tint) {
  Uint32 px[kRunChunk];
  for (size_t j = 0; j < rows.size(); ++j) {
    const ScaleTap& r = rows[j];
    // Only the columns that reach the coloured run of either texel row.
    const std::pair<int, int> a = pic.rowSpans[size_t(r.index)], b = pic.rowSpans[size_t(r.next)];
    const int lo = a.first == a.second   ? b.first
                   : b.first == b.second ? a.first
                                         : std::min(a.first, b.first);
    const int hi = std::max(a.second, b.second);
    size_t from = 0, to = 0;
    ColumnsReaching(cols, lo, hi, from, to);
    Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                            (y0 + int(j)) * target->pitch) +
                  x0;
    const Uint32* top = &pic.pixels[size_t(r.index) * size_t(pic.w)];
    const Uint32* bottom = &pic.pixels[size_t(r.next) * size_t(pic.w)];
    const Uint32 fy = Uint32(r.frac);
    if constexpr (kTexels == Texels::kRun) {
      if (from < to) BlendRun(top + cols[from].index, out + from, int(to - from), tint);
      continue;
    }
    for (size_t i = from; i < to; i += kRunChunk) {
      const size_t n = std::min(to - i, size_t(kRunChunk));
      for (size_t k = 0; k < n; ++k) {
        // A clear texel (0 where all four are clear) leaves the target as it is.
        if constexpr (kTexels == Texels::kSmooth)
          px[k] = SmoothTexel(top, bottom, cols[i + k], fy);
        else
          px[k] = top[cols[i + k].index];
      }
      BlendRun(px, out + i, int(n), tint);
    }
  }
}

}  // namespace

CanvasPicture ScaledPicture(const CanvasPicture& pic, const SDL_Rect& src, int w, int h,
                            SDL_RendererFlip flip) {
  CanvasPicture out;
  if (w <= 0 || h <= 0) return out;
  std::vector<ScaleTap> cols, rows;
  Taps(0, w, src.x, src.w, w, flip & SDL_FLIP_HORIZONTAL, true, cols);
  Taps(0, h, src.y, src.h, h, flip & SDL_FLIP_VERTICAL, true, rows);
  out.w = w;
  out.h = h;
  out.smooth = false;
  out.pixels.assign(size_t(w) * size_t(h), 0);
  for (int j = 0; j < h; ++j) {
    const ScaleTap& r = rows[size_t(j)];
    const Uint32* top = &pic.pixels[size_t(r.index) * size_t(pic.w)];
    const Uint32* bottom = &pic.pixels[size_t(r.next) * size_t(pic.w)];
    Uint32* row = &out.pixels[size_t(j) * size_t(w)];
    for (int i = 0; i < w; ++i) row[i] = SmoothTexel(top, bottom, cols[size_t(i)], Uint32(r.frac));
  }
  FindOpaquePart(out);
  return out;
}

void CanvasPainter::Copy(const CanvasPicture& pic, const SDL_Rect& src, const SDL_FRect& dst,
                         SDL_RendererFlip flip, SDL_Color tint) {
  // SDL places a copy at its corner and size each cut to a whole pixel.
  const SDL_Rect d{Whole(dst.x), Whole(dst.y), Whole(dst.w), Whole(dst.h)};
  SDL_Rect s = src, vis;
  const SDL_Rect whole{0, 0, pic.w, pic.h};
  if (s.w <= 0 || s.h <= 0 || !SDL_IntersectRect(&src, &whole, &s) || s.w != src.w || s.h != src.h)
    return;
  if (d.w <= 0 || d.h <= 0 || !SDL_IntersectRect(&d, &clip_, &vis)) return;
  const bool smooth = pic.smooth && (d.w != s.w || d.h != s.h);
  Taps(vis.x - d.x, vis.x - d.x + vis.w, s.x, s.w, d.w, flip & SDL_FLIP_HORIZONTAL, smooth, cols_);
  Taps(vis.y - d.y, vis.y - d.y + vis.h, s.y, s.h, d.h, flip & SDL_FLIP_VERTICAL, smooth, rows_);
  // Only the columns and rows that reach the picture's coloured part are drawn.
  int c0, c1, r0, r1;
  const SDL_Rect& o = pic.opaque;
  Reaching(cols_, o.x, o.x + o.w - 1, c0, c1);
  Reaching(rows_, o.y, o.y + o.h - 1, r0, r1);
  if (c0 >= c1 || r0 >= r1) return;
  cols_.erase(cols_.begin() + c1, cols_.end());
  cols_.erase(cols_.begin(), cols_.begin() + c0);
  rows_.erase(rows_.begin() + r1, rows_.end());
  rows_.erase(rows_.begin(), rows_.begin() + r0);
  const int x0 = vis.x + c0, y0 = vis.y + r0;
  if (smooth)
    CopyRows<Texels::kSmooth>(target_, pic, x0, y0, cols_, rows_, tint);
  else if (s.w == d.w && !(flip & SDL_FLIP_HORIZONTAL))
    CopyRows<Texels::kRun>(target_, pic, x0, y0, cols_, rows_, tint);
  else
    CopyRows<Texels::kTable>(target_, pic, x0, y0, cols_, rows_, tint);
}

void CanvasPainter::Triangles(const CanvasPicture* pic, std::span<const SDL_Vertex> corners) {
  for (size_t i = 0; i + 2 < corners.size(); i += 3)
    Triangle(pic, corners[i], corners[i + 1], corners[i + 2]);
}

void CanvasPainter::Triangle(const CanvasPicture* pic, const SDL_Vertex& va, const SDL_Vertex& vb,
                             const SDL_Vertex& vc) {
  // SDL puts a triangle's corners on whole pixels and its texture coordinates on whole texels.
  const SDL_Vertex* v[3] = {&va, &vb, &vc};
  Sint64 px[3], py[3];
  double tu[3] = {0, 0, 0}, tv[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    px[k] = Whole(v[k]->position.x);
    py[k] = Whole(v[k]->position.y);
    if (pic) {
      tu[k] = Whole(v[k]->tex_coord.x * float(pic->w));
      tv[k] = Whole(v[k]->tex_coord.y * float(pic->h));
    }
  }
  Sint64 area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
  if (area == 0) return;
  if (area < 0) {  // wound the other way: turned round so that inside is where edges are >= 0
    std::swap(px[1], px[2]);
    std::swap(py[1], py[2]);
    std::swap(tu[1], tu[2]);
    std::swap(tv[1], tv[2]);
    area = -area;
  }
  // Edge k runs from corner k to corner k+1; its function, doubled so that pixel centres
  // (x + 1/2, y + 1/2) are whole: e(X, Y) = ex * X + ey * Y + e0 with X = 2x + 1.
  Sint64 ex[3], ey[3], e0[3];
  bool topLeft[3];
  for (int k = 0; k < 3; ++k) {
    const int n = (k + 1) % 3;
    const Sint64 dx = px[n] - px[k], dy = py[n] - py[k];
    ex[k] = -dy;
    ey[k] = dx;
    e0[k] = -(ex[k] * 2 * px[k] + ey[k] * 2 * py[k]);
    // Pixel centres exactly on an edge belong to the triangle on its top or left side only.
    topLeft[k] = (dy == 0 && dx > 0) || dy < 0;
  }
  const int xMin = int(std::max<Sint64>(clip_.x, std::min({px[0], px[1], px[2]})));
  const int xMax = int(std::min<Sint64>(clip_.x + clip_.w, std::max({px[0], px[1], px[2]})));
  const int yMin = int(std::max<Sint64>(clip_.y, std::min({py[0], py[1], py[2]})));
  const int yMax = int(std::min<Sint64>(clip_.y + clip_.h, std::max({py[0], py[1], py[2]})));
  if (xMin >= xMax || yMin >= yMax) return;

  // The texture coordinate at a point, an affine function of it.
  const double det = double(area);
  const double x1 = double(px[1] - px[0]), y1 = double(py[1] - py[0]);
  const double x2 = double(px[2] - px[0]), y2 = double(py[2] - py[0]);
  const double duDx = ((tu[1] - tu[0]) * y2 - (tu[2] - tu[0]) * y1) / det;
  const double duDy = ((tu[2] - tu[0]) * x1 - (tu[1] - tu[0]) * x2) / det;
  const double dvDx = ((tv[1] - tv[0]) * y2 - (tv[2] - tv[0]) * y1) / det;
  const double dvDy = ((tv[2] - tv[0]) * x1 - (tv[1] - tv[0]) * x2) / det;
  constexpr double kFix = 65536.0;
  const Sint64 stepU = Sint64(std::floor(duDx * kFix)), stepV = Sint64(std::floor(dvDx * kFix));
  const double perStepU = stepU ? 1.0 / double(stepU) : 0,
               perStepV = stepV ? 1.0 / double(stepV) : 0;
  double perEx[3];
  for (int k = 0; k < 3; ++k) perEx[k] = ex[k] ? 1.0 / double(ex[k]) : 0;

  const SDL_Color tint = va.color;

  for (int y = yMin; y < yMax; ++y) {
    const Sint64 Y = 2 * Sint64(y) + 1;
    // The run of this row inside all three edges; inside is monotonic along the row for each
    // edge, so a first guess is set right by a step or two of the exact test.
    int from = xMin, to = xMax;
    for (int k = 0; k < 3 && from < to; ++k) {
      const Sint64 rowValue = ey[k] * Y + e0[k];
      auto inside = [&](Sint64 x) {
        const Sint64 e = ex[k] * (2 * x + 1) + rowValue;
        return e > 0 || (e == 0 && topLeft[k]);
      };
      if (ex[k] == 0) {
        if (!inside(0)) from = to;
        continue;
      }
      // Cut toward zero once clamped (it is then not below -1): the exact tests step from there
      // either way.
      const double guess = (double(-rowValue) * perEx[k] - 1) / 2;
      if (ex[k] > 0) {  // inside from some x on
        Sint64 x = Sint64(std::clamp(guess + 1, double(from), double(to)));
        while (x > from && inside(x - 1)) --x;
        while (x < to && !inside(x)) ++x;
        from = int(x);
      } else {  // inside up to some x
        Sint64 x = Sint64(std::clamp(guess, double(from - 1), double(to - 1)));
        while (x + 1 < to && inside(x + 1)) ++x;
        while (x >= from && !inside(x)) --x;
        to = int(x + 1);
      }
    }
    if (from >= to) continue;
    Uint32* out = Row(y);
    if (!pic) {
      Uint32 white[kRunChunk];
      std::fill_n(white, kRunChunk, 0xFFFFFFFFu);
      for (int x = from; x < to; x += kRunChunk)
        BlendRun(white, out + x, std::min(kRunChunk, to - x), tint);
      continue;
    }
    // A covered pixel shows the texel under its top-left corner, as SDL's triangles do.
    const double cx = double(from) - double(px[0]), cy = double(y) - double(py[0]);
    Sint64 u = Sint64(std::floor((tu[0] + duDx * cx + duDy * cy) * kFix));
    Sint64 v = Sint64(std::floor((tv[0] + dvDx * cx + dvDy * cy) * kFix));
    const int wMax = pic->w - 1, hMax = pic->h - 1;
    // Only the part of the run that shows the picture's coloured part is drawn.
    const SDL_Rect& o = pic->opaque;
    int k0 = 0, k1 = to - from;
    Narrow(u, stepU, perStepU, o.x > 0 ? Sint64(o.x) << 16 : kNoEnd.first,
           o.x + o.w < pic->w ? Sint64(o.x + o.w) << 16 : kNoEnd.second, k0, k1);
    Narrow(v, stepV, perStepV, o.y > 0 ? Sint64(o.y) << 16 : kNoEnd.first,
           o.y + o.h < pic->h ? Sint64(o.y + o.h) << 16 : kNoEnd.second, k0, k1);
    if (k0 >= k1) continue;
    u += stepU * k0;
    v += stepV * k0;
    to = from + k1;
    from += k0;
    Uint32 texels[kRunChunk];
    for (int x = from; x < to; x += kRunChunk) {
      const int n = std::min(kRunChunk, to - x);
      for (int k = 0; k < n; ++k, u += stepU, v += stepV) {
        const int tx = std::clamp(int(u >> 16), 0, wMax), ty = std::clamp(int(v >> 16), 0, hMax);
        texels[k] = pic->At(tx, ty);
      }
      BlendRun(texels, out + x, n, tint);
    }
  }
}

SoftwareCanvas::SoftwareCanvas(SDL_Surface* target, int threads) : target_(target) {
  if (threads <= 0) threads = int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
  // Every painter is made before any helper starts, so none moves while they draw.
  painters_.reserve(size_t(threads));
  for (int t = 0; t < threads; ++t) painters_.emplace_back(target_);
  SetClip(nullptr);
  // The helpers start last, so nothing after them can fail and leave them running.
  helpers_.reserve(size_t(threads - 1));
  try {
    for (size_t t = 1; t < size_t(threads); ++t)
      helpers_.emplace_back(&SoftwareCanvas::Help, this, t);
  } catch (const std::system_error&) {
    // No more threads to be had: those there are draw every band.
  }
}

SoftwareCanvas::~SoftwareCanvas() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& h : helpers_) h.join();
}

void SoftwareCanvas::SetClip(const SDL_Rect* clip) {
  ops_.push_back({Op::kClip});
  ops_.back().has = clip != nullptr;
  if (clip) ops_.back().rect = *clip;
}

void SoftwareCanvas::Fill(const SDL_Rect& r, SDL_Color c) {
  Op op{Op::kFill};
  op.rect = r;
  op.color = c;
  ops_.push_back(op);
}

void SoftwareCanvas::Copy(const CanvasPicture& pic, const SDL_Rect& src, const SDL_FRect& dst,
                          SDL_RendererFlip flip, SDL_Color tint) {
  Op op{Op::kCopy};
  op.pic = &pic;
  op.rect = src;
  op.dst = dst;
  op.flip = flip;
  op.color = tint;
  ops_.push_back(op);
}

void SoftwareCanvas::Triangles(const CanvasPicture* pic, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
  Op op{Op::kTriangles};
  op.pic = pic;
  op.first = corners_.size();
  const int n = int(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    for (int k : {a, b, c}) corners_.push_back(vertices[size_t(k)]);
  }
  op.count = corners_.size() - op.first;
  if (op.count > 0) ops_.push_back(op);
}

void SoftwareCanvas::Put(const CanvasPicture& pic, const SDL_Rect& at) {
  Op op{Op::kPut};
  op.pic = &pic;
  op.rect = at;
  ops_.push_back(op);
}

CanvasPicture SoftwareCanvas::Read(const SDL_Rect& r) {
  Finish();
  return CanvasPainter(target_).Read(r);
}

namespace {

// The rows [top, bottom) a triangle's pixels lie in, its corners put on whole pixels as the
// painter puts them.
std::pair<int, int> TriangleRows(const SDL_Vertex* corners) {
  const int a = Whole(corners[0].position.y), b = Whole(corners[1].position.y),
            c = Whole(corners[2].position.y);
  return {std::min({a, b, c}), std::max({a, b, c})};
}

}  // namespace

void SoftwareCanvas::Add(int top, int bottom, const Piece& piece) {
  for (int b = bandOfRow_[size_t(top)]; b <= bandOfRow_[size_t(bottom - 1)]; ++b) {
    std::vector<Piece>& band = bands_[size_t(b)];
    // Triangles of one op that follow one another in a band are drawn as one run.
    Piece* last = band.empty() ? nullptr : &band.back();
    if (last && piece.count && last->op == piece.op && last->first + last->count == piece.first)
      last->count += piece.count;
    else
      band.push_back(piece);
  }
}

// Calls f(top, bottom, piece, width) for every piece of the ops: the rows [top, bottom) it may
// draw in (within the rows of the clip in force, not yet within the target) and about how many
// pixels wide it is there.
template <typename F>
void SoftwareCanvas::ForEachPiece(F&& f) const {
  const SDL_Rect whole{0, 0, target_->w, target_->h};
  Uint32 clip = kNoClip;
  SDL_Rect rows = whole;  // the clip in force (its rows matter here)
  for (size_t i = 0; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    const Piece piece{Uint32(i), clip};
    switch (op.kind) {
      case Op::kClip:
        clip = op.has ? Uint32(i) : kNoClip;
        if (op.has && !SDL_IntersectRect(&op.rect, &whole, &rows)) rows = SDL_Rect{};
        if (!op.has) rows = whole;
        continue;
      case Op::kFill:
        f(std::max(op.rect.y, rows.y), std::min(op.rect.y + op.rect.h, rows.y + rows.h), piece,
          std::min(op.rect.w, rows.w) / 4);  // a plain fill costs a fraction of a blend
        break;
      case Op::kPut:
        f(std::max(op.rect.y, rows.y), std::min(op.rect.y + op.pic->h, rows.y + rows.h), piece,
          std::min(op.pic->w, rows.w) / 4);
        break;
      case Op::kCopy: {
        const int y = Whole(op.dst.y), h = Whole(op.dst.h);
        f(std::max(y, rows.y), std::min(y + h, rows.y + rows.h), piece,
          std::min(Whole(op.dst.w), rows.w));
        break;
      }
      case Op::kTriangles:
        for (size_t k = 0; k + 2 < op.count; k += 3) {
          const SDL_Vertex* corners = &corners_[op.first + k];
          const auto [top, bottom] = TriangleRows(corners);
          const float x0 = std::min(
                          {corners[0].position.x, corners[1].position.x, corners[2].position.x}),
                      x1 = std::max(
                          {corners[0].position.x, corners[1].position.x, corners[2].position.x});
          f(std::max(top, rows.y), std::min(bottom, rows.y + rows.h),
            Piece{Uint32(i), clip, Uint32(op.first + k), 3}, std::min(Whole(x1 - x0), rows.w) / 2);
        }
        break;
    }
  }
}

namespace {

// What a row of a piece costs besides its pixels, in pixels' worth.
constexpr Sint64 kRowWork = 24;
// Bands a thread gets of the frame's work at least, so that they share it out evenly.
constexpr Sint64 kBandsPerThread = 4;

}  // namespace

// Cuts the rows into bands of about even work, each at most kBandRows and, where that cuts
// them thinner, at least kThinnestBand rows: the work a row holds is guessed from the pixels
// the pieces reaching it span.
void SoftwareCanvas::CutBands() {
  const int h = target_->h;
  rowWork_.assign(size_t(h) + 1, 0);
  placed_.clear();
  ForEachPiece([&](int top, int bottom, const Piece& piece, int width) {
    top = std::max(top, 0);
    bottom = std::min(bottom, h);
    if (top >= bottom) return;
    rowWork_[size_t(top)] += Sint64(std::max(width, 0)) + kRowWork;
    rowWork_[size_t(bottom)] -= Sint64(std::max(width, 0)) + kRowWork;
    placed_.push_back({top, bottom, piece});
  });
  Sint64 total = 0, running = 0;
  for (int y = 0; y < h; ++y) {
    running += rowWork_[size_t(y)];
    rowWork_[size_t(y)] = running;
    total += running;
  }
  const Sint64 share = std::max<Sint64>(1, total / (Sint64(painters_.size()) * kBandsPerThread));
  bandTops_.clear();
  bandOfRow_.resize(size_t(h));
  Sint64 work = 0;
  for (int y = 0, top = 0; y < h; ++y) {
    if (y == top) bandTops_.push_back(top);
    bandOfRow_[size_t(y)] = int(bandTops_.size()) - 1;
    work += rowWork_[size_t(y)];
    const int rows = y + 1 - top;
    if (rows >= kBandRows || (rows >= kThinnestBand && work >= share)) {
      top = y + 1;
      work = 0;
    }
  }
  bandTops_.push_back(h);
  if (bands_.size() < bandTops_.size() - 1) bands_.resize(bandTops_.size() - 1);
}

void SoftwareCanvas::Bin() {
  CutBands();
  for (std::vector<Piece>& band : bands_) band.clear();
  for (const Placed& p : placed_) Add(p.top, p.bottom, p.piece);
}

namespace {

// Pictures larger than this are scaled copy by copy: most of such a copy is often off the
// target or clipped.
constexpr Sint64 kMostScaledPixels = 512 * 512;

// Scaled pictures not copied for this many Finishes are let go.
constexpr Uint64 kScaledKeptFor = 2;

}  // namespace

bool SoftwareCanvas::ScalingKey::operator==(const ScalingKey& o) const {
  return pic == o.pic && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
         src.h == o.src.h && w == o.w && h == o.h && flip == o.flip;
}

size_t SoftwareCanvas::ScalingHash::operator()(const ScalingKey& k) const {
  size_t h = std::hash<Uint64>{}(k.pic);
  for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h, k.flip})
    h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

void SoftwareCanvas::ShareScaling() {
  ++finishes_;
  for (auto& [key, scaling] : scalings_)
    if (scaling.scaled) scaling.scaled->op = nullptr;
  for (Op& op : ops_) {
    op.scaled = nullptr;
    if (op.kind != Op::kCopy || op.pic->id == 0) continue;
    const CanvasPicture& pic = *op.pic;
    const SDL_Rect& s = op.rect;
    const int w = Whole(op.dst.w), h = Whole(op.dst.h);
    const bool inside =
        s.x >= 0 && s.y >= 0 && s.w > 0 && s.h > 0 && s.x + s.w <= pic.w && s.y + s.h <= pic.h;
    if (!pic.smooth || !inside || w <= 0 || h <= 0 || (w == s.w && h == s.h) ||
        Sint64(w) * h > kMostScaledPixels)
      continue;
    // Scaled once a picture is copied at a size a second time, in this frame or the next: a
    // size met once only (a picture growing or shrinking) is copied straight from the source.
    Scaling& scaling = scalings_[{pic.id, s, w, h, int(op.flip) & 3}];
    const bool again = scaling.lastUsed != 0;
    scaling.lastUsed = finishes_;
    if (!again) continue;
    if (!scaling.scaled) scaling.scaled = std::make_unique<Scaled>();
    Scaled& scaled = *scaling.scaled;
    // The picture is the same (the same id) in every frame that copies it, but only this
    // frame's is sure to be there still.
    if (!scaled.op) scaled.op = &op;
    op.scaled = &scaled;
  }
  std::erase_if(scalings_,
                [&](const auto& s) { return finishes_ - s.second.lastUsed >= kScaledKeptFor; });
}

const CanvasPicture& SoftwareCanvas::ScaledFor(const Op& op) const {
  Scaled& s = *op.scaled;
  // Made by whichever band needs it first, while the others wait for it.
  std::call_once(s.made, [&s] {
    const Op& first = *s.op;
    s.pic =
        ScaledPicture(*first.pic, first.rect, Whole(first.dst.w), Whole(first.dst.h), first.flip);
  });
  return s.pic;
}

void SoftwareCanvas::PaintBand(CanvasPainter& painter, int band) const {
  Uint32 clip = kNoClip;
  for (const Piece& piece : bands_[size_t(band)]) {
    if (piece.clip != clip) {
      clip = piece.clip;
      painter.SetClip(clip == kNoClip ? nullptr : &ops_[clip].rect);
    }
    const Op& op = ops_[piece.op];
    switch (op.kind) {
      case Op::kClip:
        break;
      case Op::kFill:
        painter.Fill(op.rect, op.color);
        break;
      case Op::kPut:
        painter.Put(*op.pic, op.rect);
        break;
      case Op::kCopy:
        if (op.scaled) {
          const CanvasPicture& scaled = ScaledFor(op);
          painter.Copy(scaled, {0, 0, scaled.w, scaled.h}, op.dst, SDL_FLIP_NONE, op.color);
        } else {
          painter.Copy(*op.pic, op.rect, op.dst, op.flip, op.color);
        }
        break;
      case Op::kTriangles:
        painter.Triangles(op.pic, std::span(corners_).subspan(piece.first, piece.count));
        break;
    }
  }
}

void SoftwareCanvas::PaintBands(CanvasPainter& painter) {
  const int bands = int(bandTops_.size()) - 1;
  for (int b = nextBand_.fetch_add(1); b < bands; b = nextBand_.fetch_add(1)) {
    painter.SetBand(bandTops_[size_t(b)], bandTops_[size_t(b) + 1]);
    PaintBand(painter, b);
  }
}

void SoftwareCanvas::Help(size_t index) {
  Uint64 seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || frame_ != seen; });
    if (stop_) return;
    seen = frame_;
    lock.unlock();
    PaintBands(painters_[index]);
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

void SoftwareCanvas::Finish() {
  // Each band draws what reaches it in the order it was asked for, and a pixel works out the
  // same in any band, so the frame comes out the same however the bands are shared out.
  Bin();
  ShareScaling();
  const bool any = std::any_of(bands_.begin(), bands_.end(),
                               [](const std::vector<Piece>& band) { return !band.empty(); });
  if (any) {
    nextBand_.store(0);
    if (!helpers_.empty()) {
      {
        std::lock_guard lock(mutex_);
        busy_ = int(helpers_.size());
        ++frame_;
      }
      wake_.notify_all();
    }
    PaintBands(painters_[0]);
    if (!helpers_.empty()) {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [&] { return busy_ == 0; });
    }
  }
  // The clip in force stays for what comes next.
  SDL_Rect clip{};
  bool has = false;
  for (const Op& op : ops_)
    if (op.kind == Op::kClip) {
      has = op.has;
      clip = op.rect;
    }
  ops_.clear();
  corners_.clear();
  SetClip(has ? &clip : nullptr);
}

}  // namespace gh::sdl

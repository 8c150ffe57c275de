// The software canvas against a plain reference that works out every pixel on its own (which
// texel it shows, whether it is covered, how it blends), with none of the canvas's row spans,
// skipped clear texels, column tables or thread stripes; and the stripes drawn by several
// threads against one.
#include "platform/sdl/sdl_software_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace gh::sdl {
namespace {

constexpr int kW = 40, kH = 36;  // the target
constexpr Uint32 kBackdrop = 0xFF306090u;

Uint32 Rgba(int r, int g, int b, int a) {
  return Uint32(r) | Uint32(g) << 8 | Uint32(b) << 16 | Uint32(a) << 24;
}

// The pixel of a 32-bit surface at (x, y).
Uint32& PixelAt(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
}

// A picture whose texels all differ in colour, with the alpha `alpha(x, y)` gives.
template <class Alpha>
CanvasPicture Coloured(int w, int h, Alpha alpha) {
  std::vector<Uint8> rgba(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      p[0] = Uint8(x * 37 + y);
      p[1] = Uint8(x * 91 + 50);
      p[2] = Uint8(255 - x);
      p[3] = Uint8(alpha(x, y));
    }
  return PictureFromRgba(rgba.data(), w, h, w * 4);
}

// A picture of distinct texels, some clear and some half clear, with a clear margin, so that a
// wrong texel, a wrong blend or a wrongly skipped texel all show.
CanvasPicture Pattern(int w, int h, int margin) {
  std::vector<Uint8> rgba(size_t(w) * size_t(h) * 4, 0);
  for (int y = margin; y < h - margin; ++y)
    for (int x = margin; x < w - margin; ++x) {
      Uint8* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      p[0] = Uint8(30 + x * 37 % 200);
      p[1] = Uint8(20 + y * 53 % 220);
      p[2] = Uint8((x * 11 + y * 29) % 256);
      p[3] = (x + y) % 5 == 4 ? 0 : (x + 2 * y) % 3 == 0 ? 128 : 255;
    }
  return PictureFromRgba(rgba.data(), w, h, w * 4);
}

Uint32 RefBlend(Uint32 s, Uint32 d, SDL_Color t) {
  int c[4], o[4];
  for (int k = 0; k < 4; ++k) {
    c[k] = int((s >> (8 * k)) & 255);
    o[k] = int((d >> (8 * k)) & 255);
  }
  const int tint[4] = {t.r, t.g, t.b, t.a};
  for (int k = 0; k < 4; ++k) c[k] = c[k] * tint[k] / 255;
  const int a = c[3];
  Uint32 out = 0;
  for (int k = 0; k < 3; ++k) {
    const int v = a == 0 ? o[k] : a * c[k] / 255 + (255 - a) * o[k] / 255;
    out |= Uint32(v) << (8 * k);
  }
  return out | Uint32(a == 0 ? o[3] : a + (255 - a) * o[3] / 255) << 24;
}

// Where output pixel i of a run of dst pixels showing src texels samples: SDL's smooth scaling
// (pixel centres matched in 16.16 fixed point, weights in 128ths, clamped at the ends).
void RefTap(int i, int src, int dst, int& a, int& b, int& f) {
  const long long step = ((long long)src << 16) / dst;
  const long long pos = ((1LL << 15) * src) / dst - (1LL << 15) + step * i;
  a = b = f = 0;
  if (pos < 0) return;
  a = int(pos >> 16);
  if (a >= src - 1) {
    a = b = src - 1;
    return;
  }
  b = a + 1;
  f = int((pos >> 9) & 127);
}

Uint32 Mix(Uint32 p, Uint32 q, int f) {
  Uint32 out = 0;
  for (int k = 0; k < 4; ++k) {
    const int a = int((p >> (8 * k)) & 255), b = int((q >> (8 * k)) & 255);
    out |= Uint32((a * (128 - f) + b * f) >> 7) << (8 * k);
  }
  return out;
}

struct Target {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)};
  Target() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) At(x, y) = kBackdrop ^ Uint32(x * 5 + y * 3);
  }
  Uint32& At(int x, int y) const { return PixelAt(surface.get(), x, y); }
};

bool InClip(int x, int y, const SDL_Rect& c) {
  return x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h;
}

struct CopyCase {
  std::string name;
  int picW, picH, margin;
  SDL_Rect src;
  SDL_FRect dst;
  int flip;
  SDL_Color tint;
  SDL_Rect clip;
};

void RefCopy(const Target& t, const CanvasPicture& pic, const CopyCase& c) {
  const int dx = int(c.dst.x), dy = int(c.dst.y), dw = int(c.dst.w), dh = int(c.dst.h);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int i = x - dx, j = y - dy;
      if (i < 0 || j < 0 || i >= dw || j >= dh || !InClip(x, y, c.clip)) continue;
      const int ki = c.flip & SDL_FLIP_HORIZONTAL ? dw - 1 - i : i;
      const int kj = c.flip & SDL_FLIP_VERTICAL ? dh - 1 - j : j;
      Uint32 s;
      if (dw == c.src.w && dh == c.src.h) {
        s = pic.At(c.src.x + ki, c.src.y + kj);
      } else {
        int a, b, f, p, q, g;
        RefTap(ki, c.src.w, dw, a, b, f);
        RefTap(kj, c.src.h, dh, p, q, g);
        const int x0 = c.src.x + a, x1 = c.src.x + b, y0 = c.src.y + p, y1 = c.src.y + q;
        s = Mix(Mix(pic.At(x0, y0), pic.At(x0, y1), g), Mix(pic.At(x1, y0), pic.At(x1, y1), g), f);
      }
      t.At(x, y) = RefBlend(s, t.At(x, y), c.tint);
    }
}

std::string Compare(const Target& got, const Target& want) {
  int bad = 0;
  std::string first;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (got.At(x, y) != want.At(x, y) && bad++ == 0)
        first = " first at " + std::to_string(x) + "," + std::to_string(y);
  return bad ? std::to_string(bad) + " pixels differ" + first : "";
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Rect kAll{0, 0, kW, kH};

constexpr int kStill = SDL_FLIP_NONE, kAcross = SDL_FLIP_HORIZONTAL, kDown = SDL_FLIP_VERTICAL;
constexpr SDL_Color kOrange{255, 120, 40, 255}, kHalf{255, 255, 255, 128};

const std::vector<CopyCase>& CopyCases() {
  static const std::vector<CopyCase> cases{
      {"SameSize", 7, 6, 1, {0, 0, 7, 6}, {5.7f, 4.2f, 7, 6}, kStill, kWhite, kAll},
      {"MirroredAcross", 7, 6, 1, {0, 0, 7, 6}, {5, 4, 7, 6}, kAcross, kWhite, kAll},
      {"MirroredBothWays", 7, 6, 0, {1, 1, 5, 4}, {5, 4, 5, 4}, kAcross | kDown, kWhite, kAll},
      {"ScaledUp", 6, 5, 1, {0, 0, 6, 5}, {3.5f, 2.9f, 17.8f, 13.2f}, kStill, kWhite, kAll},
      {"ScaledUpMirrored", 6, 5, 1, {0, 0, 6, 5}, {3, 2, 17, 13}, kAcross, kWhite, kAll},
      {"ScaledDown", 30, 26, 3, {0, 0, 30, 26}, {4, 5, 11, 9}, kStill, kWhite, kAll},
      {"ScaledDownMirrored", 30, 26, 3, {2, 1, 27, 24}, {4, 5, 11, 9}, kDown, kWhite, kAll},
      {"Tinted", 6, 5, 0, {0, 0, 6, 5}, {3, 2, 15, 11}, kStill, kOrange, kAll},
      {"HalfClear", 6, 5, 0, {0, 0, 6, 5}, {3, 2, 15, 11}, kStill, kHalf, kAll},
      {"OnePixelPicture", 1, 1, 0, {0, 0, 1, 1}, {3, 2, 9, 7}, kStill, kWhite, kAll},
      {"ClippedLeft", 8, 8, 1, {0, 0, 8, 8}, {-9, 5, 20, 20}, kStill, kWhite, kAll},
      {"ClippedRight", 8, 8, 1, {0, 0, 8, 8}, {29, 5, 20, 20}, kAcross, kWhite, kAll},
      {"ClippedTop", 8, 8, 1, {0, 0, 8, 8}, {5, -11, 20, 20}, kStill, kWhite, kAll},
      {"ClippedBottom", 8, 8, 1, {0, 0, 8, 8}, {5, 27, 20, 20}, kDown, kWhite, kAll},
      {"ClippedByTheClip", 8, 8, 1, {0, 0, 8, 8}, {2, 3, 30, 28}, kStill, kWhite, {7, 9, 13, 11}},
  };
  return cases;
}

class CanvasCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(CanvasCopy, DrawsWhatThePlainReferenceDraws) {
  const CopyCase& c = GetParam();
  const CanvasPicture pic = Pattern(c.picW, c.picH, c.margin);
  Target got, want;
  CanvasPainter painter(got.surface.get());
  painter.SetClip(&c.clip);
  painter.Copy(pic, c.src, c.dst, SDL_RendererFlip(c.flip), c.tint);
  RefCopy(want, pic, c);
  EXPECT_EQ(Compare(got, want), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasCopy, testing::ValuesIn(CopyCases()),
                         [](const auto& info) { return info.param.name; });

struct TriangleCase {
  std::string name;
  int picW, picH;      // 0: no picture, filled with the tint
  float cx, cy;        // the quad's centre
  float halfW, halfH;  // its half size
  float degrees;       // turned by
  SDL_Color tint;
  SDL_Rect clip;
};

// The quad as two triangles of a fan, its corners showing the whole picture.
std::array<SDL_Vertex, 6> Quad(const TriangleCase& c) {
  const float r = c.degrees * 3.14159265f / 180, co = std::cos(r), si = std::sin(r);
  const float lx[4] = {-c.halfW, -c.halfW, c.halfW, c.halfW};
  const float ly[4] = {c.halfH, -c.halfH, -c.halfH, c.halfH};
  const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  SDL_Vertex v[4];
  for (int k = 0; k < 4; ++k)
    v[k] = {{c.cx + lx[k] * co - ly[k] * si, c.cy + lx[k] * si + ly[k] * co}, c.tint, uv[k]};
  return {v[0], v[1], v[2], v[0], v[2], v[3]};
}

// The reference: a pixel is covered when its centre is inside (on an edge: the top and left
// edges only); it shows the texel under its top-left corner, the texture coordinates of the
// triangle's corners (cut to whole pixels and texels) carried over affinely. Where that point
// lies within a hair of a texel's edge, either texel is taken as right.
std::string RefTriangles(const Target& before, const Target& got, const CanvasPicture* pic,
                         const std::array<SDL_Vertex, 6>& corners, const SDL_Rect& clip) {
  Target want;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) want.At(x, y) = before.At(x, y);
  std::vector<std::vector<Uint32>> allowed(size_t(kW * kH));
  for (int t = 0; t < 2; ++t) {
    double px[3], py[3], tu[3] = {}, tv[3] = {};
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex& v = corners[size_t(t * 3 + k)];
      px[k] = int(v.position.x);
      py[k] = int(v.position.y);
      if (pic) {
        tu[k] = int(v.tex_coord.x * float(pic->w));
        tv[k] = int(v.tex_coord.y * float(pic->h));
      }
    }
    const double area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
    if (area == 0) continue;
    const double sign = area > 0 ? 1 : -1;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (!InClip(x, y, clip)) continue;
        const double X = x + 0.5, Y = y + 0.5;
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
          const int n = (k + 1) % 3;
          const double dx = (px[n] - px[k]) * sign, dy = (py[n] - py[k]) * sign;
          const double e = dx * (Y - py[k]) - dy * (X - px[k]);
          const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
          inside = inside && (e > 0 || (e == 0 && topLeft));
        }
        if (!inside) continue;
        Uint32& out = want.At(x, y);
        if (!pic) {
          out = RefBlend(0xFFFFFFFFu, out, corners[0].color);
          continue;
        }
        // Barycentric weights at the pixel's corner carry the texture coordinates.
        const double cx = x, cy = y;
        double b[3];
        for (int k = 0; k < 3; ++k) {
          const int n = (k + 1) % 3, o = (k + 2) % 3;
          b[o] = ((px[n] - px[k]) * (cy - py[k]) - (py[n] - py[k]) * (cx - px[k])) / area;
        }
        const double u = b[0] * tu[0] + b[1] * tu[1] + b[2] * tu[2];
        const double v = b[0] * tv[0] + b[1] * tv[1] + b[2] * tv[2];
        auto texel = [&](double s, int n, double e) {
          return std::clamp(int(std::floor(s + e)), 0, n - 1);
        };
        std::vector<Uint32>& ok = allowed[size_t(y * kW + x)];
        ok.clear();
        for (double eu : {-1e-4, 1e-4})
          for (double ev : {-1e-4, 1e-4})
            ok.push_back(RefBlend(pic->At(texel(u, pic->w, eu), texel(v, pic->h, ev)), out,
                                  corners[0].color));
        out = ok[0];
      }
  }
  int bad = 0;
  std::string first;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const std::vector<Uint32>& ok = allowed[size_t(y * kW + x)];
      const Uint32 g = got.At(x, y);
      const bool right = g == want.At(x, y) || std::find(ok.begin(), ok.end(), g) != ok.end();
      if (!right && bad++ == 0) first = " first at " + std::to_string(x) + "," + std::to_string(y);
    }
  return bad ? std::to_string(bad) + " pixels differ" + first : "";
}

const std::vector<TriangleCase>& TriangleCases() {
  static const std::vector<TriangleCase> cases{
      {"Upright", 6, 5, 20, 18, 6, 5, 0, kWhite, kAll},
      {"Turned30", 6, 5, 20.3f, 17.6f, 9, 7, 30, kWhite, kAll},
      {"Turned90", 6, 5, 20, 18, 9, 7, 90, kWhite, kAll},
      {"Turned180", 7, 5, 19.5f, 18.5f, 9, 7, 180, kWhite, kAll},
      {"TurnedAndShrunk", 30, 26, 20, 18, 5, 4, 33, kWhite, kAll},
      {"MirroredAndTurned", 6, 5, 20, 18, -9, 7, 150, kWhite, kAll},
      {"Tinted", 6, 5, 20, 18, 9, 7, 30, {200, 90, 255, 200}, kAll},
      {"Untextured", 0, 0, 20, 18, 9, 7, 30, {200, 90, 30, 140}, kAll},
      {"OnePixelPicture", 1, 1, 20, 18, 9, 7, 30, kWhite, kAll},
      {"ClippedLeft", 6, 5, 2, 18, 9, 7, 30, kWhite, kAll},
      {"ClippedRight", 6, 5, 38, 18, 9, 7, 30, kWhite, kAll},
      {"ClippedTop", 6, 5, 20, 1, 9, 7, 30, kWhite, kAll},
      {"ClippedBottom", 6, 5, 20, 35, 9, 7, 30, kWhite, kAll},
      {"ClippedByTheClip", 6, 5, 20, 18, 12, 10, 30, kWhite, {13, 12, 11, 9}},
  };
  return cases;
}

class CanvasTriangles : public testing::TestWithParam<TriangleCase> {};

TEST_P(CanvasTriangles, DrawWhatThePlainReferenceDraws) {
  const TriangleCase& c = GetParam();
  const CanvasPicture pic =
      c.picW > 0 ? Pattern(c.picW, c.picH, c.picW >= 20 ? 3 : 0) : CanvasPicture{};
  const CanvasPicture* p = c.picW > 0 ? &pic : nullptr;
  const std::array<SDL_Vertex, 6> corners = Quad(c);
  Target before, got;
  CanvasPainter painter(got.surface.get());
  painter.SetClip(&c.clip);
  painter.Triangles(p, corners);
  EXPECT_EQ(RefTriangles(before, got, p, corners, c.clip), "");
  // Something was drawn at all (the reference agrees with a canvas that draws nothing only
  // when nothing is covered).
  EXPECT_NE(Compare(got, before), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasTriangles, testing::ValuesIn(TriangleCases()),
                         [](const auto& info) { return info.param.name; });

// Every case of both tables drawn in one frame, over one another, by one thread and by three
// sharing the rows: the same pixels.
TEST(SoftwareCanvas, StripesDrawnByThreadsMakeTheSameFrameAsOneThread) {
  std::vector<CanvasPicture> pictures;
  pictures.reserve(CopyCases().size() + TriangleCases().size());
  for (const CopyCase& c : CopyCases()) pictures.push_back(Pattern(c.picW, c.picH, c.margin));
  for (const TriangleCase& c : TriangleCases())
    pictures.push_back(c.picW > 0 ? Pattern(c.picW, c.picH, c.picW >= 20 ? 3 : 0)
                                  : CanvasPicture{});
  auto draw = [&](int threads) {
    auto t = std::make_unique<Target>();
    SoftwareCanvas canvas(t->surface.get(), threads);
    canvas.Fill({0, 0, kW, 5}, {10, 20, 30, 255});
    size_t i = 0;
    for (const CopyCase& c : CopyCases()) {
      canvas.SetClip(&c.clip);
      canvas.Copy(pictures[i++], c.src, c.dst, SDL_RendererFlip(c.flip), c.tint);
    }
    const std::array<int, 6> fan{0, 1, 2, 3, 4, 5};
    for (const TriangleCase& c : TriangleCases()) {
      canvas.SetClip(&c.clip);
      const CanvasPicture& pic = pictures[i++];
      canvas.Triangles(c.picW > 0 ? &pic : nullptr, Quad(c), fan);
    }
    canvas.Finish();
    return t;
  };
  const auto one = draw(1), three = draw(3);
  EXPECT_EQ(Compare(*three, *one), "");
  EXPECT_NE(Compare(*one, Target{}), "");
}

// The backdrop's way: a part of the frame read back and put again, opaque, pixel for pixel.
TEST(SoftwareCanvas, APartReadBackIsPutAgainAsItWas) {
  Target t;
  SoftwareCanvas canvas(t.surface.get(), 2);
  const SDL_Rect part{3, 4, 20, 17};
  const CanvasPicture kept = canvas.Read(part);
  ASSERT_EQ(kept.w, 20);
  ASSERT_EQ(kept.h, 17);
  canvas.Fill(kAll, {0, 0, 0, 255});
  canvas.Put(kept, part);
  canvas.Finish();
  const Target fresh;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      EXPECT_EQ(t.At(x, y), InClip(x, y, part) ? fresh.At(x, y) : Rgba(0, 0, 0, 255))
          << x << "," << y;
}

// The canvas's calls drawn at once by one painter over the whole target, the triangles handed
// over as corners: what a frame drawn in bands by threads must come out as.
struct PlainPainter {
  CanvasPainter painter;
  void Fill(const SDL_Rect& r, SDL_Color c) { painter.Fill(r, c); }
  void Copy(const CanvasPicture& p, const SDL_Rect& s, const SDL_FRect& d, SDL_RendererFlip f,
            SDL_Color t) {
    painter.Copy(p, s, d, f, t);
  }
  void Triangles(const CanvasPicture* p, std::span<const SDL_Vertex> v, std::span<const int> i) {
    std::vector<SDL_Vertex> corners;
    for (int k : i) corners.push_back(v[size_t(k)]);
    painter.Triangles(p, corners);
  }
  void SetClip(const SDL_Rect* c) { painter.SetClip(c); }
  void Put(const CanvasPicture& p, const SDL_Rect& at) { painter.Put(p, at); }
};

// A frame drawn in bands, shared by threads, against the same calls drawn by one painter over
// the whole target: an odd size, pictures and fills straddling the bands' edges, one op's
// triangles spread over many bands out of order, clips that change, one that leaves nothing,
// bands with nothing in them and parts read back mid-frame. Each canvas draws its frame three
// times over, so the threads kept between frames are tried again.
TEST(SoftwareCanvas, BandsDrawWhatOnePainterDrawsOverTheWholeTarget) {
  constexpr int w = 67, h = 5 * SoftwareCanvas::kBandRows + 3;
  const CanvasPicture big = Pattern(23, 19, 2), small = Pattern(6, 5, 0);
  struct Surface {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
    Uint32* Row(int y) const {
      return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    }
  };
  // Triangles zigzagging between the top and the bottom of the target, with a hole at the edge
  // of two bands.
  std::vector<SDL_Vertex> zigzag;
  std::vector<int> order;
  for (int k = 0; k < 6; ++k) {
    const float x = 3.0f + float(k) * 10, top = k % 2 ? float(h) - 20 : 2.5f;
    const SDL_Color c{255, Uint8(200 - k * 20), 255, Uint8(255 - k * 15)};
    zigzag.push_back({{x, top}, c, {0, 0}});
    zigzag.push_back({{x + 17.5f, top + 3}, c, {1, 0.2f}});
    zigzag.push_back({{x + 4, top + 18.7f}, c, {0.3f, 1}});
    for (int v = 0; v < 3; ++v) order.push_back(k * 3 + v);
  }
  // Draws the frame with either; `read` reads back mid-frame where the canvas can.
  auto frame = [&](auto& draw, auto read) {
    const SDL_Rect all{0, 0, w, h}, middle{5, 13, 50, 2 * SoftwareCanvas::kBandRows + 5},
        none{w + 5, 0, 10, 10}, low{0, h - 9, w, 9};
    draw.Fill({0, 0, w, SoftwareCanvas::kBandRows + 1}, {10, 20, 30, 255});
    draw.Fill({0, h - 7, w, 7}, {200, 20, 30, 255});
    draw.Copy(big, {0, 0, 23, 19}, {-4.5f, 9.2f, 40, 33.4f}, SDL_FLIP_NONE, kWhite);
    draw.Copy(small, {0, 0, 6, 5}, {30, 14, 6, 5}, SDL_FLIP_HORIZONTAL, kOrange);
    draw.Triangles(&big, zigzag, order);
    read(SDL_Rect{20, 10, 30, 2 * SoftwareCanvas::kBandRows});
    draw.SetClip(&middle);
    draw.Copy(big, {2, 1, 19, 17}, {10, 0, 55, float(h)}, SDL_FLIP_VERTICAL, kHalf);
    draw.Triangles(nullptr, std::span(zigzag).first(6), std::span(order).first(6));
    draw.SetClip(&none);
    draw.Copy(small, {0, 0, 6, 5}, {0, 0, float(w), float(h)}, SDL_FLIP_NONE, kWhite);
    draw.SetClip(&low);
    draw.Copy(small, {0, 0, 6, 5}, {40, float(h) - 12, 9, 9}, SDL_FLIP_NONE, kWhite);
    draw.SetClip(nullptr);
    draw.Put(small, {w - 4, SoftwareCanvas::kBandRows - 2, 6, 5});
    draw.SetClip(&all);
    draw.Copy(small, {1, 1, 4, 3}, {50, 30, 8, 6}, SDL_FLIP_NONE, kWhite);
  };
  auto backdrop = [](const Surface& s) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s.Row(y)[x] = kBackdrop ^ Uint32(x * 7 + y * 13);
  };
  const Surface want;
  backdrop(want);
  PlainPainter plain{CanvasPainter(want.surface.get())};  // the plain way
  CanvasPicture wantKept;
  frame(plain, [&](const SDL_Rect& r) { wantKept = plain.painter.Read(r); });
  for (int threads : {1, 2, 3, 8}) {
    const Surface got;
    SoftwareCanvas canvas(got.surface.get(), threads);
    for (int round = 0; round < 3; ++round) {
      backdrop(got);
      std::vector<CanvasPicture> kept;
      frame(canvas, [&](const SDL_Rect& r) { kept.push_back(canvas.Read(r)); });
      canvas.Finish();
      int bad = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bad += got.Row(y)[x] != want.Row(y)[x];
      EXPECT_EQ(bad, 0) << threads << " threads, round " << round;
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_TRUE(kept[0].pixels == wantKept.pixels) << threads << " threads, round " << round;
    }
  }
}

// Bands follow the work: where a crowd of pictures and triangles piles onto a few rows, the
// bands there are cut thinner (never under kThinnestBand rows), the rest stay kBandRows tall at
// most, together they cover every row once, and the frame is what one painter draws.
TEST(SoftwareCanvas, BandsCutThinnerWhereTheWorkPilesUpDrawWhatOnePainterDraws) {
  constexpr int w = 90, h = 12 * SoftwareCanvas::kBandRows + 5;
  constexpr int crowdTop = 5 * SoftwareCanvas::kBandRows + 3,
                crowdRows = 3 * SoftwareCanvas::kBandRows;
  const CanvasPicture pic = Pattern(9, 7, 1);
  std::vector<SDL_Vertex> turned;
  std::vector<int> order;
  for (int k = 0; k < 40; ++k) {
    const float x = float(k * 2), y = float(crowdTop + (k * 7) % (crowdRows - 12));
    const SDL_Color c{255, 255, 255, Uint8(120 + k)};
    turned.push_back({{x, y}, c, {0, 0}});
    turned.push_back({{x + 14.5f, y + 2}, c, {1, 0.1f}});
    turned.push_back({{x + 3, y + 11.7f}, c, {0.2f, 1}});
    for (int v = 0; v < 3; ++v) order.push_back(k * 3 + v);
  }
  auto frame = [&](auto& draw) {
    draw.Fill({0, 0, w, h}, {30, 60, 90, 255});
    for (int k = 0; k < 300; ++k)
      draw.Copy(pic, {0, 0, 9, 7},
                {float(k % 70), float(crowdTop + (k * 5) % (crowdRows - 10)), 18, 10},
                k % 3 ? SDL_FLIP_NONE : SDL_FLIP_HORIZONTAL, k % 2 ? kHalf : kWhite);
    draw.Triangles(&pic, turned, order);
    draw.Copy(pic, {0, 0, 9, 7}, {3, 2, 60, float(h) - 4}, SDL_FLIP_NONE, kHalf);  // every band
  };
  struct Surface {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
    Uint32 At(int x, int y) const {
      return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                             y * surface->pitch)[x];
    }
  };
  const Surface want;
  PlainPainter plain{CanvasPainter(want.surface.get())};
  frame(plain);
  for (int threads : {2, 4, 7}) {
    const Surface got;
    SoftwareCanvas canvas(got.surface.get(), threads);
    frame(canvas);
    canvas.Finish();
    int bad = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) bad += got.At(x, y) != want.At(x, y);
    EXPECT_EQ(bad, 0) << threads << " threads";
    const std::vector<int>& tops = canvas.bandTops();
    ASSERT_GE(tops.size(), 2u);
    EXPECT_EQ(tops.front(), 0);
    EXPECT_EQ(tops.back(), h);
    int thinInCrowd = 0;
    for (size_t b = 0; b + 1 < tops.size(); ++b) {
      const int rows = tops[b + 1] - tops[b];
      EXPECT_LE(rows, SoftwareCanvas::kBandRows) << "band " << b;
      const bool last = b + 2 == tops.size();  // what is left at the bottom may be thinner
      EXPECT_TRUE(last || rows >= SoftwareCanvas::kThinnestBand) << "band " << b;
      const bool inCrowd = tops[b] >= crowdTop && tops[b + 1] <= crowdTop + crowdRows;
      thinInCrowd += inCrowd && rows < SoftwareCanvas::kBandRows;
      const bool aboveCrowd = tops[b + 1] <= crowdTop - SoftwareCanvas::kBandRows;
      EXPECT_TRUE(!aboveCrowd || rows == SoftwareCanvas::kBandRows) << "band " << b;
    }
    EXPECT_GE(thinInCrowd, 4) << threads << " threads";
  }
}

// Copies scaled to a size met before draw from a picture scaled once and kept: drawn that way,
// tinted, clipped and mirrored, over several frames, they match copies scaled pixel by pixel.
// The picture is made anew in the same place each frame, so a kept scaling of the old one
// would show.
TEST(SoftwareCanvas, ScalingsKeptBetweenFramesDrawWhatEachCopyScaledDraws) {
  CanvasPicture pic;
  Target got;
  SoftwareCanvas canvas(got.surface.get(), 2);
  const SDL_Rect left{0, 0, 22, kH};
  for (int frame = 0; frame < 4; ++frame) {
    pic = Pattern(13, 11, frame % 2);
    Target want;
    CanvasPainter plain(want.surface.get());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) got.At(x, y) = want.At(x, y);
    SoftwareCanvas& c = canvas;
    // Each copy twice, to both canvases alike.
    auto both = [&](const SDL_Rect* clip, const SDL_FRect& dst, int flip, SDL_Color tint) {
      c.SetClip(clip);
      plain.SetClip(clip);
      c.Copy(pic, {0, 0, pic.w, pic.h}, dst, SDL_RendererFlip(flip), tint);
      plain.Copy(pic, {0, 0, pic.w, pic.h}, dst, SDL_RendererFlip(flip), tint);
    };
    both(nullptr, {2, 3, 27, 19}, kStill, kWhite);
    both(nullptr, {9.6f, 14.2f, 27, 19}, kStill, kHalf);
    both(&left, {5, 20, 27, 19}, kAcross, kOrange);
    both(nullptr, {20, 1, 27, 19}, kAcross | kDown, kWhite);
    both(nullptr, {-7, 25, 27.9f, 19.9f}, kStill, kWhite);
    both(nullptr, {30, 30, 8, 6}, kStill, kWhite);  // shrunk
    both(nullptr, {3, 28, 8, 6}, kStill, kWhite);
    c.Finish();
    EXPECT_EQ(Compare(got, want), "") << "frame " << frame;
  }
}

// Runs of clear texels and of opaque ones, long and short, at every offset from the runs the
// blend takes at a time, with one texel all but clear or all but opaque among them, under tints
// white and all but white: each pixel as the plain blend lays it.
TEST(SoftwareCanvas, RunsOfClearAndOpaqueTexelsBlendAsThePlainBlendDoes) {
  std::vector<int> alphas;
  for (int run : {1, 3, 4, 5, 8, 9})
    for (int a : {0, 255}) alphas.insert(alphas.end(), size_t(run), a);
  for (int odd : {1, 254, 128}) {
    alphas.insert(alphas.end(), {255, 255, odd, 255, 0, 0, 0, 0, 0, odd == 1 ? 0 : odd});
    alphas.insert(alphas.end(), 7, 255);
  }
  const int w = int(alphas.size()), h = 2;
  const CanvasPicture pic =
      Coloured(w, h, [&](int x, int y) { return alphas[size_t((x + y) % w)]; });
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  auto at = [&](int x, int y) -> Uint32& { return PixelAt(surface.get(), x, y); };
  auto backdrop = [](int x, int y) {
    return Rgba((x * 13) & 255, (x * 7 + y) & 255, 200, (x * 29) & 255);
  };
  const SDL_Color tints[] = {kWhite, {255, 255, 255, 254}, {255, 254, 255, 255}, kOrange, kHalf};
  for (SDL_Color tint : tints)
    for (bool triangles : {false, true})
      for (int shift : {0, 1, 2, 3}) {  // where the picture starts against the target's runs
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) at(x, y) = backdrop(x, y);
        CanvasPainter painter(surface.get());
        const float x0 = float(shift), x1 = float(w);
        const int shown = w - shift;
        if (triangles) {
          const float u1 = float(shown) / float(w);
          const SDL_Vertex v[4] = {{{x0, 0}, tint, {0, 0}},
                                   {{x1, 0}, tint, {u1, 0}},
                                   {{x1, float(h)}, tint, {u1, 1}},
                                   {{x0, float(h)}, tint, {0, 1}}};
          const SDL_Vertex corners[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
          painter.Triangles(&pic, corners);
        } else {
          painter.Copy(pic, {0, 0, shown, h}, {x0, 0, float(shown), float(h)}, SDL_FLIP_NONE, tint);
        }
        int bad = 0;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            const Uint32 want =
                x < shift ? backdrop(x, y) : RefBlend(pic.At(x - shift, y), backdrop(x, y), tint);
            bad += at(x, y) != want;
          }
        EXPECT_EQ(bad, 0) << (triangles ? "triangles" : "copy") << ", shift " << shift << ", tint "
                          << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << ","
                          << int(tint.a);
      }
}

// Every alpha over a backdrop of every alpha, tinted each way, drawn in long runs (as copies
// texel for texel, mirrored, and as triangles) against the reference blend pixel by pixel: runs
// are blended several pixels at a time, the last few one by one.
TEST(SoftwareCanvas, LongRunsBlendEveryAlphaAsThePlainBlendDoes) {
  constexpr int w = 259, h = 3;  // not a whole number of pixels at a time
  const CanvasPicture pic = Coloured(w, h, [](int x, int y) { return x + 7 * y; });
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  auto at = [&](int x, int y) -> Uint32& { return PixelAt(surface.get(), x, y); };
  auto backdrop = [](int x, int y) {
    return Rgba((x * 13) & 255, (x * 7 + y) & 255, 200, (x * 5) & 255);
  };
  const SDL_Color tints[] = {kWhite, kOrange, kHalf, {10, 200, 90, 77}, {0, 0, 0, 0}};
  enum Way { kRun, kMirrored, kTriangles };
  for (SDL_Color tint : tints)
    for (Way way : {kRun, kMirrored, kTriangles}) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) at(x, y) = backdrop(x, y);
      CanvasPainter painter(surface.get());
      const SDL_FRect all{0, 0, float(w), float(h)};
      if (way == kTriangles) {
        const SDL_Vertex v[4] = {{{0, 0}, tint, {0, 0}},
                                 {{float(w), 0}, tint, {1, 0}},
                                 {{float(w), float(h)}, tint, {1, 1}},
                                 {{0, float(h)}, tint, {0, 1}}};
        const SDL_Vertex corners[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
        painter.Triangles(&pic, corners);
      } else {
        painter.Copy(pic, {0, 0, w, h}, all, way == kMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                     tint);
      }
      int bad = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Uint32 texel = pic.At(way == kMirrored ? w - 1 - x : x, y);
          bad += at(x, y) != RefBlend(texel, backdrop(x, y), tint);
        }
      EXPECT_EQ(bad, 0) << "way " << way << ", tint " << int(tint.r) << "," << int(tint.g) << ","
                        << int(tint.b) << "," << int(tint.a);
    }
}

}  // namespace
}  // namespace gh::sdl

// The procedural art kit: coverage, anti-aliasing, paint and compositing, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/art/rasterizer.h"

namespace gh::art {
namespace {

// Draws small vector sprites into memory and checks the RGBA bytes that come out. A test builds
// Shape values, Draw wraps them in a ShapeSprite for Rasterize, and At, Alpha or CoveredArea read
// the image back. Pixel (x, y) covers x to x + 1, so its centre lies at x + 0.5, and the expected
// numbers are worked out from that. Flat areas are compared exactly, while edges and gradients get
// a tolerance or a bound. Tests share nothing but the constant colours.
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Byte 3 is alpha, after red, green and blue. Returning int makes a failed check print a number
// instead of a character.
int Alpha(const Image& img, int x, int y) {
  return img.Pixel(x, y)[3];
}

// Equality is exact on all four channels, so it suits only flat colour; blended pixels are checked
// channel by channel.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
Rgba At(const Image& img, int x, int y) {
  const uint8_t* p = img.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Rgba; without it a failure prints raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

Image Draw(int w, int h, std::vector<Shape> shapes, float scale = 1) {
  return Rasterize(ShapeSprite{w, h, std::move(shapes)}, scale);
}

// Sums alpha only, starting at byte 3 and stepping by 4. The result is in image pixels, not canvas
// units: a pixel with alpha 128 adds about 0.5.
double CoveredArea(const Image& img) {
  double sum = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) sum += img.rgba[i] / 255.0;
  return sum;
}

TEST(ArtRasterizer, CircleCentreEdgeAndOutside) {
  Image img = Draw(32, 32, {Shape::Circle({16, 16}, 10.5f, kRed)});
  ASSERT_EQ(img.w, 32);
  ASSERT_EQ(img.h, 32);
  EXPECT_EQ(At(img, 16, 16), (Rgba{255, 0, 0, 255}));
  // This pixel's centre is about 12.5 from the circle's centre, 2 past the rim, so no
  // anti-aliasing may reach it.
  EXPECT_EQ(At(img, 16, 28), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(At(img, 0, 0), (Rgba{0, 0, 0, 0}));
  // Pixel (26, 16) has its centre almost exactly on the rim: about half covered, still pure red.
  Rgba edge = At(img, 26, 16);
  // The window around 128 leaves room for how coverage is estimated. The colour checks below stay
  // exact because coverage goes into alpha and does not darken red.
  EXPECT_GT(edge.a, 96);
  EXPECT_LT(edge.a, 160);
  EXPECT_EQ(edge.r, 255);
  EXPECT_EQ(edge.g, 0);
}

// The anti-aliased coverage adds up to the shape's true area, whatever the shape and scale.
struct AreaCase {
  const char* name;
  Shape shape;
  double area;  // in canvas units
  float scale;
};

TEST(ArtRasterizer, CoverageAddsUpToTheArea) {
  const double pi = 3.14159265358979;
  const double lineLen = std::sqrt(40.0 * 40.0 + 20.0 * 20.0);
  // Areas come from plain geometry. The rounded rect is 40 x 30 less four corners, each an 8 x 8
  // square minus its quarter disc, about 1145. The triangle is half the cross product of two
  // sides, (60 * 50 - 10 * 20) / 2 = 1400. Round caps add two half discs of radius 3, hence pi *
  // 9.
  const std::vector<AreaCase> cases = {
      {"circle", Shape::Circle({40, 40}, 20, kRed), pi * 400, 1},
      {"circle at 2x", Shape::Circle({40, 40}, 20, kRed), pi * 400, 2},
      {"ellipse", Shape::Ellipse({40, 40}, {30, 12}, kRed), pi * 360, 1},
      {"rounded rect", Shape::RoundedRect({10, 20}, {40, 30}, 8, kRed), 1200 - (4 - pi) * 64, 1},
      {"rect off the grid", Shape::Rect({10.3f, 5.25f}, {40.4f, 15.5f}, kRed), 40.4 * 15.5, 1},
      {"rect at 1.5x", Shape::Rect({10.3f, 5.25f}, {40.4f, 15.5f}, kRed), 40.4 * 15.5, 1.5f},
      {"turned rect", Shape::Rect({-20, -5}, {40, 10}, kRed).Rotated(30).Moved({40, 40}), 400, 1},
      {"triangle", Shape::Polygon({{10, 10}, {70, 20}, {30, 60}}, kRed), 0.5 * 2800.0, 1},
      {"triangle at 2x", Shape::Polygon({{10, 10}, {70, 20}, {30, 60}}, kRed), 1400, 2},
      {"L polygon",
       Shape::Polygon({{10, 10}, {30, 10}, {30, 50}, {60, 50}, {60, 70}, {10, 70}}, kRed),
       20 * 60 + 30 * 20, 1},
      {"butt line", Shape::Line({20, 20}, {60, 40}, 6, kRed, LineCap::Butt), lineLen * 6, 1},
      {"round line", Shape::Line({20, 20}, {60, 40}, 6, kRed), lineLen * 6 + pi * 9, 1},
  };
  for (const AreaCase& c : cases) {
    // The 80 x 80 canvas holds every case whole; a clipped shape would lose area and fail for the
    // wrong reason.
    Image img = Draw(80, 80, {c.shape}, c.scale);
    // Area grows with the square of the scale: the circle's 1257 units become about 5027 pixels at
    // 2x.
    double expected = c.area * c.scale * c.scale;
    // The slack is 0.4% plus one pixel, about 6 pixels for the circle at 1x.
    EXPECT_NEAR(CoveredArea(img), expected, expected * 0.004 + 1.0) << c.name;
  }
}

TEST(ArtRasterizer, AnEdgeOffThePixelGridGivesExactPartialCoverage) {
  // Left edge at x = 4.25: pixel 4 is three quarters covered, on every row of the rect.
  for (bool polygon : {false, true}) {
    // Both forms describe the same box, x from 4.25 to 12 and y from 2 to 10, so polygons and
    // rects must agree on coverage.
    Shape s = polygon ? Shape::Polygon({{4.25f, 2}, {12, 2}, {12, 10}, {4.25f, 10}}, kRed)
                      : Shape::Rect({4.25f, 2}, {7.75f, 8}, kRed);
    Image img = Draw(16, 12, {s});
    // Three quarters of 255 is 191.25.
    EXPECT_NEAR(Alpha(img, 4, 5), 191, 2) << (polygon ? "polygon" : "rect");
    EXPECT_EQ(Alpha(img, 3, 5), 0);
    EXPECT_EQ(Alpha(img, 5, 5), 255);
  }
}

TEST(ArtRasterizer, LinearGradientEndsHaveItsTwoColours) {
  LinearGradient g{{8, 0}, {56, 0}, kRed, kBlue};
  Image img = Draw(64, 8, {Shape::Rect({0, 0}, {64, 8}, g)});
  EXPECT_EQ(At(img, 2, 4), (Rgba{255, 0, 0, 255}));  // before the start: held at the first colour
  EXPECT_EQ(At(img, 61, 4), (Rgba{0, 0, 255, 255}));
  Rgba mid = At(img, 31, 4);  // t = 23.5 / 48
  // Red is 255 * (1 - 0.49), about 130, and blue is the remaining 125.
  EXPECT_NEAR(mid.r, 130, 2);
  EXPECT_NEAR(mid.b, 125, 2);
}

TEST(ArtRasterizer, RadialGradientRunsFromCentreToRadius) {
  RadialGradient g{{16, 16}, 12, Color::White(), Color::Black()};
  Image img = Draw(32, 32, {Shape::Rect({0, 0}, {32, 32}, g)});
  Rgba centre = At(img, 16, 16);  // 0.7 px from the centre
  EXPECT_GE(centre.r, 238);
  // About 20.5 from the centre, well past the radius of 12, so the outer colour is held.
  EXPECT_EQ(At(img, 1, 1), (Rgba{0, 0, 0, 255}));
  EXPECT_NEAR(At(img, 22, 16).r, 255 * (1 - 6.52 / 12), 2);
}

TEST(ArtRasterizer, GradientToTransparentHasNoDarkFringe) {
  LinearGradient g{{0, 0}, {32, 0}, kRed, Color(0, 0, 1, 0)};
  Image img = Draw(32, 4, {Shape::Rect({0, 0}, {32, 4}, g)});
  // Mixed premultiplied, the fading end keeps its own colour rather than greying towards blue.
  Rgba nearEnd = At(img, 28, 2);
  // The blue stop has alpha 0, so premultiplied it adds no blue. At x = 28.5, t is 0.89:
  // premultiplied red and alpha are both about 0.11, and dividing one by the other restores full
  // red.
  EXPECT_EQ(nearEnd.r, 255);
  EXPECT_EQ(nearEnd.b, 0);
  EXPECT_LT(nearEnd.a, 40);
}

TEST(ArtRasterizer, OutlineLiesInsideTheEdge) {
  struct Case {
    const char* name;
    Shape shape;
    // For the circle, row 30 runs from x = 10 to 50 with the outline up to about 14: column 12 is
    // outline, 20 is fill and 9 is outside.
    int outlineX, fillX, outsideX;  // sampled along row 30
  };
  const std::vector<Case> cases = {
      {"circle", Shape::Circle({30, 30}, 20, kGreen).WithOutline(Color::Black(), 4), 12, 20, 9},
      {"rect", Shape::Rect({10, 10}, {40, 40}, kGreen).WithOutline(Color::Black(), 4), 11, 15, 9},
      {"polygon",
       Shape::Polygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}}, kGreen)
           .WithOutline(Color::Black(), 4),
       11, 15, 9},
      {"line",
       Shape::Line({30, 10}, {30, 50}, 20, kGreen, LineCap::Butt).WithOutline(Color::Black(), 4),
       21, 26, 19},
  };
  for (const Case& c : cases) {
    Image img = Draw(60, 60, {c.shape});
    EXPECT_EQ(At(img, c.outlineX, 30), (Rgba{0, 0, 0, 255})) << c.name;
    EXPECT_EQ(At(img, c.fillX, 30), (Rgba{0, 255, 0, 255})) << c.name;
    EXPECT_EQ(Alpha(img, c.outsideX, 30), 0) << c.name << ": an outline never grows the shape";
  }
}

TEST(ArtRasterizer, ConcavePolygonLeavesItsNotchEmpty) {
  // A "U": two arms joined at the bottom, the notch between them open at the top.
  Shape u = Shape::Polygon(
      {{4, 4}, {12, 4}, {12, 20}, {20, 20}, {20, 4}, {28, 4}, {28, 28}, {4, 28}}, kBlue);
  Image img = Draw(32, 32, {u});
  EXPECT_EQ(Alpha(img, 16, 10), 0);
  // Row 19 is the last one above the notch's floor at y = 20, so a fill that leaks by one row
  // shows here.
  EXPECT_EQ(Alpha(img, 16, 19), 0);
  EXPECT_EQ(Alpha(img, 8, 10), 255);
  EXPECT_EQ(Alpha(img, 24, 10), 255);
  EXPECT_EQ(Alpha(img, 16, 24), 255);
}

TEST(ArtRasterizer, FillRuleDecidesAStarsMiddle) {
  // A pentagram drawn in one stroke crosses itself; its centre has winding number 2.
  std::vector<Vec2> star;
  // Steps of 144 degrees visit every second point of a regular pentagon, which makes the stroke
  // cross itself. Starting at -90 puts the first point at the top, since y grows downwards.
  for (int i = 0; i < 5; ++i) {
    float a = (-90.0f + 144.0f * float(i)) * kPi / 180.0f;
    star.push_back({32 + 28 * std::cos(a), 32 + 28 * std::sin(a)});
  }
  Image evenOdd = Draw(64, 64, {Shape::Polygon(star, kRed, FillRule::EvenOdd)});
  Image nonZero = Draw(64, 64, {Shape::Polygon(star, kRed, FillRule::NonZero)});
  // Even-odd treats winding number 2 as outside, while non-zero treats it as inside. The tips have
  // winding number 1, so both rules fill them.
  EXPECT_EQ(Alpha(evenOdd, 32, 32), 0);
  EXPECT_EQ(Alpha(nonZero, 32, 32), 255);
  for (const Image* img : {&evenOdd, &nonZero}) EXPECT_EQ(Alpha(*img, 32, 10), 255);  // top point
}

TEST(ArtRasterizer, LineOfWidthCoversTheRightPixels) {
  // Width 4 centred on y = 10 spans y from 8 to 12, which is exactly rows 8 to 11 with no partial
  // pixels.
  Image butt = Draw(32, 20, {Shape::Line({4, 10}, {28, 10}, 4, kRed, LineCap::Butt)});
  for (int x = 4; x < 28; ++x) {
    for (int y = 8; y < 12; ++y) ASSERT_EQ(Alpha(butt, x, y), 255) << x << "," << y;
    ASSERT_EQ(Alpha(butt, x, 7), 0) << x;
    ASSERT_EQ(Alpha(butt, x, 12), 0) << x;
  }
  EXPECT_EQ(Alpha(butt, 3, 10), 0);
  EXPECT_EQ(Alpha(butt, 28, 10), 0);

  Image round = Draw(32, 20, {Shape::Line({4, 10}, {28, 10}, 4, kRed, LineCap::Round)});
  EXPECT_EQ(Alpha(round, 3, 10), 255);  // the cap reaches 2 px past each end
  EXPECT_GT(Alpha(round, 2, 9), 0);
  EXPECT_EQ(Alpha(round, 0, 10), 0);
}

TEST(ArtRasterizer, PolylineBendsWithARoundJoin) {
  Image img = Draw(40, 40, {Shape::Polyline({{5, 5}, {30, 5}, {30, 35}}, 6, kRed, LineCap::Butt)});
  EXPECT_EQ(Alpha(img, 31, 3), 255);  // the bend's outer corner is filled...
  // This pixel's centre is about 3.5 from the bend at (30, 5), beyond the half width of 3; a
  // mitred corner would reach (33, 2) and fill it.
  EXPECT_EQ(Alpha(img, 32, 2), 0);    // ...and rounded, not mitred
  EXPECT_EQ(Alpha(img, 30, 20), 255);
  EXPECT_EQ(Alpha(img, 30, 34), 255);
  EXPECT_EQ(Alpha(img, 30, 35), 0);  // butt ends stop square at their points
  EXPECT_EQ(Alpha(img, 4, 5), 0);
}

TEST(ArtRasterizer, LaterShapesPaintOverEarlierOnes) {
  Image img =
      Draw(16, 8,
           {Shape::Rect({0, 0}, {8, 8}, kRed), Shape::Rect({4, 0}, {12, 8}, Color(0, 0, 1, 0.5f))});
  EXPECT_EQ(At(img, 2, 4), (Rgba{255, 0, 0, 255}));
  Rgba over = At(img, 6, 4);  // half blue over red
  EXPECT_NEAR(over.r, 128, 1);
  EXPECT_NEAR(over.b, 128, 1);
  EXPECT_EQ(over.a, 255);
  // Over nothing, a half-transparent colour keeps its own colour and half alpha (straight alpha).
  Rgba alone = At(img, 12, 4);
  EXPECT_EQ(alone.b, 255);
  EXPECT_NEAR(alone.a, 128, 1);
}

TEST(ArtRasterizer, PlacementTurnsAboutTheShapesOriginThenMoves) {
  // A 20 x 4 bar centred on its own origin, stood upright at (16, 16).
  Image img = Draw(32, 32, {Shape::Rect({-10, -2}, {20, 4}, kRed).Rotated(90).Moved({16, 16})});
  // Upright, the bar spans x from 14 to 18 and y from 6 to 26. Left unturned it would cover
  // columns 8 and 24 instead, which are checked to be empty.
  EXPECT_EQ(Alpha(img, 16, 8), 255);
  EXPECT_EQ(Alpha(img, 16, 24), 255);
  EXPECT_EQ(Alpha(img, 8, 16), 0);
  EXPECT_EQ(Alpha(img, 24, 16), 0);
  // The gradient turns with its shape: its start colour now sits at the top.
  LinearGradient g{{-10, 0}, {10, 0}, kRed, kBlue};
  Image grad = Draw(32, 32, {Shape::Rect({-10, -2}, {20, 4}, g).Rotated(90).Moved({16, 16})});
  // The centre of row 7 is 1.5 along a gradient 20 long, so red is still about 236.
  EXPECT_GT(At(grad, 16, 7).r, 200);
  EXPECT_GT(At(grad, 16, 24).b, 200);
}

TEST(ArtRasterizer, PixelScaleDrawsTheSameSpriteDenser) {
  ShapeSprite sprite{10, 6, {Shape::Circle({5, 3}, 2, kRed)}};
  Image x1 = Rasterize(sprite, 1), x2 = Rasterize(sprite, 2), x15 = Rasterize(sprite, 1.5f);
  EXPECT_EQ(x2.w, 20);
  EXPECT_EQ(x2.h, 12);
  EXPECT_EQ(x15.w, 15);
  EXPECT_EQ(x15.h, 9);
  EXPECT_EQ(x2.rgba.size(), size_t(20 * 12 * 4));
  EXPECT_EQ(At(x2, 10, 6), At(x1, 5, 3));
  // Half a canvas unit either side of the rim is resolved at 2x.
  EXPECT_EQ(Alpha(x2, 10, 3), 255);
  // The circle's top is at canvas y = 1, or image y = 2 at 2x, so rows 1 and 3 lie on either side
  // of it.
  EXPECT_EQ(Alpha(x2, 10, 1), 0);
}

TEST(ArtRasterizer, DegenerateShapesCoverNothing) {
  // Shapes with no area are accepted and paint nothing, unlike a negative radius, which is
  // refused. A polyline of one point leaves no dot.
  Image img = Draw(16, 16,
                   {Shape::Polygon({{1, 1}, {10, 10}}, kRed), Shape::Circle({8, 8}, 0, kRed),
                    Shape::Rect({4, 4}, {0, 8}, kRed), Shape::Polyline({{8, 8}}, 4, kRed),
                    Shape::Ellipse({8, 8}, {5, 0}, kRed)});
  EXPECT_EQ(CoveredArea(img), 0.0);
}

TEST(ArtRasterizer, ShapesPartlyOffTheCanvasAreClipped) {
  Image img = Draw(16, 16,
                   {Shape::Circle({0, 0}, 8, kRed),
                    Shape::Polygon({{-20, 8}, {40, 8}, {40, 40}, {-20, 40}}, kBlue)});
  EXPECT_EQ(Alpha(img, 0, 0), 255);
  EXPECT_EQ(At(img, 15, 15), (Rgba{0, 0, 255, 255}));
  // About 50.3 for the quarter disc plus 128 for the band; they meet at y = 8 without overlapping.
  EXPECT_NEAR(CoveredArea(img), 3.14159 * 64 / 4 + 16 * 8, 1.5);  // a quarter disc and a band
}

TEST(ArtRasterizer, HugeAndFarAwayShapesStayWellBehaved) {
  // At this size neighbouring floats are 1/128 apart, yet the edges must stay exact: the polygon
  // fills the canvas and the line, 2 wide about y = 4, takes rows 3 and 4. The circle and the
  // turned rect fall far outside and must leave no mark.
  const float big = 1e5f;
  Image img =
      Draw(8, 8,
           {Shape::Polygon({{-big, -big}, {big, -big}, {big, big}, {-big, big}}, kRed),
            Shape::Circle({big, big}, 10, kBlue), Shape::Line({-big, 4}, {big, 4}, 2, kBlue),
            Shape::Rect({-big, -big}, {1, 1}, kBlue).Rotated(45)});
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(At(img, x, y), (y == 3 || y == 4) ? (Rgba{0, 0, 255, 255}) : (Rgba{255, 0, 0, 255}))
          << x << "," << y;
}

TEST(ArtRasterizer, BadSpritesAreRefusedWithAMessage) {
  struct Case {
    ShapeSprite sprite;
    float scale;
    std::string message;
  };
  // NaN makes ordered comparisons false, so a plain test for scale <= 0 would let it through. It
  // is tried both as the scale and as a coordinate.
  const float nan = std::nanf("");
  // Each case breaks one rule. Shape numbers in the messages count from 0, so the bad circle
  // behind a good rect is shape 1. The size limit applies after scaling: 3000 at 2x is 6000
  // pixels.
  const std::vector<Case> cases = {
      {{0, 16, {}}, 1, "canvas 0x16 must have a positive size"},
      {{16, 16, {}}, 0, "pixel scale must be a positive number"},
      {{16, 16, {}}, nan, "pixel scale must be a positive number"},
      {{3000, 16, {}}, 2, "larger than 4096 pixels"},
      {{16, 16, {Shape::Rect({0, 0}, {4, 4}, kRed), Shape::Circle({8, 8}, -1, kRed)}},
       1,
       "shape 1: circle: negative radius"},
      {{16, 16, {Shape::Polygon({{0, 0}, {nan, 4}, {4, 4}}, kRed)}},
       1,
       "shape 0: polygon: a point is not a number"},
      {{16, 16, {Shape::Circle({8, 8}, 4, kRed).Moved({1e7f, 0})}},
       1,
       "shape 0: placement: not a number or too large"},
      {{16, 16, {Shape::Circle({8, 8}, 4, RadialGradient{{8, 8}, 0, kRed, kBlue})}},
       1,
       "shape 0: radial gradient: radius must be positive"},
      {{16, 16, {Shape::Circle({8, 8}, 4, kRed).WithOutline(kBlue, -2)}},
       1,
       "shape 0: outline: negative width"},
  };
  for (const Case& c : cases) {
    // The expected text is only a fragment, so the message may say more around it.
    EXPECT_NE(Validate(c.sprite, c.scale).find(c.message), std::string::npos)
        << Validate(c.sprite, c.scale);
    // Validate reports a problem as text, while Rasterize throws for the same input, so both paths
    // must refuse the same sprites.
    EXPECT_THROW(Rasterize(c.sprite, c.scale), std::invalid_argument) << c.message;
  }
  EXPECT_EQ(Validate(ShapeSprite{16, 16, {Shape::Circle({8, 8}, 4, kRed)}}), "");
}

}  // namespace
}  // namespace gh::art

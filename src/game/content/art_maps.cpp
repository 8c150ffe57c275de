// The battlefield of each age, side on: a sky over the whole view, the far country on the
// horizon, the ground band with the lane the units walk, deep ground below, and a few props.
// The lane runs at y -0.5 to 0.1; the horizon lies at y 0.35.
#include <cmath>

#include "engine/random.h"
#include "game/content/art.h"
#include "game/content/palette.h"

namespace gh::content {

namespace {

using namespace pal;

// SchemeOf fills this by position, and all fields but the name are colours, so a changed field
// order would still compile and quietly swap the colours.
struct Scheme {
  const char* name;
  Color skyTop, skyLow;
  Color ground, groundDark, lane, tuft;
  Color earthTop, earthLow;
};

Scheme SchemeOf(AgeStyle s) {
  switch (s) {
    case AgeStyle::Stone:
      return {"stone",       Hex(0x78b6e4), Hex(0xf8dcaa), Hex(0xa07c4c), Hex(0x7e5e36),
              Hex(0xc0a070), Hex(0x7f9c3c), Hex(0x80603a), Hex(0x3e2c1a)};
    case AgeStyle::Bronze:
      return {"bronze",      Hex(0x3d9de0), Hex(0xfbe8b4), Hex(0xdcbc7a), Hex(0xb8945a),
              Hex(0xf0d8a0), Hex(0xa8a050), Hex(0xc09a5a), Hex(0x7a5a30)};
    case AgeStyle::Iron:
      return {"iron",        Hex(0x5aa8ea), Hex(0xdaeef6), Hex(0x6aa444), Hex(0x4a7c30),
              Hex(0xb89a68), Hex(0x4e8a2e), Hex(0x6a5030), Hex(0x33261a)};
    case AgeStyle::Powder:
      return {"powder",      Hex(0x86a6d2), Hex(0xf4dcb4), Hex(0x8cb254), Hex(0x668c38),
              Hex(0xc8a878), Hex(0x6a9a34), Hex(0x76583a), Hex(0x3a2a1c)};
    case AgeStyle::Future:
      // Future leaves the switch and is served by the return after it. A style with no case of its
      // own ends there too, so every call returns a full scheme.
      break;
  }
  return {"future",      Hex(0x070b26), Hex(0x5c2c7a), Hex(0x3c4252), Hex(0x262a36),
          Hex(0x4c5468), Hex(0x40e0ff), Hex(0x262a36), Hex(0x0e1016)};
}

// Puts the age into the sprite name, as in "map.stone.sky", so that the skies of two ages don't
// share an entry. Clouds and props look alike in every age that has them and use plain names
// instead.
std::string Id(const Scheme& s, const char* piece) {
  return std::string("map.") + s.name + "." + piece;
}

// ---- far country, 1200 × 340 design units from its bottom centre ---------------------------

void FarStone(Pen& p) {
  // The far pictures are painted back to front. The last low ridge covers the foot of whatever
  // stands behind it, here the volcano's base at y 0.
  p.Poly({{-600, 0},
          {-600, 60},
          {-420, 120},
          {-250, 70},
          {-120, 110},
          {40, 60},
          {200, 100},
          {380, 70},
          {600, 110},
          {600, 0}},
         Hex(0xb59a78));
  // A smoking volcano.
  p.Poly({{-20, 0}, {150, 250}, {210, 250}, {380, 0}},
         Grad{{180, 250}, {180, 0}, Hex(0x8a6a58), Hex(0x6a5244)}, std::nullopt);
  p.Poly({{150, 250}, {170, 232}, {182, 246}, {196, 230}, {210, 250}}, Hex(0xff7a2a), std::nullopt);
  // Each puff lies further right and higher than the last, with the radius growing from 18 to 33
  // and the alpha falling from 0.55 to 0.25, so the smoke thins as it drifts.
  for (int i = 0; i < 4; ++i)
    p.Circle({180 + 26.0f * float(i), 275 + 18.0f * float(i)}, 18 + 5.0f * float(i),
             Color(0.55f, 0.5f, 0.5f, 0.55f - 0.1f * float(i)), std::nullopt);
  p.Poly({{-600, 0}, {-600, 30}, {-300, 50}, {0, 25}, {300, 45}, {600, 20}, {600, 0}},
         Hex(0x8f8a4a), std::nullopt);
}

void FarBronze(Pen& p) {
  p.Poly({{-600, 0}, {-600, 40}, {-300, 70}, {0, 35}, {300, 60}, {600, 30}, {600, 0}},
         Hex(0xe8c890), std::nullopt);
  // Each pair is a centre and a height, and the half width equals the height. For x 260 and h 200
  // the base runs from 60 to 460, and the darker face starts at 260 + 60 = 320. Only the first
  // element names std::pair; it gives the list its type for the others.
  for (auto [x, h] : {std::pair{-300.0f, 170.0f}, {-120.0f, 120.0f}, {260.0f, 200.0f}}) {
    p.Poly({{x - h, 0}, {x, h}, {x + h, 0}}, Hex(0xe0b872), std::nullopt);
    p.Poly({{x, h}, {x + h, 0}, {x + h * 0.3f, 0}}, Hex(0xc09454), std::nullopt);
  }
  p.Poly({{-600, 0}, {-600, 18}, {-200, 28}, {200, 14}, {600, 24}, {600, 0}}, Hex(0xd8b478),
         std::nullopt);
}

void FarIron(Pen& p) {
  p.Poly({{-600, 0},
          {-600, 110},
          {-380, 170},
          {-150, 120},
          {80, 180},
          {320, 130},
          {600, 170},
          {600, 0}},
         Hex(0x8fb8a0), std::nullopt);
  // A castle on the far hill.
  float cx = 80, cy = 175;
  // The castle hangs on cx and cy, chosen to sit on the hill's peak at (80, 180). Its wall starts
  // 20 below cy, so it overlaps the hill and no sky shows under it. If the peak moves, these two
  // must move with it.
  p.Rect({cx - 50, cy - 20}, {100, 40}, Hex(0x7a8c94), std::nullopt);
  for (float x : {-50.0f, -10.0f, 30.0f})
    p.Rect({cx + x, cy}, {20, 60}, Hex(0x7a8c94), std::nullopt);
  for (float x : {-50.0f, -10.0f, 30.0f})
    p.Poly({{cx + x - 3, cy + 60}, {cx + x + 23, cy + 60}, {cx + x + 10, cy + 84}}, Hex(0x6a7a84),
           std::nullopt);
  p.Poly({{-600, 0}, {-600, 60}, {-320, 90}, {-60, 50}, {200, 85}, {600, 55}, {600, 0}},
         Hex(0x6a9a58), std::nullopt);
  for (int i = 0; i < 22; ++i) {
    // The remainder gives uneven tree heights without a random source: 40, 47 and 54 for the first
    // three, and never more than 69. The treetops are therefore the same on every run.
    float x = -580 + 55.0f * float(i), h = 40 + float((i * 37) % 30);
    p.Poly({{x - 16, 40}, {x, 40 + h}, {x + 16, 40}}, Hex(0x3f6e3a), std::nullopt);
  }
}

void FarPowder(Pen& p) {
  p.Poly({{-600, 0}, {-600, 80}, {-300, 110}, {0, 70}, {300, 100}, {600, 80}, {600, 0}},
         Hex(0xa8c480), std::nullopt);
  for (int i = 0; i < 8; ++i)
    p.Line({-560 + 150.0f * float(i), 20}, {-520 + 150.0f * float(i), 70}, 2, Hex(0x94b06a));
  // A windmill and farmsteads.
  Vec2 m(-220, 90);
  p.Poly({m + Vec2(-22, 0), m + Vec2(22, 0), m + Vec2(12, 90), m + Vec2(-12, 90)}, Hex(0xe8dcc8),
         std::nullopt);
  p.Poly({m + Vec2(-14, 90), m + Vec2(14, 90), m + Vec2(0, 108)}, Hex(0x8a5a3a), std::nullopt);
  for (int k = 0; k < 4; ++k) {
    // The four sails start at 45 degrees and stand 90 apart, making a diagonal cross. Each is a
    // thin arm of 70 units with the broad cloth beginning 35 percent of the way out, at 24.5.
    float a = kPi / 4 + float(k) * kPi / 2;
    Vec2 hub = m + Vec2(0, 96), tip = hub + Vec2(std::cos(a), std::sin(a)) * 70;
    p.Line(hub, tip, 3, Hex(0x6a4a30));
    p.Line(hub + (tip - hub) * 0.35f, tip, 12, Hex(0xf2ead8, 0.9f));
  }
  for (float x : {120.0f, 200.0f}) {
    p.Rect({x, 70}, {50, 30}, Hex(0xe0d0b0), std::nullopt);
    p.Poly({{x - 6, 100}, {x + 56, 100}, {x + 25, 124}}, Hex(0xa04a34), std::nullopt);
  }
  p.Poly({{-600, 0}, {-600, 40}, {-250, 55}, {100, 35}, {600, 50}, {600, 0}}, Hex(0x88ac5a),
         std::nullopt);
}

void FarFuture(Pen& p) {
  // The fixed seed keeps the skyline the same each time it is drawn. Widths, heights and windows
  // share one sequence, so an extra draw anywhere changes every tower after it.
  Random rng(7);
  for (int i = 0; i < 26; ++i) {
    // Towers start 46 apart but may be about 50 wide, so the wide ones run into the next and the
    // skyline has no regular gaps. The last starts at 550, which keeps it inside the right edge at
    // 600.
    float x = -600 + 46.0f * float(i), w = 30 + float(rng.Range(0, 20)),
          h = 90 + float(rng.Range(0, 190));
    p.Rect({x, 0}, {w, h}, Hex(0x1c1d3a), std::nullopt);
    // Windows sit on a grid 16 high and 10 wide that stops 10 short of the roof. One number is
    // drawn for each cell, lit or not.
    for (float y = 14; y < h - 10; y += 16)
      for (float wx = x + 6; wx < x + w - 6; wx += 10)
        if (rng.Range(0, 3) == 0) p.Rect({wx, y}, {4, 6}, Hex(0xffd86a, 0.85f), std::nullopt);
    // Only towers above 230 carry a red light, set 6 above the roof.
    if (h > 230) p.Circle({x + w / 2, h + 6}, 3, Hex(0xff4a4a), std::nullopt);
  }
  p.Poly({{-600, 0}, {-600, 30}, {0, 50}, {600, 30}, {600, 0}}, Hex(0x262844), std::nullopt);
}

using FarFn = void (*)(Pen&);
FarFn FarOf(AgeStyle s) {
  switch (s) {
    case AgeStyle::Stone:
      return FarStone;
    case AgeStyle::Bronze:
      return FarBronze;
    case AgeStyle::Iron:
      return FarIron;
    case AgeStyle::Powder:
      return FarPowder;
    case AgeStyle::Future:
      break;
  }
  // Stands outside the switch for the same reason as in SchemeOf: there is a picture even for a
  // style without a case.
  return FarFuture;
}

// ---- the ground band, 1200 × 200 from its top centre ----------------------------------------

void Ground(Pen& p, const Scheme& s, bool future) {
  // The outline goes from the lower left corner, along 61 points of the rippled top, to the lower
  // right corner. The ripple lies between -8 and 0, so the soil itself never rises above the
  // origin; only the grass does.
  std::vector<Vec2> top{{-600, -200}};
  for (int i = 0; i <= 60; ++i) {
    float x = -600 + 20.0f * float(i);
    top.push_back({x, -4 + 4 * std::sin(float(i) * 1.7f)});
  }
  top.push_back({600, -200});
  p.Poly(top, Grad{{0, 0}, {0, -200}, s.ground, s.groundDark}, std::nullopt);
  // The lane, worn lighter by marching feet.
  p.Poly({{-600, -40}, {600, -40}, {600, -112}, {-600, -112}},
         Grad{{0, -40}, {0, -112}, s.lane, Mix(s.lane, s.ground, 0.45f)}, std::nullopt);
  // One fixed sequence feeds the three scatterings below in turn, so changing the count of the
  // first also moves everything in the later ones.
  Random rng(11);
  if (future) {
    // The two bright lines lie 2 units outside the lane's edges at -40 and -112. They must be
    // moved along with the lane.
    for (float y : {-38.0f, -114.0f}) p.Line({-600, y}, {600, y}, 3, s.tuft);
    for (int i = 0; i < 24; ++i) {
      float x = -590 + 50.0f * float(i);
      p.Line({x, -150}, {x + 30, -150}, 2, s.tuft.WithAlpha(0.5f));
    }
    // The paved ground ends here, without the stones, specks and grass of the other ages.
    return;
  }
  // These stones start at y -118, below the lane. With a half height of 3 their tops reach -115 at
  // most, so none touches the lane's edge at -112.
  for (int i = 0; i < 40; ++i) {
    float x = -600 + float(rng.Range(0, 1200)), y = -118 - float(rng.Range(0, 70));
    p.Ellipse({x, y}, {5 + float(rng.Range(0, 5)), 3}, Shade(s.groundDark, 0.85f), std::nullopt);
  }
  // Specks of the lane's own colour, darkened. Their heights run from -50 to about -105, inside
  // the lane's -40 to -112.
  for (int i = 0; i < 30; ++i) {
    float x = -600 + float(rng.Range(0, 1200)), y = -50 - float(rng.Range(0, 55));
    p.Ellipse({x, y}, {3 + float(rng.Range(0, 3)), 1.8f}, Shade(s.lane, 0.85f), std::nullopt);
  }
  // One tuft every 35 units with a small random shift, so they look scattered yet leave no bare
  // stretch. The blades reach y 10, which is why the ground sprite has bounds up to 12.
  for (int i = 0; i < 34; ++i) {
    float x = -595 + 35.0f * float(i) + float(rng.Range(0, 12));
    p.Poly({{x - 7, -6}, {x - 3, 8}, {x, -3}, {x + 3, 10}, {x + 7, -6}}, s.tuft, std::nullopt);
  }
}

// ---- props, drawn from their foot --------------------------------------------------------

void Palm(Pen& p) {
  p.Path({{0, 0}, {6, 60}, {2, 120}}, 9, kWood);
  for (float a : {20.0f, 70.0f, 120.0f, 160.0f, -10.0f}) {
    float r = a * kPi / 180;
    // The sine is flattened to 0.6 so the crown spreads wider than it is high. The steepest frond,
    // at 70 degrees, ends near 120 + 27 = 147, plus 6 for its upper corner: 153, under the
    // sprite's top of 160.
    Vec2 tip = Vec2(2, 120) + Vec2(std::cos(r), std::sin(r) * 0.6f) * 48;
    p.Poly({{2, 124}, tip + Vec2(0, 6), tip, {2, 116}}, Hex(0x4e8a30));
  }
}

void Pine(Pen& p) {
  p.Rect({-5, 0}, {10, 20}, kWoodDark);
  for (int k = 0; k < 3; ++k) {
    // The tiers start at 14, 40 and 66 and are each 44 high, so each covers the top 18 units of
    // the one below. The uppermost ends at 110, just inside the bounds of 112. Another tier would
    // need taller bounds in PropsOf.
    float y = 14 + 26.0f * float(k), w = 34 - 8.0f * float(k);
    p.Poly({{-w, y}, {0, y + 44}, {w, y}}, Grad{{0, y + 44}, {0, y}, Hex(0x4e8a3c), Hex(0x2e5e2a)});
  }
}

void Oak(Pen& p) {
  p.InkedPath({{0, 0}, {2, 40}, {-2, 60}}, 10, kWood);
  // The gradient is given in the tree's coordinates and shared by the three circles, so they shade
  // as one crown and not as three balls.
  const Grad leaves{{0, 110}, {0, 40}, Hex(0x7ab04a), Hex(0x4a7e30)};
  p.Circle({-22, 66}, 24, leaves);
  p.Circle({22, 70}, 26, leaves);
  p.Circle({0, 92}, 30, leaves);
}

void Boulder(Pen& p) {
  p.Poly({{-30, 0}, {-26, 20}, {-8, 32}, {16, 28}, {30, 10}, {28, 0}},
         Grad{{0, 32}, {0, 0}, kStoneLight, kStoneDark});
  p.Line({-4, 26}, {4, 10}, 1.5f, kStoneDark);
}

void Fern(Pen& p) {
  for (float a : {30.0f, 60.0f, 90.0f, 120.0f, 150.0f}) {
    float r = a * kPi / 180;
    p.Path({{0, 0}, Vec2(std::cos(r), std::sin(r)) * 40}, 7, Hex(0x5a8a2c));
  }
}

void Column(Pen& p) {
  p.Rect({-14, 0}, {28, 8}, Hex(0xe0d4b8));
  p.Rect({-10, 8}, {20, 70}, Grad{{-10, 0}, {10, 0}, Hex(0xf4ecd8), Hex(0xc8b898)});
  for (float x : {-4.0f, 2.0f}) p.Line({x, 10}, {x, 76}, 1.2f, Hex(0xb0a080));
  p.Poly({{-12, 78}, {14, 78}, {10, 86}, {-6, 90}}, Hex(0xe0d4b8));
}

void Fence(Pen& p) {
  // Posts first, then the rails across them. The fence runs from -46 to 56, not centred on its
  // foot, and its bounds are shifted the same way.
  for (float x : {-40.0f, -10.0f, 20.0f, 50.0f}) p.Rect({x - 3, 0}, {6, 34}, kWood);
  p.Line({-46, 26}, {56, 26}, 4, kWoodLight);
  p.Line({-46, 12}, {56, 12}, 4, kWoodLight);
}

void Haystack(Pen& p) {
  p.Poly({{-30, 0}, {30, 0}, {24, 24}, {0, 44}, {-24, 24}},
         Grad{{0, 44}, {0, 0}, Hex(0xf0d070), Hex(0xc09a40)});
  for (float x : {-12.0f, 0.0f, 12.0f}) p.Line({x, 4}, {x * 0.6f, 34}, 1.4f, Hex(0xa08030));
}

void Lamp(Pen& p) {
  p.InkedLine({0, 0}, {0, 90}, 4, kTechLight);
  p.InkedLine({0, 90}, {16, 96}, 3, kTechLight);
  // The glow's centre and radius repeat those of the circle so that it fades out exactly at the
  // edge.
  p.Circle({18, 92}, 14, Glow{{18, 92}, 14, kCyan.WithAlpha(0.6f), kCyan.WithAlpha(0)},
           std::nullopt);
  p.Circle({18, 92}, 5, kWhite, kThinInk);
}

void Crystal(Pen& p) {
  for (auto [x, h] : {std::pair{-12.0f, 34.0f}, {0.0f, 50.0f}, {12.0f, 28.0f}})
    p.Poly({{x - 7, 0}, {x - 6, h * 0.7f}, {x, h}, {x + 6, h * 0.7f}, {x + 7, 0}},
           Grad{{x, h}, {x, 0}, Hex(0xf0b0ff), Hex(0x8a3ad0)});
}

// The bounds are measured from the foot at (0, 0) and have to enclose all that draw paints,
// outlines included. The drawing is a plain function pointer and can be copied freely.
struct Prop {
  const char* name;
  void (*draw)(Pen&);
  Vec2 min, max;
};

void Pebbles(Pen& p) {
  p.Ellipse({-14, 5}, {10, 6}, Grad{{0, 11}, {0, 0}, kStoneLight, kStoneDark});
  p.Ellipse({6, 4}, {7, 4.5f}, Grad{{0, 9}, {0, 0}, kStoneLight, kStoneDark});
  p.Ellipse({18, 3}, {5, 3}, Grad{{0, 6}, {0, 0}, kStoneLight, kStoneDark});
}

void Bones(Pen& p) {
  p.InkedLine({-22, 4}, {18, 8}, 4, kWhite);
  for (Vec2 e : {Vec2(-22, 4), Vec2(18, 8)}) {
    p.Circle(e + Vec2(0, 3), 3.5f, kWhite);
    p.Circle(e + Vec2(0, -3), 3.5f, kWhite);
  }
}

// Gives three props per age, in the order in which DrawMap sets them out from left to right.
// Within this table a repeated name keeps the same drawing and bounds, as it must, because the
// name alone forms the sprite id.
std::vector<Prop> PropsOf(AgeStyle s) {
  switch (s) {
    case AgeStyle::Stone:
      return {{"fern", Fern, {-46, -4}, {46, 46}},
              {"boulder", Boulder, {-34, -4}, {34, 36}},
              {"palm", Palm, {-52, -4}, {56, 160}}};
    case AgeStyle::Bronze:
      return {{"palm", Palm, {-52, -4}, {56, 160}},
              {"column", Column, {-18, -4}, {18, 94}},
              {"boulder", Boulder, {-34, -4}, {34, 36}}};
    case AgeStyle::Iron:
      return {{"pine", Pine, {-38, -4}, {38, 112}},
              {"boulder", Boulder, {-34, -4}, {34, 36}},
              {"oak", Oak, {-52, -4}, {52, 126}}};
    case AgeStyle::Powder:
      return {{"fence", Fence, {-52, -4}, {62, 40}},
              {"haystack", Haystack, {-34, -4}, {34, 48}},
              {"oak", Oak, {-52, -4}, {52, 126}}};
    case AgeStyle::Future:
      break;
  }
  // The lamp is listed twice on purpose of place: the entries fill the left and right positions,
  // with the crystal between. Both have the same name, drawing and bounds.
  return {{"lamp", Lamp, {-8, -4}, {36, 110}},
          {"crystal", Crystal, {-22, -4}, {22, 54}},
          {"lamp", Lamp, {-8, -4}, {36, 110}}};
}

void Sun(Pen& p, bool night) {
  if (night) {
    p.Circle({0, 0}, 34, Glow{{0, 0}, 34, Hex(0xe8e0ff, 0.35f), Hex(0xe8e0ff, 0)}, std::nullopt);
    p.Circle({0, 0}, 20, Hex(0xf0ecff), std::nullopt);
    // The crescent is made by laying a dark disc over the moon. It is paint and not a hole, so its
    // colour has to suit the night sky behind it; a change to that sky's colours should be checked
    // here.
    p.Circle({8, 6}, 17, Hex(0x1a1540), std::nullopt);
    return;
  }
  p.Circle({0, 0}, 40, Glow{{0, 0}, 40, Hex(0xfff6d0, 0.7f), Hex(0xfff6d0, 0)}, std::nullopt);
  p.Circle({0, 0}, 22, Hex(0xfff4c0), std::nullopt);
}

void Cloud(Pen& p) {
  const Color c(1, 1, 1, 0.85f);
  p.Ellipse({0, 0}, {60, 16}, c, std::nullopt);
  p.Circle({-20, 10}, 20, c, std::nullopt);
  p.Circle({12, 14}, 26, c, std::nullopt);
}

void Planet(Pen& p) {
  // The whole ring is drawn first and the planet then hides its middle. The near half is added
  // again at the end, so the ring seems to pass both behind and in front.
  p.Ellipse({0, 0}, {46, 10}, Color::Clear(), Stroke{Hex(0xe0c0ff, 0.7f), 3}, -15);
  p.Circle({0, 0}, 24, Glow{{-8, 8}, 30, Hex(0xf0a0d0), Hex(0x6a3a9a)}, std::nullopt);
  // The near half of the ring passes in front of the planet.
  std::vector<Vec2> nearHalf;
  // The path gets no angle of its own, so its points are turned by hand. The tilt must equal the
  // -15 given to the ring above.
  const float tilt = -15 * kPi / 180;
  for (int i = 0; i <= 16; ++i) {
    // Angles from pi to 2 pi give the lower half of the ellipse, the side nearer to the viewer. At
    // the middle, q is (0, -8.5), which the tilt turns to about (-2.2, -8.2), in front of the
    // planet.
    float a = kPi + kPi * float(i) / 16;
    Vec2 q(44.5f * std::cos(a), 8.5f * std::sin(a));
    nearHalf.push_back(
        {q.x * std::cos(tilt) - q.y * std::sin(tilt), q.x * std::sin(tilt) + q.y * std::cos(tilt)});
  }
  p.Path(nearHalf, 3, Hex(0xf0d8ff, 0.85f));
}

void Stars(Pen& p) {
  // A fixed seed again, so the stars don't change between runs. Centres stay within 500 by 200 and
  // radii up to 2.5, which the sprite's margin of 4 units holds.
  Random rng(5);
  for (int i = 0; i < 90; ++i) {
    Vec2 at(float(rng.Range(-500, 500)), float(rng.Range(-200, 200)));
    p.Circle(at, 1 + 0.5f * float(rng.Range(0, 3)),
             Color(1, 1, 1, 0.5f + 0.1f * float(rng.Range(0, 5))), std::nullopt);
  }
}

}  // namespace

// Each step adds a sprite to the book and then a piece that places it by id, so the ids in the two
// calls must agree. The last number of a piece is its depth, from -100 for the sky to -40 for the
// props in front. Whatever the age, 15 pieces come back: eight for sky, land and ground, three
// props behind the lane and four before it.
std::vector<MapPiece> DrawMap(AgeStyle style, SpriteBook& book) {
  const Scheme s = SchemeOf(style);
  const bool future = style == AgeStyle::Future;
  std::vector<MapPiece> pieces;

  // Stretched gradients: small textures blown up to cover the whole view.
  const std::string sky = Id(s, "sky");
  // The gradient ends at y -40, about two thirds of the way down the sprite, to bring the pale
  // colour in well above its lower edge. The callback copies the scheme, since s is a local of
  // this function.
  book.Add(sky, {-32, -128}, {32, 128}, [s](Pen& p) {
    p.Rect({-32, -128}, {64, 256}, Grad{{0, 128}, {0, -40}, s.skyTop, s.skyLow}, std::nullopt);
  });
  // The scale is the wanted size over the texture's: 1250 / 64 is about 19.5 and 1800 / 256 about
  // 7. If the bounds of the sprite change, the divisors must change too.
  pieces.push_back({sky, {0, 0}, {1250.0f / 64, 1800.0f / 256}, -100});
  const std::string earth = Id(s, "earth");
  book.Add(earth, {-32, -128}, {32, 0}, [s](Pen& p) {
    // The origin is at the top edge here, so the piece's position marks where the deep ground
    // begins and the stretch only pushes it downward. The dark bands thicken with depth, from 3.42
    // units at y -14 to 5.34 at -78.
    p.Rect({-32, -128}, {64, 128}, Grad{{0, 0}, {0, -128}, s.earthTop, s.earthLow}, std::nullopt);
    // Layers of the ground: bands that stretch well sideways.
    for (float y : {-14.0f, -31.0f, -52.0f, -78.0f})
      p.Rect({-32, y}, {64, 3 + y * -0.03f}, Color(0, 0, 0, 0.12f), std::nullopt);
    for (float y : {-20.0f, -42.0f, -66.0f})
      p.Rect({-32, y}, {64, 2}, Color(1, 1, 1, 0.06f), std::nullopt);
  });
  pieces.push_back({earth, {0, -1.3f}, {1250.0f / 64, 780.0f / 128}, -65});

  const std::string sun = Id(s, future ? "moon" : "sun");
  book.Add(sun, {-42, -42}, {42, 42}, [future](Pen& p) { Sun(p, future); });
  pieces.push_back({sun, {-2.2f, 4.6f}, {1, 1}, -96});
  // Three pieces in every sky, so that every map is made of as many objects.
  if (future) {
    book.Add(Id(s, "stars"), {-504, -204}, {504, 204}, Stars);
    // One star sprite serves twice; the second copy is shifted and smaller, so the repeat is hard
    // to see. Moon and planet have higher depths than the stars and so cover them.
    pieces.push_back({Id(s, "stars"), {0, 4.2f}, {1, 1}, -98});
    pieces.push_back({Id(s, "stars"), {0.6f, 6.6f}, {0.8f, 0.8f}, -98});
    book.Add(Id(s, "planet"), {-52, -30}, {52, 30}, Planet);
    pieces.push_back({Id(s, "planet"), {2.6f, 5.0f}, {1, 1}, -97});
  } else {
    book.Add("map.cloud", {-84, -20}, {84, 44}, Cloud);
    pieces.push_back({"map.cloud", {1.2f, 4.3f}, {1, 1}, -95});         // below the mission panel
    pieces.push_back({"map.cloud", {-2.2f, 4.4f}, {0.7f, 0.7f}, -95});  // clear of the base bar
    pieces.push_back({"map.cloud", {3.4f, 2.6f}, {0.55f, 0.55f}, -95});
  }

  const std::string far = Id(s, "far");
  FarFn farFn = FarOf(style);
  // Bounds start 4 below the origin and reach 340 up. Every far picture shares them, so a drawing
  // for a new age has to fit the same box.
  book.Add(far, {-600, -4}, {600, 340}, [farFn](Pen& p) { farFn(p); });
  pieces.push_back({far, {0, 0.3f}, {1, 1}, -90});

  const std::string ground = Id(s, "ground");
  book.Add(ground, {-600, -200}, {600, 12}, [s, future](Pen& p) { Ground(p, s, future); });
  pieces.push_back({ground, {0, 0.6f}, {1, 1}, -60});

  // Props behind the lane, clear of the bases at the edges, and low ones in front, where they
  // cannot seem to stand in the way.
  const std::vector<Prop> props = PropsOf(style);
  // The feet are set a little below the ground piece's origin at y 0.6. As the props' depth of -70
  // is behind the ground's -60, the edge of the ground covers the feet and the props seem rooted
  // in it.
  const Vec2 behind[] = {{-2.3f, 0.52f}, {-0.4f, 0.56f}, {1.7f, 0.5f}};
  for (size_t i = 0; i < std::size(behind); ++i) {
    // The remainder would repeat props if an age listed fewer than three. An empty list is not
    // allowed, since it would divide by zero.
    const Prop& prop = props[i % props.size()];
    std::string id = std::string("map.prop.") + prop.name;
    // Copies the function pointer out of the prop. The list is a local, so a captured reference
    // would dangle once this function returns.
    book.Add(id, prop.min, prop.max, [draw = prop.draw](Pen& p) { draw(p); });
    pieces.push_back({id, behind[i], {1, 1}, -70});
  }
  const Prop low[] = {
      {"pebbles", Pebbles, {-28, -4}, {28, 16}},
      {future ? "crystal" : "bones", future ? Crystal : Bones, {-30, -4}, {30, 56}}};
  const Vec2 front[] = {{-1.4f, -1.05f}, {0.9f, -1.6f}, {2.5f, -1.15f}, {-2.8f, -2.1f}};
  for (size_t i = 0; i < std::size(front); ++i) {
    // Even places get pebbles and odd ones the second prop, so with four places each is used twice
    // under the same id and with the same drawing.
    const Prop& prop = low[i % 2 == 0 ? 0 : 1];
    std::string id = std::string("map.prop.") + prop.name;
    book.Add(id, prop.min, prop.max, [draw = prop.draw](Pen& p) { draw(p); });
    pieces.push_back({id, front[i], {0.9f, 0.9f}, -40});
  }
  return pieces;
}

}  // namespace gh::content

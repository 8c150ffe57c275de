// The strongholds of both sides in every age. Each is drawn facing right (the enemy's is
// mirrored by the game): a player's and an enemy's differ in build and carry their side's colour
// on banners and lights. The ground is at y -50 design units, the front face near x 150 of the
// drawing frame, which is shown a quarter larger (the face then at x 187).
#include <cmath>

#include "game/content/art.h"
#include "game/content/palette.h"

namespace gh::content {

namespace {

using namespace pal;

// The drawings stand on this height and DrawBase enlarges them about it, so both depend on the one
// value.
constexpr float kGround = -50;

// The foot is the pole's lower end and the cloth hangs from its top, flying 44 units towards +x. A
// pennant is a plain triangle 18 high.
void Flag(Pen& p, Vec2 foot, float height, Color cloth, bool pennant = false) {
  Vec2 top = foot + Vec2(0, height);
  p.InkedLine(foot, top, 3.5f, kWoodDark);
  if (pennant) {
    p.Poly({top, top + Vec2(44, -9), top + Vec2(0, -18)}, cloth);
  } else {
    // The middle pair of points lies 4 above the pole's pair and 5 above the free end's, which
    // makes the ripple; the cloth stays 27 high throughout.
    p.Poly({top + Vec2(1, -2), top + Vec2(22, 2), top + Vec2(44, -3), top + Vec2(44, -30),
            top + Vec2(22, -25), top + Vec2(1, -29)},
           Grad{top, top + Vec2(44, -30), Mix(cloth, kWhite, 0.25f), cloth});
  }
  p.Circle(top + Vec2(0, 2), 3.5f, kGold, kThinInk);
}

// Blocks and gaps are equally wide, and a block that would cross x1 is left out. From 10 to 100
// with size 12 they start at 10, 34, 58 and 82. The 0.1 keeps a last block that ends at x1 despite
// rounding.
void Crenels(Pen& p, float x0, float x1, float y, float size, Paint paint) {
  for (float x = x0; x + size <= x1 + 0.1f; x += size * 2) p.Rect({x, y}, {size, size}, paint);
}

// Draws the joints alone, so the wall has to be painted before and gates or banners after.
void Bricks(Pen& p, float x0, float x1, float y0, float y1, float rowH, Color line) {
  int row = 0;
  // Each pass draws one level joint and the uprights of the course above it. From 70 to 150 with
  // rows of 13 the joints lie at 83, 96, 109, 122, 135 and 148.
  for (float y = y0 + rowH; y < y1 - 1; y += rowH, ++row) {
    p.Line({x0 + 2, y}, {x1 - 2, y}, 1.2f, line);
    // Alternate rows start 10 units apart, half a brick of 20, so that uprights do not line up.
    // They are cut off 1 below the wall's top.
    for (float x = x0 + (row % 2 ? 10.0f : 20.0f); x < x1 - 4; x += 20)
      p.Line({x, y}, {x, std::min(y + rowH, y1 - 1)}, 1.2f, line);
  }
}

// ---- stone age ------------------------------------------------------------------------------

void StonePlayer(Pen& p) {
  // The gradient is fixed in drawing coordinates, so both boulders share one fall of light.
  const Grad rock{{0, 160}, {0, kGround}, kStoneLight, kStoneDark};
  p.Ellipse({10, 50}, {90, 100}, rock);
  p.Ellipse({-30, 150}, {50, 60}, rock);
  p.Path({{-20, 110}, {0, 80}, {-10, 40}}, 2, kStoneDark);
  // The hut of hides under its thatch.
  p.Rect({10, kGround}, {100, 75}, Grad{{0, 25}, {0, kGround}, Hex(0xd8b07a), Hex(0xa87a48)});
  p.Poly({{0, 20}, {122, 20}, {60, 118}}, Grad{{60, 118}, {60, 20}, Hex(0xe8c870), Hex(0xb08a3a)});
  // The straws lean towards the ridge at x 60, their tops keeping 0.3 of the foot's distance: the
  // one from 28 ends at 50.4.
  for (float x : {28.0f, 48.0f, 72.0f, 94.0f})
    p.Line({x, 24}, {60 + (x - 60) * 0.3f, 100}, 1.5f, Hex(0x8a6a2a));
  p.Poly({{42, kGround}, {42, -10}, {60, 4}, {78, -10}, {78, kGround}}, Hex(0x3a2616));
  // The palisade and the banner of hide.
  for (float x : {118.0f, 132.0f, 146.0f})
    p.Poly({{x - 6, kGround}, {x + 6, kGround}, {x + 6, 10}, {x, 24}, {x - 6, 10}},
           Grad{{x - 6, 0}, {x + 6, 0}, kWoodLight, kWood});
  // Spans the stakes from edge to edge (118 - 6 to 146 + 6) and is drawn after them, so it seems
  // to bind them.
  p.Line({112, -8}, {152, -14}, 3, kRope);
  Flag(p, {100, 110}, 120, kPlayerSide);
  p.Poly({{150, kGround}, {158, -30}, {166, kGround}}, kFire, kThinInk);
  // The pale inner flame goes over the larger one and has no outline, so the two read as one fire.
  p.Poly({{154, kGround}, {158, -38}, {162, kGround}}, Hex(0xfff0a0), std::nullopt);
}

void StoneEnemy(Pen& p) {
  const Grad rock{{0, 200}, {0, kGround}, Hex(0x8a8076), Hex(0x4a4440)};
  p.Poly({{-50, kGround}, {-40, 120}, {0, 200}, {40, 230}, {90, 170}, {130, 80}, {150, kGround}},
         rock);
  p.Path({{10, 190}, {30, 150}, {20, 110}}, 2, Hex(0x3a3430));
  // The dark mouth reaches up to y 63 and has to come before the teeth, which hang from 58 down to
  // 36.
  p.Ellipse({70, 5}, {48, 58}, Hex(0x1c1614));
  for (float x : {34.0f, 52.0f, 72.0f, 92.0f})
    p.Poly({{x - 5, 58}, {x + 5, 58}, {x, 36}}, kWhite, kThinInk);
  // Tusks round the mouth of the cave, skulls on stakes.
  p.InkedPath({{18, kGround}, {8, 10}, {22, 60}, {50, 80}}, 9, Hex(0xf2ead6));
  p.InkedPath({{124, kGround}, {132, 10}, {118, 60}, {92, 80}}, 9, Hex(0xf2ead6));
  for (float x : {140.0f, 160.0f}) {
    p.InkedLine({x, kGround}, {x, 10}, 3, kWoodDark);
    // With radius 9 round y 18 the skull covers the stake's end at 10. Its single eye sits 3
    // towards +x, the way the base faces.
    p.Circle({x, 18}, 9, kWhite);
    p.Circle({x + 3, 19}, 2.2f, kEye, std::nullopt);
    p.Rect({x - 4, 8}, {8, 5}, kWhite, kThinInk);
  }
  Flag(p, {40, 200}, 60, kEnemySide, true);
}

// ---- bronze age -----------------------------------------------------------------------------

void BronzePlayer(Pen& p) {
  const Color sand = Hex(0xe6c890), sandDark = Hex(0xb8945a);
  // Each tier starts where the one below ends: -50 + 90 = 40, 40 + 70 = 110, 110 + 55 = 165. A new
  // height for one tier has to be carried into everything above it.
  p.Rect({-40, kGround}, {190, 90}, Grad{{0, 40}, {0, kGround}, sand, sandDark});
  p.Rect({-30, 40}, {150, 70}, Grad{{0, 110}, {0, 40}, sand, sandDark});
  p.Rect({-20, 110}, {120, 55}, Grad{{0, 165}, {0, 110}, sand, sandDark});
  for (float y : {0.0f, 75.0f, 138.0f}) p.Line({-36, y}, {146, y}, 1.4f, sandDark);
  // The shrine on top: columns under a golden roof.
  p.Rect({-5, 165}, {90, 8}, sandDark);
  // The columns end at 173 + 40 = 213, the underside of the roof.
  for (float x : {2.0f, 26.0f, 50.0f, 74.0f}) p.Rect({x, 173}, {9, 40}, kWhite);
  p.Poly({{-12, 213}, {92, 213}, {40, 246}}, Grad{{40, 246}, {40, 213}, kGold, kGoldDark});
  // Stairs down the front.
  for (int i = 0; i < 6; ++i)
    p.Rect({100 + 8.0f * float(i), kGround + 15.0f * float(5 - i)}, {10, 15},
           i % 2 ? sand : Shade(sand, 0.93f), std::nullopt);
  // The hanging is centred half-way up the middle tier, which runs from 40 to 110.
  p.Box({40, 75}, {60, 16}, 3, kPlayerSide);
  Flag(p, {-20, 165}, 70, kPlayerSide, true);
  Flag(p, {100, 110}, 70, kPlayerSide, true);
}

void BronzeEnemy(Pen& p) {
  const Color sand = Hex(0xd8ad70), sandDark = Hex(0xa07840);
  // An obelisk behind, then the two towers of the gate.
  p.Poly({{60, 120}, {84, 120}, {80, 250}, {72, 262}, {64, 250}},
         Grad{{0, 262}, {0, 120}, sand, sandDark});
  p.Poly({{64, 250}, {80, 250}, {72, 262}}, kGold, kThinInk);
  // A tower is 70 wide at the ground and 46 at the top. The two stand from -40 to 30 and from 80
  // to 150, leaving 50 for the gate.
  for (float x0 : {-40.0f, 80.0f}) {
    p.Poly({{x0, kGround}, {x0 + 70, kGround}, {x0 + 58, 180}, {x0 + 12, 180}},
           Grad{{0, 180}, {0, kGround}, sand, sandDark});
    p.Rect({x0 + 8, 180}, {54, 10}, sandDark);
    p.Rect({x0 + 24, 40}, {22, 110}, kEnemySide);
    for (float y : {60.0f, 90.0f, 120.0f})
      p.Line({x0 + 28, y}, {x0 + 42, y}, 2, Shade(kEnemySide, 0.6f));
  }
  p.Rect({30, kGround}, {50, 100}, Hex(0x3a2616));
  // The towers taper, so at y 70 the gap between them has grown to about 24 to 86; the lintel,
  // from 22 to 88, still overlaps both.
  p.Rect({22, 50}, {66, 20}, Grad{{0, 70}, {0, 50}, sand, sandDark});
  p.Ellipse({55, 60}, {12, 7}, kGold, kThinInk);
  p.Circle({55, 60}, 3, kEye, std::nullopt);
}

// ---- iron age -------------------------------------------------------------------------------

void IronPlayer(Pen& p) {
  // The keep's shading runs across x, which makes it look round, while the wall's runs downwards.
  // The keep starts at y 60 and the wall, painted later, reaches 80 and hides its foot.
  const Color stone = Hex(0xc9c4b8), stoneDark = Hex(0x8f897c);
  // The keep: a round tower under a roof in the side's colour.
  p.Rect({10, 60}, {90, 150}, Grad{{10, 0}, {100, 0}, stone, stoneDark});
  Crenels(p, 10, 100, 210, 12, stone);
  p.Poly({{0, 210}, {110, 210}, {55, 275}},
         Grad{{55, 275}, {55, 210}, Mix(kPlayerSide, kWhite, 0.3f), kPlayerSide});
  p.Box({55, 160}, {14, 26}, 6, Hex(0x2a2a34));
  // Height 0 leaves no pole: the knob lands at y 274, just under the roof's tip at 275, and the
  // cloth hangs beside the roof.
  Flag(p, {55, 272}, 0, kPlayerSide);
  // The curtain wall and its gate.
  p.Rect({-40, kGround}, {190, 130}, Grad{{0, 80}, {0, kGround}, stone, stoneDark});
  Bricks(p, -40, 150, kGround, 80, 18, stoneDark);
  Crenels(p, -40, 150, 80, 14, stone);
  p.Poly({{82, kGround}, {82, 10}, {104, 34}, {126, 10}, {126, kGround}}, Hex(0x6a4422));
  for (float x : {92.0f, 104.0f, 116.0f}) p.Line({x, kGround + 2}, {x, 26}, 1.6f, Hex(0x3a2410));
  p.Rect({14, 20}, {22, 50}, kPlayerSide);
  p.Poly({{14, 20}, {25, 10}, {36, 20}}, kPlayerSide);
  p.Line({25, 30}, {25, 62}, 3, kGold);
}

void IronEnemy(Pen& p) {
  const Color basalt = Hex(0x6a6874), basaltDark = Hex(0x3c3a44);
  // The towers start at y 40 and the wall painted after them reaches 70, so their feet stay
  // hidden.
  for (float x0 : {-20.0f, 70.0f}) {
    p.Rect({x0, 40}, {60, 180}, Grad{{x0, 0}, {x0 + 60, 0}, basalt, basaltDark});
    // Steps of 15 over a width of 60 give four spikes that touch each other.
    for (float x = x0; x < x0 + 60; x += 15)
      p.Poly({{x, 220}, {x + 15, 220}, {x + 7.5f, 244}}, basaltDark);
    p.Box({x0 + 30, 170}, {12, 20}, 3, Hex(0xff5a2a), kInk);
  }
  p.Rect({-40, kGround}, {190, 120}, Grad{{0, 70}, {0, kGround}, basalt, basaltDark});
  Bricks(p, -40, 150, kGround, 70, 20, basaltDark);
  // Spikes 10 wide with gaps of 9. The last starts at 131 and ends at 141, inside the wall's end
  // at 150.
  for (float x = -40; x < 150; x += 19) p.Poly({{x, 70}, {x + 10, 70}, {x + 5, 88}}, basaltDark);
  p.Rect({80, kGround}, {50, 80}, Hex(0x1c1a20));
  for (float x : {86.0f, 98.0f, 110.0f, 122.0f})
    p.Line({x, kGround + 4}, {x, 28}, 2.4f, kSteelDark);
  for (float y : {-30.0f, -5.0f, 20.0f}) p.Line({82, y}, {128, y}, 2.4f, kSteelDark);
  p.Rect({0, 0}, {26, 60}, kEnemySide);
  p.Poly({{0, 0}, {13, -12}, {26, 0}}, kEnemySide);
  // The highest point of all the bases: the pole ends at 284 and the knob reaches 289.5, just
  // under the 290 that DrawBase allows.
  Flag(p, {100, 244}, 40, kEnemySide, true);
}

// ---- gunpowder age --------------------------------------------------------------------------

void Gun(Pen& p, Vec2 at) {
  // The point given is the barrel's middle, so the muzzle lies 22 further towards +x. The shading
  // is built from at.y because gradients do not move with the shape.
  p.Box(at, {44, 14}, 5, Grad{{0, at.y + 7}, {0, at.y - 7}, kTechLight, kIron}, kInk, 4);
  p.Ellipse(at + Vec2(22, 1.5f), {3, 6}, kBlack, std::nullopt);
}

void PowderPlayer(Pen& p) {
  const Color brick = Hex(0xb25a3c), stone = Hex(0xd8d0bc), stoneDark = Hex(0x9a927e);
  p.Rect({-30, 70}, {120, 80}, brick);
  Bricks(p, -30, 90, 70, 150, 13, Hex(0x7a3a24));
  p.Poly({{-40, 150}, {100, 150}, {80, 185}, {-20, 185}}, Hex(0x5a6a7a));
  for (float x : {-6.0f, 34.0f}) p.Rect({x, 96}, {18, 24}, Hex(0xf2e6b0));
  // The sloped bastion wall with its guns.
  p.Poly({{-40, kGround}, {150, kGround}, {122, 70}, {-40, 70}},
         Grad{{0, 70}, {0, kGround}, stone, stoneDark});
  p.Rect({-40, 70}, {166, 10}, stoneDark);
  // Both muzzles, at x 148 and 162, stand out past the sloping wall, whose edge is near 129 at y
  // 40 and 138 at y 0.
  Gun(p, {126, 40});
  Gun(p, {140, 0});
  // The joints shorten as the wall leans back, ending at 129.5 for y -20 and at 115.5 for y 20,
  // both inside the sloping edge.
  for (float y : {-20.0f, 20.0f}) p.Line({-36, y}, {140 - (y + 50) * 0.35f, y}, 1.3f, stoneDark);
  // A flag with a white cross.
  Vec2 top(20, 245);
  // Flag draws no cross, so its pole and knob are repeated here with the same measures; a change
  // to them there belongs here too.
  p.InkedLine({20, 185}, top, 3.5f, kWoodDark);
  p.Rect(top + Vec2(1, -34), {50, 32}, kPlayerSide);
  p.Line(top + Vec2(18, -34), top + Vec2(18, -2), 5, kWhite);
  p.Line(top + Vec2(1, -18), top + Vec2(51, -18), 5, kWhite);
  p.Circle(top + Vec2(0, 2), 3.5f, kGold, kThinInk);
}

void PowderEnemy(Pen& p) {
  // A watchtower of logs behind a palisade and sandbags.
  p.Rect({40, 60}, {70, 130}, Grad{{40, 0}, {110, 0}, kWoodLight, kWood});
  for (float y = 70; y < 190; y += 16) p.Line({42, y}, {108, y}, 1.4f, kWoodDark);
  p.Poly({{28, 190}, {122, 190}, {75, 236}}, Hex(0x6a3a22));
  p.Rect({60, 150}, {30, 22}, Hex(0x2a1a10));
  // The pole starts 2 below the roof's tip at 236, so no gap shows.
  Flag(p, {75, 234}, 30, kEnemySide);
  for (float x = -40; x < 140; x += 16)
    p.Poly({{x, kGround}, {x + 14, kGround}, {x + 14, 80}, {x + 7, 94}, {x, 80}},
           Grad{{x, 0}, {x + 14, 0}, kWoodLight, kWood});
  p.Line({-40, 50}, {140, 50}, 4, kRope);
  // Rows of 3, 2 and 1 bags. Each row moves 9 to the right, half the spacing of 18, so a bag rests
  // between two. The lowest row ends at 164 + 10 = 174, within the frame's 180.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i)
      p.Ellipse({128 + 18.0f * float(i) + 9.0f * float(row), kGround + 10 + 18.0f * float(row)},
                {10, 9}, Hex(0xc8b088));
  Gun(p, {118, 64});
  p.Rect({-10, 0}, {30, 44}, kEnemySide);
}

// ---- future ---------------------------------------------------------------------------------

void FuturePlayer(Pen& p) {
  const Color hull = Hex(0xe8eef4), hullDark = Hex(0x9aa6b4);
  // The shield comes first so that the tower stands in front of it. It is faint in the middle and
  // denser outwards, and reaches down to y -60, just inside the frame's -62.
  p.Ellipse({50, 90}, {120, 150},
            Glow{{50, 90}, 150, kCyan.WithAlpha(0.05f), kCyan.WithAlpha(0.32f)},
            Stroke{kCyan.WithAlpha(0.7f), 2});
  p.Poly({{10, kGround}, {100, kGround}, {84, 170}, {62, 220}, {48, 220}, {26, 170}},
         Grad{{10, 0}, {100, 0}, hull, hullDark});
  p.InkedLine({55, 220}, {55, 258}, 2.5f, kTechLight);
  p.Circle({55, 260}, 4, kCyan, kThinInk);
  for (float y : {30.0f, 90.0f, 150.0f}) p.Box({55, y}, {40, 10}, 4, kPlayerSide, kThinInk);
  // Painted over the tower's foot, which also starts at the ground.
  p.Rect({-40, kGround}, {190, 60}, Grad{{0, 10}, {0, kGround}, hull, hullDark});
  p.Line({-36, -10}, {146, -10}, 3, kCyan);
  p.Poly({{110, 10}, {150, kGround}, {110, kGround}}, hullDark);
  p.Box({-10, 30}, {40, 70}, 10, Grad{{0, 65}, {0, -5}, hull, hullDark});
  p.Circle({-10, 40}, 8, kPlayerSide, kThinInk);
}

void FutureEnemy(Pen& p) {
  const Color hull = Hex(0x3a3640), hullDark = Hex(0x1c1a20), red = Hex(0xff3a3a);
  p.Poly({{-40, kGround},
          {150, kGround},
          {120, 80},
          {90, 150},
          {70, 250},
          {50, 150},
          {0, 120},
          {-40, 60}},
         Grad{{-40, 0}, {150, 0}, hull, hullDark});
  // The fins grow from three corners of the hull's outline, so these points have to follow any
  // change to it.
  for (Vec2 s : {Vec2(0, 120), Vec2(90, 150), Vec2(120, 80)})
    p.Poly({s, s + Vec2(24, 30), s + Vec2(10, -4)}, hullDark);
  p.Circle({62, 110}, 26, Glow{{62, 110}, 26, Hex(0xffe0e0), red});
  // The halo reaches 10 beyond the core and fades to nothing at its rim, so it takes no outline.
  // Drawn second, it also tints the core.
  p.Circle({62, 110}, 36, Glow{{62, 110}, 36, red.WithAlpha(0.4f), red.WithAlpha(0)}, std::nullopt);
  p.Line({-30, 0}, {140, 0}, 3, red);
  for (float x : {-20.0f, 20.0f, 100.0f}) p.Box({x, -25}, {16, 8}, 3, red, kThinInk);
  p.InkedLine({70, 250}, {70, 270}, 2.5f, kTechLight);
  p.Circle({70, 272}, 4, red, kThinInk);
}

}  // namespace

std::string DrawBase(AgeStyle style, bool enemy, SpriteBook& book) {
  // This table and kDraw are indexed by the value of AgeStyle, so both keep its order and a new
  // style needs an entry in each. Iron for the enemy gives "base.iron.enemy.picture".
  static const char* kNames[] = {"stone", "bronze", "iron", "powder", "future"};
  std::string id =
      std::string("base.") + kNames[int(style)] + (enemy ? ".enemy" : ".player") + ".picture";
  using Draw = void (*)(Pen&);
  static const Draw kDraw[][2] = {{StonePlayer, StoneEnemy},
                                  {BronzePlayer, BronzeEnemy},
                                  {IronPlayer, IronEnemy},
                                  {PowderPlayer, PowderEnemy},
                                  {FuturePlayer, FutureEnemy}};
  Draw draw = kDraw[int(style)][enemy ? 1 : 0];
  // Drawn on a 200-unit frame and shown a quarter larger, its ground kept at y -50.
  constexpr float k = 1.25f, lift = kGround * (1 - k);
  // The lift is -50 * (1 - 1.25) = 12.5, and -50 * 1.25 + 12.5 is -50 again. The bounds take the
  // same scale and lift as the drawing: x from -100 to 225, y from -65 to 375.
  book.Add(id, Vec2(-80, -62) * k + Vec2(0, lift), Vec2(180, 290) * k + Vec2(0, lift),
           [draw](Pen& p) {
             // The lift is applied outside the scaling, as in the bounds; scaled itself, it would
             // be 15.625 and the ground would leave -50.
             Pen scaled = p.Moved({0, lift}).Scaled(k);
             draw(scaled);
           });
  return id;
}

}  // namespace gh::content

// The big ones: the cave bear, the war chariot, the dragon, the field cannon, the mind lord and
// the mech walker, each with parts of its own (legs or wheels, a tinted body, the part that
// strikes), facing right with the ground at the origin.
#include <cmath>
#include <functional>
#include <string>

#include "game/content/palette.h"
#include "game/content/unit_look.h"

namespace gh::content {

namespace {

using namespace pal;

// The radii in r are half-widths, and deg turns the ellipse about its own centre c. A blob written
// with only a centre and radii stays unrotated, because deg defaults to 0.
struct Blob {
  Vec2 c, r;
  float deg = 0;
};

// Ellipses drawn as one silhouette: all the ink first, slightly larger, then the fills, so
// the outline runs only round the outside.
void Blobs(Pen& p, const std::vector<Blob>& blobs, const Paint& paint) {
  // Both radii grow by kInk.width, so a rim of that width is left showing once the fill covers the
  // middle. The ink goes down without a stroke of its own.
  for (const Blob& b : blobs)
    p.Ellipse(b.c, b.r + Vec2(kInk.width, kInk.width), kInk.color, std::nullopt, b.deg);
  // This needs its own loop. Inking and filling blob by blob would lay the second blob's ink over
  // the first one's fill and draw a line through every overlap, such as where a neck meets a body.
  for (const Blob& b : blobs) p.Ellipse(b.c, b.r, paint, std::nullopt, b.deg);
}

// Far-side limbs reuse the near-side painter with this tint, which darkens them and leans slightly
// to blue, so they read as behind the body without separate art.
const Color kFarTint(0.72f, 0.72f, 0.76f, 1);

// Collects one unit in two places: sprites go to the shared book, and the parts that refer to them
// go to look_. A unit function first calls Sprite for its art, passes the returned names to Part,
// then fills in the remaining fields through look(). The book is held by reference and must
// outlive the builder.
class Builder {
 public:
  // The prefix keeps part names apart between units, so "leg" of the cave bear becomes
  // "unit.cave_bear.leg" while the dragon has its own "leg". The scale is kept twice: k_ for the
  // arithmetic here and look_.scale for whoever reads the finished look.
  Builder(const UnitKind& kind, SpriteBook& book, float scale)
      : book_(book), prefix_("unit." + kind.key + "."), k_(scale) {
    look_.scale = scale;
  }
  // A sprite of this unit, drawn at design size and scaled to the unit's size.
  std::string Sprite(const std::string& part, Vec2 min, Vec2 max, std::function<void(Pen&)> fn,
                     Color tint = Color::White()) {
    // The stored painter captures this local copy, along with fn and the tint, instead of the
    // builder itself. The builder is a local of the unit function and is gone once that function
    // returns, so the painter must not depend on it.
    const float k = k_;
    // The bounds and the drawing are multiplied by the same k, so they keep matching. The mech's
    // leg box at scale 1.3 goes from a corner of (-14, -48) to (-18.2, -62.4), while its art is
    // still written in design units.
    book_.Add(prefix_ + part, min * k, max * k, [fn, k, tint](Pen& p) {
      // A named pen is needed because fn takes a non-const reference, which cannot bind to the
      // temporary that Tinted returns.
      Pen scaled = p.Scaled(k).Tinted(tint);
      fn(scaled);
    });
    // This is the same key that went to the book, ready to be given to Part. Building the name by
    // hand elsewhere would risk a part that points at no sprite.
    return prefix_ + part;
  }
  // A part placed in design units of the unscaled unit.
  void Part(std::string name, std::string sprite, std::string parent, Vec2 designPos, float degrees,
            int order, PartTint tint, Motion motion) {
    // Positions are divided by 100 here as well as scaled, while sprite bounds are only scaled.
    // The bear's head at (44, 72) lands at (0.44, 0.72), and the mech's shoulder at (8, 82)
    // becomes (0.104, 1.066) with k = 1.3. Degrees and order pass through unchanged.
    look_.parts.push_back({std::move(name), std::move(sprite), std::move(parent),
                           designPos * (k_ / 100.0f), degrees, order, tint, motion});
  }
  // Hands out the builder's own look, so edits through the reference land in it. The unit
  // functions return it by value, which copies it out before the builder is destroyed.
  UnitLook& look() { return look_; }
  // Needed for values set directly on the look, since only Sprite and Part apply the scale by
  // themselves.
  float k() const { return k_; }

 private:
  SpriteBook& book_;
  std::string prefix_;
  float k_;
  UnitLook look_;
};

// ---- the cave bear ---------------------------------------------------------------------------

void BearLeg(Pen& p) {
  // The origin is the hip joint, so the leg hangs below zero and swings about its top. The sole is
  // at -42; placed at a height of 44, as the near hind leg is, it ends 2 units above the ground.
  p.Poly({{-11, 6}, {11, 6}, {10, -30}, {12, -42}, {-9, -42}, {-9, -28}},
         Grad{{0, 6}, {0, -42}, kFur, kFurDark});
  // Each claw is 5 wide at the base and the steps are 6, which leaves a gap of one unit between
  // neighbours.
  for (float x : {-4.0f, 2.0f, 8.0f})
    p.Poly({{x, -42}, {x + 5, -42}, {x + 6, -46}}, kWhite, kThinInk);
}

// The parts are layered by order: far legs 1, torso 2, near legs 3, hide 4, head 5. The torso and
// the hide are separate sprites so that only the hide takes the body tint and the fur keeps its
// own colours.
UnitLook Bear(const UnitKind& kind, SpriteBook& book) {
  Builder b(kind, book, 1.0f);
  std::string leg = b.Sprite("leg", {-16, -50}, {20, 12}, BearLeg);
  std::string legFar = b.Sprite("leg_far", {-16, -50}, {20, 12}, BearLeg, kFarTint);
  std::string torso = b.Sprite("torso", {-85, 30}, {60, 110}, [](Pen& p) {
    // Barrel, shoulder and rump overlap and share one gradient, so they merge into a single body.
    // The rump's left edge is at -46 - 28 = -74, which is where the tail below is attached.
    Blobs(p, {{{-8, 64}, {56, 30}}, {{24, 74}, {30, 27}}, {{-46, 62}, {28, 27}}},
          Grad{{0, 100}, {0, 36}, Hex(0xa07850), kFurDark});
    p.Poly({{-78, 70}, {-70, 66}, {-74, 76}}, kFurDark);
  });
  // The painted hide on its back carries the side's colour.
  std::string hide = b.Sprite("hide", {-62, 52}, {40, 110}, [](Pen& p) {
    p.Poly({{-54, 92}, {-20, 102}, {18, 103}, {34, 92}, {28, 62}, {-48, 60}},
           Grad{{0, 104}, {0, 60}, kCloth, kClothShade});
    std::vector<Vec2> zig;
    // Eleven points run from x = -46 to -46 + 74 = 28, the hide's lower right corner. Even points
    // sit at 70 and odd ones at 63, so both ends finish high and the low points stay above the
    // hide's lower edge.
    for (int i = 0; i <= 10; ++i) zig.push_back({-46 + 7.4f * float(i), i % 2 ? 63.0f : 70.0f});
    p.Path(zig, 3, kClothDeep);
    for (float x : {-30.0f, -8.0f, 14.0f}) {
      p.Circle({x, 86}, 6, kClothDark);
      p.Circle({x, 86}, 2.5f, kCloth, std::nullopt);
    }
  });
  std::string head = b.Sprite("head", {-14, -26}, {66, 36}, [](Pen& p) {
    // The ear is part of the silhouette, so it shares the outline with the skull and muzzle. Its
    // dark inner circle must come afterwards or the fill would cover it.
    Blobs(p, {{{18, 2}, {21, 19}}, {{40, -5}, {18, 11}, -10}, {{8, 18}, {7, 7}}},
          Grad{{20, 22}, {30, -16}, Hex(0xa07850), kFurDark});
    p.Circle({8, 18}, 3, kFurDark, std::nullopt);
    p.Circle({57, -4}, 5, kBlack, kThinInk);
    p.Circle({28, 6}, 2.6f, kEye, std::nullopt);
    p.Line({23, 10}, {32, 9}, 2, kFurDark);
    p.Path({{32, -14}, {44, -12}, {54, -12}}, 2, kFurDark);
    // The tooth's base lies on the mouth line at y = -12, so the two have to move together.
    p.Poly({{44, -12}, {47, -12}, {45.5f, -17}}, kWhite, kThinInk);
  });
  // A part with no sprite and no parent: the root that carries the whole-body motion. The other
  // parts hang from it directly or through another joint, and each unit below starts the same way.
  b.Part("View", "", "", {0, 0}, 0, 0, PartTint::None, Motion::Body);
  // Legs share a motion diagonally: the far hind leg moves with the near foreleg, and the far
  // foreleg with the near hind leg. Giving both hind legs the same motion would break that gait.
  // The chariot's horse and the dragon use the same pairing.
  b.Part("HindFar", legFar, "View", {-40, 46}, 0, 1, PartTint::None, Motion::LegFront);
  b.Part("ForeFar", legFar, "View", {30, 48}, 0, 1, PartTint::None, Motion::LegBack);
  b.Part("Torso", torso, "View", {0, 0}, 0, 2, PartTint::None, Motion::None);
  b.Part("HindNear", leg, "View", {-48, 44}, 0, 3, PartTint::None, Motion::LegBack);
  b.Part("ForeNear", leg, "View", {22, 46}, 0, 3, PartTint::None, Motion::LegFront);
  b.Part("Body", hide, "View", {0, 0}, 0, 4, PartTint::Body, Motion::None);
  // The bear strikes with its head, so the head takes the weapon's tint and motion, which other
  // units give to a held weapon or a barrel.
  b.Part("Head", head, "View", {44, 72}, 0, 5, PartTint::Weapon, Motion::Weapon);
  UnitLook& look = b.look();
  look.attack = AttackStyle::Bite;
  // Written in the same units as part positions: the head sits at 72 and its sprite reaches 36
  // above that, giving 108 / 100.
  look.height = 1.08f;
  look.width = 1.2f;
  look.colliderRadius = 0.42f;
  look.colliderOffset = {0, 0.55f};
  look.attackAnimation = 0.8f;
  return look;
}

// ---- the war chariot -------------------------------------------------------------------------

void HorseLeg(Pen& p) {
  p.Poly({{-6, 4}, {6, 4}, {4, -26}, {3.5f, -44}, {-3, -44}, {-4, -26}}, Hex(0x8a5530));
  p.Box({0.5f, -47}, {10, 6}, 2, kBlack);
}

void Wheel(Pen& p, float r, Color wood, Color rim) {
  // Six spokes 60 degrees apart, starting at angle zero. They stop at r - 3, underneath the rim
  // that is painted next, so their ends do not show.
  for (int i = 0; i < 6; ++i) {
    float a = float(i) * kPi / 3;
    p.InkedLine({0, 0}, {(r - 3) * std::cos(a), (r - 3) * std::sin(a)}, 3, wood);
  }
  // The clear fill keeps the spokes visible. With strokes centred on their circles, the ink covers
  // r - 3.7 to r + 3.7 and the rim r - 3.7 to r + 1.3. The inner edges meet and the ink shows only
  // outside, 2.4 wide. Changing one width or radius means adjusting the other.
  p.Circle({0, 0}, r, Color::Clear(), Stroke{kInk.color, 7.4f});
  p.Circle({0, 0}, r - 1.2f, Color::Clear(), Stroke{rim, 5});
  // The hub is last because it hides the point where all the spokes meet.
  p.Circle({0, 0}, 6, rim);
}

UnitLook Chariot(const UnitKind& kind, SpriteBook& book) {
  Builder b(kind, book, 1.0f);
  // The leg's origin is again the joint at the top, here 50 units above the underside of the hoof.
  // All four legs are placed at 54.
  std::string leg = b.Sprite("horse_leg", {-10, -54}, {10, 8}, HorseLeg);
  std::string legFar = b.Sprite("horse_leg_far", {-10, -54}, {10, 8}, HorseLeg, kFarTint);
  std::string horse = b.Sprite("horse", {-4, 38}, {112, 128}, [](Pen& p) {
    const Color coat = Hex(0xa0643a), dark = Hex(0x6a3e20);
    p.Poly({{8, 76}, {0, 62}, {2, 48}}, dark);  // tail
    // The tail was drawn first so that the body covers its root; the mane, the eye and the harness
    // follow because they lie on top of the coat.
    Blobs(p, {{{42, 66}, {36, 17}}, {{70, 82}, {10, 22}, -35}, {{88, 100}, {15, 9}, -35}},
          Grad{{40, 86}, {40, 48}, Hex(0xc07a48), coat});
    p.Poly({{58, 84}, {66, 98}, {80, 112}, {84, 108}, {72, 92}, {64, 80}}, dark);
    p.Circle({86, 104}, 2.2f, kEye, std::nullopt);
    p.Poly({{80, 110}, {84, 118}, {86, 110}}, coat, kThinInk);
    p.Path({{74, 100}, {92, 96}, {98, 88}}, 2.2f, kBronze);
    p.Box({44, 70}, {30, 18}, 4, kBronzeLight, kThinInk);  // the bronze barding
  });
  std::string box = b.Sprite("car", {-80, 16}, {40, 84}, [](Pen& p) {
    // The pole starts at x = -10, just inside the car's front edge, so the car body painted after
    // it hides the joint.
    p.InkedLine({-10, 44}, {34, 58}, 4, kClothDark);  // the pole to the yoke
    p.Poly({{-74, 28}, {-12, 28}, {-6, 54}, {-14, 74}, {-22, 60}, {-68, 60}},
           Grad{{-40, 74}, {-40, 28}, kCloth, kClothShade});
    p.Path({{-70, 58}, {-22, 58}, {-14, 72}}, 3, kClothDeep);
    p.Circle({-40, 44}, 9, kClothDark);
    p.Circle({-40, 44}, 4, kCloth, std::nullopt);
  });
  std::string wheel =
      b.Sprite("wheel", {-30, -30}, {30, 30}, [](Pen& p) { Wheel(p, 26, kWoodLight, kBronze); });
  // The origin is at the hem. The driver stands at a height of 56 on a layer below the car, whose
  // side reaches up to 60, so the car covers the hem and he appears to stand inside.
  std::string driver = b.Sprite("driver", {-20, -4}, {24, 70}, [](Pen& p) {
    const Color skin = Hex(0xd09a6c);
    p.Poly({{-12, 0}, {12, 0}, {13, 34}, {8, 40}, {-10, 40}, {-13, 30}}, Hex(0xe6dcc4));
    p.Box({2, 44}, {8, 8}, 2, Shade(skin, 0.85f));
    p.Circle({4, 56}, 11, skin);
    p.Circle({10, 58}, 1.8f, kEye, std::nullopt);
    p.Poly({{-8, 56}, {16, 58}, {14, 64}, {4, 72}, {-6, 64}},
           Grad{{0, 72}, {0, 56}, kBronzeLight, kBronze});
  });
  // The origin is the shoulder and the hand is centred at (0, -24). The weapon part is attached at
  // that same offset, so a longer arm needs both numbers changed. The mind lord's arm follows the
  // same rule.
  std::string arm = b.Sprite("arm", {-10, -32}, {10, 10}, [](Pen& p) {
    const Color skin = Hex(0xd09a6c);
    p.Poly({{-4.5f, 3}, {5, 3}, {4, -20}, {-3.5f, -20}}, skin);
    p.Circle({0, -24}, 5, skin);
  });
  std::string spear = b.Sprite("spear", {-8, -40}, {8, 84}, [](Pen& p) {
    p.InkedLine({0, -34}, {0, 60}, 4, kWood);
    p.Poly({{0, 80}, {5, 66}, {2, 58}, {-2, 58}, {-5, 66}},
           Grad{{-5, 0}, {5, 0}, kBronzeLight, kBronze});
  });
  b.Part("View", "", "", {0, 0}, 0, 0, PartTint::None, Motion::Body);
  b.Part("HindFar", legFar, "View", {22, 54}, 0, 1, PartTint::None, Motion::LegFront);
  b.Part("ForeFar", legFar, "View", {66, 54}, 0, 1, PartTint::None, Motion::LegBack);
  b.Part("Horse", horse, "View", {0, 0}, 0, 2, PartTint::None, Motion::None);
  b.Part("HindNear", leg, "View", {16, 54}, 0, 3, PartTint::None, Motion::LegBack);
  b.Part("ForeNear", leg, "View", {60, 54}, 0, 3, PartTint::None, Motion::LegFront);
  b.Part("Driver", driver, "View", {-42, 56}, 0, 4, PartTint::None, Motion::Head);
  b.Part("Body", box, "View", {0, 0}, 0, 5, PartTint::Body, Motion::None);
  // The wheel's radius is 26 and its centre is at height 26, so it touches the ground at zero. A
  // new radius needs a new height as well.
  b.Part("Wheel", wheel, "View", {-40, 26}, 0, 6, PartTint::None, Motion::Wheel);
  // A joint with no art that swings arm and spear together. At 60 degrees the hanging arm reaches
  // forward, putting the hand near (-36 + 20.8, 92 - 12), or about (-15, 80).
  b.Part("Shoulder", "", "View", {-36, 92}, 60, 0, PartTint::None, Motion::Shoulder);
  // The spear is drawn pointing up. Its -150 degrees and the shoulder's 60 sum to -90, which lays
  // it level with the point to the right. The arm has the higher order, so the hand closes over
  // the shaft.
  b.Part("Weapon", spear, "Shoulder", {0, -24}, -150, 7, PartTint::Weapon, Motion::Weapon);
  b.Part("Arm", arm, "Shoulder", {0, 0}, 0, 8, PartTint::None, Motion::None);
  UnitLook& look = b.look();
  look.attack = AttackStyle::Thrust;
  look.height = 1.3f;
  look.width = 1.5f;
  look.colliderRadius = 0.45f;
  look.colliderOffset = {0, 0.55f};
  look.attackAnimation = 0.8f;
  return look;
}

// ---- the dragon ------------------------------------------------------------------------------

void DragonLeg(Pen& p) {
  p.Poly({{-9, 6}, {9, 6}, {7, -22}, {9, -36}, {-6, -36}, {-7, -20}},
         Grad{{0, 6}, {0, -36}, Hex(0x9c8a70), Hex(0x6c5c48)});
  for (float x : {-4.0f, 2.0f, 8.0f})
    p.Poly({{x, -36}, {x + 5, -36}, {x + 7, -41}}, kWhite, kThinInk);
}

void DragonWing(Pen& p) {
  const Color bone = Hex(0x9a6a3a), skin = Hex(0xe0a050);
  // The origin is the wing's root, and the membrane sweeps back and up from there. The bones drawn
  // below end on corners of this outline, so moving a corner means moving the bone with it.
  p.Poly({{0, 0}, {-18, 52}, {-46, 74}, {-58, 40}, {-80, 48}, {-78, 20}, {-96, 18}, {-60, 0}},
         Grad{{-40, 70}, {-40, 0}, Mix(skin, kWhite, 0.25f), skin});
  p.Path({{0, 0}, {-18, 52}, {-46, 74}}, 3.5f, bone);
  p.Path({{-18, 52}, {-58, 40}}, 2.4f, bone);
  p.Path({{-18, 52}, {-78, 20}}, 2.4f, bone);
}

UnitLook Dragon(const UnitKind& kind, SpriteBook& book) {
  Builder b(kind, book, 1.0f);
  std::string leg = b.Sprite("leg", {-14, -46}, {18, 12}, DragonLeg);
  std::string legFar = b.Sprite("leg_far", {-14, -46}, {18, 12}, DragonLeg, kFarTint);
  std::string wing = b.Sprite("wing", {-102, -8}, {8, 82}, DragonWing);
  std::string wingFar = b.Sprite("wing_far", {-102, -8}, {8, 82}, DragonWing, kFarTint);
  std::string body = b.Sprite("body", {-124, 22}, {108, 136}, [](Pen& p) {
    const Grad scales{{0, 100}, {0, 36}, kCloth, kClothShade};
    // Tail, body, neck and head as one silhouette.
    p.Poly({{-40, 70}, {-80, 60}, {-118, 38}, {-96, 50}, {-70, 44}, {-36, 48}}, kClothShade);
    p.Poly({{-118, 38}, {-108, 30}, {-112, 46}}, kClothDark);
    // The gradient is passed to all four ellipses, and the shared ink makes body, neck, head and
    // snout one shape. The head is therefore not a part of its own and cannot move separately.
    Blobs(p,
          {{{-4, 60}, {46, 25}},
           {{38, 84}, {12, 26}, -30},
           {{70, 112}, {17, 12}, -12},
           {{88, 106}, {14, 7}, -18}},
          scales);
    // The belly has no ink and lies over the lower body; the five short slanted lines that follow,
    // 14 apart, mark its plates.
    p.Ellipse({-4, 48}, {36, 10}, kCloth, std::nullopt);
    for (int i = 0; i < 5; ++i)
      p.Line({-30 + 14.0f * float(i), 40}, {-28 + 14.0f * float(i), 54}, 1.4f, kClothShade);
    // The spines climb with the back and grow towards the neck: the base rises 1.5 a step and the
    // tip 2. The first goes from 82 to 94, 12 tall, and the last from 89.5 to 104, 14.5 tall.
    for (int i = 0; i < 6; ++i) {
      float x = -40 + 13.0f * float(i);
      p.Poly({{x, 82 + 1.5f * float(i)},
              {x + 6, 94 + 2.0f * float(i)},
              {x + 11, 83 + 1.5f * float(i)}},
             kClothDark, kThinInk);
    }
    p.Poly({{62, 122}, {52, 134}, {66, 124}}, kWhite, kThinInk);  // horns
    p.Poly({{70, 123}, {66, 135}, {76, 124}}, kWhite, kThinInk);
    p.Circle({74, 116}, 3, kFire, kThinInk);
    p.Circle({75, 116}, 1.2f, kEye, std::nullopt);
    p.Circle({98, 108}, 1.6f, kClothDeep, std::nullopt);
    p.Line({80, 101}, {100, 102}, 1.6f, kClothDeep);
  });
  b.Part("View", "", "", {0, 0}, 0, 0, PartTint::None, Motion::Body);
  // The far wing is shifted by (8, 4) from the near one and turned 12 degrees, so it shows from
  // behind instead of being hidden.
  b.Part("WingFar", wingFar, "View", {4, 84}, 12, 1, PartTint::None, Motion::Wing);
  b.Part("HindFar", legFar, "View", {-26, 42}, 0, 2, PartTint::None, Motion::LegFront);
  b.Part("ForeFar", legFar, "View", {26, 42}, 0, 2, PartTint::None, Motion::LegBack);
  b.Part("Body", body, "View", {0, 0}, 0, 3, PartTint::Body, Motion::None);
  b.Part("HindNear", leg, "View", {-32, 40}, 0, 4, PartTint::None, Motion::LegBack);
  b.Part("ForeNear", leg, "View", {20, 40}, 0, 4, PartTint::None, Motion::LegFront);
  // The near wing carries the weapon tint but keeps the wing motion; no part of the dragon uses
  // the weapon motion.
  b.Part("Wing", wing, "View", {-4, 80}, 0, 5, PartTint::Weapon, Motion::Wing);
  UnitLook& look = b.look();
  look.attack = AttackStyle::Breath;
  look.ranged = true;
  // With the head painted into the body sprite there is no head part to fire from, so the point is
  // given relative to the root. At (1.0, 1.04) it lies next to the front end of the mouth line,
  // drawn at (100, 102).
  look.firePart = "View";
  look.firePosition = {1.0f, 1.04f};
  look.height = 1.38f;
  look.width = 1.3f;
  look.colliderRadius = 0.45f;
  look.colliderOffset = {0, 0.6f};
  look.attackAnimation = 0.8f;
  return look;
}

// ---- the field cannon ------------------------------------------------------------------------

UnitLook Cannon(const UnitKind& kind, SpriteBook& book) {
  Builder b(kind, book, 1.0f);
  // The gunner's painter captures this colour by value, so the copy stays with the painter after
  // this function has returned.
  const Color skin = Hex(0xf0c8a0);
  std::string leg = b.Sprite("leg", {-8, -44}, {14, 6}, [](Pen& p) {
    p.Poly({{-5, 2}, {5, 2}, {4, -18}, {3.5f, -34}, {-3.5f, -34}, {-4.5f, -18}}, Hex(0xece6d6));
    p.Poly({{-4.5f, -18}, {4.5f, -18}, {4, -34}, {-3.5f, -34}}, kBlack);
    p.Box({3, -36.5f}, {13, 6}, 2.5f, kBlack);
  });
  std::string gunner = b.Sprite("gunner", {-24, -6}, {30, 88}, [skin](Pen& p) {
    // Drawn first so that the coat and the head pass in front of it. It belongs to the gunner's
    // sprite, as does the arm, so both move with him and not by themselves.
    p.InkedLine({-18, 4}, {22, 78}, 3, kWoodLight);  // the rammer
    p.Box({20, 76}, {9, 6}, 2, kWoodDark, kThinInk, 60);
    p.Poly({{-11, 0}, {11, 0}, {13, 22}, {11, 34}, {-10, 34}, {-13, 22}}, Hex(0x5a4a3a));
    p.Line({-9, 30}, {10, 4}, 3, kWhite);
    p.Box({1, 37}, {8, 7}, 2, Shade(skin, 0.85f));
    p.Circle({3, 50}, 11, skin);
    p.Circle({9, 52}, 1.8f, kEye, std::nullopt);
    p.Poly({{-10, 55}, {3, 58}, {17, 54}, {13, 61}, {3, 68}, {-8, 62}}, kBlack);
    p.Path({{-10, 55}, {3, 58}, {17, 54}}, 1.6f, kWhite);
    p.Poly({{-6, 30}, {4, 30}, {5, 8}, {-3, 8}}, Hex(0x6a5a48));  // the arm
    p.Circle({8, 10}, 4.5f, skin);
  });
  std::string carriage = b.Sprite("carriage", {-96, -4}, {36, 66}, [](Pen& p) {
    p.Poly({{-88, 2}, {-80, 0}, {6, 34}, {2, 44}}, Grad{{0, 44}, {0, 0}, kCloth, kClothShade});
    p.Poly({{-22, 30}, {30, 30}, {34, 52}, {20, 60}, {-16, 52}},
           Grad{{0, 60}, {0, 30}, kCloth, kClothShade});
    for (float x : {-10.0f, 8.0f, 24.0f}) p.Circle({x, 42}, 2.2f, kClothDeep, std::nullopt);
    p.Line({-80, 4}, {-40, 19}, 2.4f, kClothDark);
  });
  std::string wheel =
      b.Sprite("wheel", {-36, -36}, {36, 36}, [](Pen& p) { Wheel(p, 31, kWoodLight, kIron); });
  // The barrel is drawn along the x axis with its pivot at the origin, so the part's angle alone
  // sets the elevation. The dark bore goes last, over the muzzle ring.
  std::string barrel = b.Sprite("barrel", {-44, -16}, {84, 16}, [](Pen& p) {
    p.Poly({{-30, 10}, {64, 7}, {64, -7}, {-30, -10}},
           Grad{{0, 10}, {0, -10}, kBronzeLight, kBronzeDark});
    p.Box({70, 0}, {14, 18}, 4, kBronze);
    p.Box({-30, 0}, {8, 22}, 3, kBronze);
    p.Circle({-38, 0}, 5, kBronze);
    p.Line({10, 8}, {10, -8}, 2, kBronzeDark);
    p.Ellipse({77, 0}, {2.5f, 6}, kBlack, std::nullopt);
  });
  b.Part("View", "", "", {0, 0}, 0, 0, PartTint::None, Motion::Body);
  b.Part("LegBack", leg, "View", {-60, 38}, 0, 1, PartTint::None, Motion::LegBack);
  b.Part("LegFront", leg, "View", {-54, 38}, 0, 2, PartTint::None, Motion::LegFront);
  b.Part("Gunner", gunner, "View", {-57, 38}, 0, 3, PartTint::None, Motion::Head);
  b.Part("Body", carriage, "View", {0, 0}, 0, 4, PartTint::Body, Motion::None);
  b.Part("Barrel", barrel, "View", {2, 56}, 7, 5, PartTint::Weapon, Motion::Weapon);
  // Radius and height are both 31, which rests the wheel on the ground. The highest order puts it
  // in front of the carriage and the barrel.
  b.Part("Wheel", wheel, "View", {2, 31}, 0, 6, PartTint::None, Motion::Wheel);
  UnitLook& look = b.look();
  look.attack = AttackStyle::Cannon;
  look.ranged = true;
  look.firePart = "Barrel";
  // Relative to the barrel, so the point follows its tilt. The bore ends at 77 + 2.5 = 79.5 design
  // units, and 0.84 lies just beyond it.
  look.firePosition = {0.84f, 0};
  look.height = 1.0f;
  look.width = 1.35f;
  look.colliderRadius = 0.42f;
  // The negative x moves the collider back from the origin, towards the trail and the gunner.
  look.colliderOffset = {-0.15f, 0.45f};
  look.attackAnimation = 0.8f;
  return look;
}

// ---- the mind lord ---------------------------------------------------------------------------

UnitLook MindLord(const UnitKind& kind, SpriteBook& book) {
  Builder b(kind, book, 1.12f);
  const Color skin = Hex(0xcbbde6), glow = Hex(0xc77dff), robeArm = Hex(0x4b3a6a);
  // The glow fades to the same colour at zero alpha at radius 42, the half-width of the ellipse,
  // so the left and right tips end without a hard edge.
  std::string aura = b.Sprite("aura", {-46, -14}, {46, 14}, [glow](Pen& p) {
    p.Ellipse({0, 0}, {42, 10}, Glow{{0, 0}, 42, glow.WithAlpha(0.6f), glow.WithAlpha(0)},
              std::nullopt);
  });
  std::string robe = b.Sprite("robe", {-34, -14}, {36, 84}, [](Pen& p) {
    p.Poly({{-28, -8}, {30, -8}, {18, 40}, {16, 70}, {-14, 72}, {-20, 40}},
           Grad{{0, 72}, {0, -8}, kCloth, kClothShade});
    p.Path({{-24, -4}, {-8, 2}, {8, -2}, {26, 4}}, 3, kClothDark);
    p.Poly({{-16, 66}, {-20, 80}, {18, 80}, {14, 66}}, kClothShade);
    p.Poly({{2, 60}, {8, 48}, {2, 36}, {-4, 48}}, kCloth, kThinInk);
    p.Line({2, 36}, {2, -4}, 2, kClothDark);
  });
  std::string head = b.Sprite("head", {-22, -6}, {30, 56}, [skin, glow](Pen& p) {
    p.Box({2, 0}, {8, 8}, 2, Shade(skin, 0.85f));
    p.Ellipse({5, 20}, {15, 19}, Grad{{10, 32}, {0, 6}, Mix(skin, kWhite, 0.2f), skin});
    p.Ellipse({3, 32}, {15, 13}, Glow{{3, 34}, 16, Mix(glow, kWhite, 0.55f), glow});
    // Each start point gives a small peak, 3 up and 6 across: (-6, 34) goes to (-3, 37) and on to
    // (0, 34).
    for (Vec2 q : {Vec2(-6, 34), Vec2(2, 40), Vec2(9, 33)})
      p.Path({q, q + Vec2(3, 3), q + Vec2(6, 0)}, 1.4f, Shade(glow, 0.6f));
    p.Ellipse({13, 17}, {3.5f, 2}, kWhite, kThinInk, -10);
    p.Line({12, 9}, {16, 9.5f}, 1.3f, Shade(skin, 0.5f));
  });
  std::string arm = b.Sprite("arm", {-10, -32}, {10, 10}, [skin, robeArm](Pen& p) {
    p.Poly({{-5, 3}, {5.5f, 3}, {5, -19}, {-4.5f, -19}}, robeArm);
    p.Circle({0, -24}, 4.8f, skin);
  });
  std::string staff = b.Sprite("staff", {-14, -46}, {14, 78}, [glow](Pen& p) {
    p.InkedLine({0, -40}, {0, 54}, 4, kTechDark);
    p.Path({{-7, 52}, {0, 58}, {7, 52}}, 2.5f, kGold);
    // The halo is painted before the orb so that it shows only around it. Both are centred at
    // height 64, which firePosition below relies on.
    p.Circle({0, 64}, 12, Glow{{0, 64}, 12, glow.WithAlpha(0.55f), glow.WithAlpha(0)},
             std::nullopt);
    p.Circle({0, 64}, 7, Glow{{-2, 66}, 8, kWhite, glow}, kThinInk);
  });
  b.Part("View", "", "", {0, 0}, 0, 0, PartTint::None, Motion::Body);
  // The aura hangs from the root and not from the floating joint, so it stays near the ground
  // while the figure hovers over it.
  b.Part("Aura", aura, "View", {0, 2}, 0, 0, PartTint::None, Motion::None);
  // Robe, head and shoulder are attached to this joint and so share the hover. The robe's hem
  // reaches -8, which leaves 18 - 8 = 10 design units of air beneath it.
  b.Part("Float", "", "View", {0, 18}, 0, 0, PartTint::None, Motion::Hover);
  b.Part("Body", robe, "Float", {0, 0}, 0, 2, PartTint::Body, Motion::None);
  b.Part("Head", head, "Float", {0, 78}, 0, 3, PartTint::None, Motion::Head);
  b.Part("Shoulder", "", "Float", {6, 70}, 30, 0, PartTint::None, Motion::Shoulder);
  // The -30 degrees cancel the shoulder's 30, so the staff stands upright at rest although the arm
  // reaches forward.
  b.Part("Weapon", staff, "Shoulder", {0, -24}, -30, 4, PartTint::Weapon, Motion::Weapon);
  b.Part("Arm", arm, "Shoulder", {0, 0}, 0, 5, PartTint::None, Motion::None);
  UnitLook& look = b.look();
  look.attack = AttackStyle::Cast;
  look.ranged = true;
  look.firePart = "Weapon";
  // Part does not see this value, so the scale is applied here: the orb at 64 design units becomes
  // 0.64 * 1.12 = 0.7168 along the staff. The height is scaled the same way, to 1.68. The width
  // and the collider are plain numbers, so a change of scale leaves them as they are.
  look.firePosition = Vec2(0, 0.64f) * b.k();
  look.height = 1.5f * b.k();
  look.width = 0.6f;
  look.colliderRadius = 0.36f;
  look.colliderOffset = {0, 0.7f};
  look.attackAnimation = 0.8f;
  return look;
}

// ---- the mech walker -------------------------------------------------------------------------

UnitLook Mech(const UnitKind& kind, SpriteBook& book) {
  Builder b(kind, book, 1.3f);
  // Kept as a named painter because it is registered twice, once plain and once with the far tint.
  // The hip is at the origin, with the knee drawn at -22.
  auto legArt = [](Pen& p) {
    p.Box({0, -10}, {14, 24}, 4, Grad{{-7, 0}, {7, 0}, kTechLight, kTech});
    p.Circle({0, -22}, 6.5f, kTechDark);
    p.Poly({{-5, -24}, {5, -24}, {4, -40}, {-4, -40}}, kSteel);
    p.Box({3, -42}, {22, 7}, 3, kTechDark);
    p.Line({2, -4}, {2, -16}, 1.5f, kCyan);
  };
  std::string leg = b.Sprite("leg", {-14, -48}, {18, 8}, legArt);
  std::string legFar = b.Sprite("leg_far", {-14, -48}, {18, 8}, legArt, kFarTint);
  std::string body = b.Sprite("body", {-34, 36}, {34, 104}, [](Pen& p) {
    p.Line({-24, 84}, {-30, 98}, 4, kClothDark);  // exhausts
    p.Line({-18, 86}, {-22, 100}, 4, kClothDark);
    p.Poly({{-24, 44}, {22, 44}, {26, 70}, {18, 92}, {-18, 92}, {-26, 70}},
           Grad{{0, 92}, {0, 44}, kCloth, kClothShade});
    p.Path({{-20, 66}, {22, 66}}, 1.6f, kClothDark);
    p.Line({0, 46}, {0, 64}, 1.6f, kClothDark);
    p.Box({-12, 56}, {10, 6}, 2, kClothDeep);
    p.Circle({10, 56}, 3, kCloth, kThinInk);
  });
  std::string cockpit = b.Sprite("cockpit", {-18, -6}, {24, 30}, [](Pen& p) {
    // The cockpit's lower edge is at 8 - 9 = -1 and the part sits at 92, the top of the hull, so
    // the two overlap by one unit and no gap opens between them.
    p.Box({3, 8}, {30, 18}, 8, Grad{{0, 18}, {0, 0}, kTechLight, kTech});
    p.Box({9, 10}, {16, 11}, 5, Grad{{4, 14}, {16, 8}, kCyan, kCyanDeep}, kThinInk);
    p.Line({6, 13}, {13, 13}, 1.4f, kWhite);
    p.Line({-6, 16}, {-10, 26}, 1.6f, kTechDark);
    p.Circle({-10, 27}, 2, Hex(0xff5050), kThinInk);
  });
  std::string arm = b.Sprite("arm", {-12, -32}, {12, 12}, [](Pen& p) {
    p.Ellipse({0, 0}, {10, 8}, kTechDark);
    p.Poly({{-5, 0}, {5, 0}, {4, -20}, {-4, -20}}, Grad{{-5, 0}, {5, 0}, kTechLight, kTech});
    p.Circle({0, -22}, 5, kSteelDark);
  });
  std::string fist = b.Sprite("fist", {-14, -8}, {14, 40}, [](Pen& p) {
    // The wrist is at the origin and the three fingers point up, the same rest direction as the
    // spear and the staff, so the part's angle is what aims the fist.
    p.Box({0, 8}, {18, 18}, 4, Grad{{-9, 0}, {9, 0}, kSteelLight, kSteelDark});
    for (float x : {-6.0f, 0.0f, 6.0f})
      p.Poly({{x - 2.5f, 16}, {x + 2.5f, 16}, {x + 1.5f, 34}, {x - 1, 36}}, kSteel, kThinInk);
    p.Line({0, 2}, {0, 14}, 1.6f, kCyan);
  });
  b.Part("View", "", "", {0, 0}, 0, 0, PartTint::None, Motion::Body);
  b.Part("LegBack", legFar, "View", {-8, 48}, 0, 1, PartTint::None, Motion::LegBack);
  b.Part("LegFront", leg, "View", {6, 48}, 0, 2, PartTint::None, Motion::LegFront);
  b.Part("Body", body, "View", {0, 0}, 0, 3, PartTint::Body, Motion::None);
  b.Part("Head", cockpit, "View", {0, 92}, 0, 4, PartTint::None, Motion::Head);
  b.Part("Shoulder", "", "View", {8, 82}, 40, 0, PartTint::None, Motion::Shoulder);
  // The angles sum to 40 - 95 = -55, which points the fingers forward and up. The arm is one order
  // higher and covers the wrist.
  b.Part("Weapon", fist, "Shoulder", {0, -24}, -95, 5, PartTint::Weapon, Motion::Weapon);
  b.Part("Arm", arm, "Shoulder", {0, 0}, 0, 6, PartTint::None, Motion::None);
  UnitLook& look = b.look();
  look.attack = AttackStyle::Punch;
  // Height and width follow the scale, giving 1.26 * 1.3 = 1.638 and 0.715. The collider below
  // does not, so it needs its own change if the scale is altered.
  look.height = 1.26f * b.k();
  look.width = 0.55f * b.k();
  look.colliderRadius = 0.34f;
  look.colliderOffset = {0, 0.6f};
  look.attackAnimation = 0.7f;
  return look;
}

}  // namespace

// An exact, case-sensitive match. This list and the branches of DrawCreature have to be kept in
// step: a key added only here would be drawn as the mech.
bool IsCreature(const std::string& key) {
  return key == "cave_bear" || key == "war_chariot" || key == "dragon" || key == "field_cannon" ||
         key == "mind_lord" || key == "mech_walker";
}

// Adds the unit's sprites to the book as a side effect and returns the look that names them, so
// the look is of use only together with that book.
UnitLook DrawCreature(const UnitKind& kind, SpriteBook& book) {
  if (kind.key == "cave_bear") return Bear(kind, book);
  if (kind.key == "war_chariot") return Chariot(kind, book);
  if (kind.key == "dragon") return Dragon(kind, book);
  if (kind.key == "field_cannon") return Cannon(kind, book);
  if (kind.key == "mind_lord") return MindLord(kind, book);
  // The mech has no test of its own, so any key not matched above ends here. Ask IsCreature first;
  // an unknown key gives no error, just a mech registered under that key's prefix.
  return Mech(kind, book);
}

}  // namespace gh::content

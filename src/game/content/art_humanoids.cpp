// The soldiers of every age: legs, a tinted body, a head with its hat or helmet, an arm on a
// shoulder joint and the weapon in its hand, all facing right with the feet at the origin.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "game/content/palette.h"
#include "game/content/unit_look.h"

namespace gh::content {

namespace {

using namespace pal;

// Picks the whole head and not just what is worn on it: DrawHat paints skull, neck and face inside
// each case, so a value without a case there would leave the unit headless. HatHeight also reads
// it, and falls back to 0.06 for hats it does not name.
enum class Hat {
  WildHair,
  Headband,
  BaldBeard,
  BronzeCap,
  Corinthian,
  PhrygianCap,
  NasalHelm,
  KettleHat,
  GreatHelm,
  Shako,
  Tricorne,
  Bearskin,
  Visor,
};
// Picks the clothes in DrawBody. Surcoat and Plate share one drawing there and differ only in the
// emblem on the chest.
enum class Torso { Fur, Tunic, Cuirass, Surcoat, Gambeson, Plate, Coat, Armor };
enum class Legs { Bare, Sandal, Greave, Mail, Plate, Breeches, Armored };
enum class Arm { Bare, Bracer, Mail, Plate, Sleeve, Armored };
// Decides more than the picture: through LookOf the weapon also sets the attack style, whether the
// unit shoots, and the resting angles of shoulder and grip.
enum class Weapon {
  Club,
  StoneHammer,
  Sling,
  Spear,
  Bow,
  ShortSword,
  Sword,
  Crossbow,
  GreatSword,
  Sabre,
  Musket,
  BayonetMusket,
  LaserSword,
  Blaster,
};
// The shield has no part of its own; DrawBody paints it into the body sprite, so it shares the
// body's tint and place in the drawing order.
enum class Shield { None, Hoplon, Kite };

// SoldierLookFor fills this struct by position, from scale up to shield, so moving or inserting a
// field shifts the values in its tables. Fields left off the end of a list take the defaults given
// here.
struct SoldierLook {
  // Scale enlarges the whole figure with its sprite boxes and joints. Girth widens only the torso
  // and shield drawings, and also enters the unit's width and collider radius; legs, head and arm
  // ignore it.
  float scale = 1, girth = 1;
  Color skin = Hex(0xe8b48a);
  Color hair = Hex(0x3a2414);
  Hat hat = Hat::WildHair;
  Torso torso = Torso::Tunic;
  Legs legs = Legs::Bare;
  Arm arm = Arm::Bare;
  Weapon weapon = Weapon::Club;
  Shield shield = Shield::None;
  // Read only for WildHair; BaldBeard draws its beard whatever this says.
  bool beard = false;
  Color accent = Hex(0xe8dcc0);  // crests, plumes, bands
};

// ---- legs: pivot at the hip, sole 40 below ---------------------------------------------------

void DrawLeg(Pen& p, const SoldierLook& s) {
  // The outline stops at y = -35 and leaves the rest to the foot. It starts 2 above the hip, so
  // the leg's top overlaps the pivot it swings on.
  const std::vector<Vec2> leg{{-6, 2}, {6, 2}, {5, -20}, {4.5f, -35}, {-4, -35}, {-5, -20}};
  // Centred at y = -37 and 7 tall, the foot spans -33.5 to -40.5 and so overlaps the end of the
  // leg. It reaches from x = -4 to 11, which makes the toe point right.
  auto foot = [&](Color c) { p.Box({3.5f, -37}, {15, 7}, 3, c); };
  switch (s.legs) {
    case Legs::Bare:
      p.Poly(leg, s.skin);
      foot(Shade(s.skin, 0.9f));
      // The fur goes on after the leg, since it has to cover the top of the thigh down to y =
      // -8.5.
      p.Box({0, -3}, {14, 11}, 3, kFur);
      p.Line({-4, -31}, {4, -30}, 2.5f, kFurDark);
      break;
    case Legs::Sandal:
      p.Poly(leg, s.skin);
      foot(s.skin);
      p.Line({-4, -39.5f}, {10, -39.5f}, 2.5f, kLeatherDark);
      for (float y : {-28.0f, -32.0f}) p.Line({-4, y}, {4.5f, y + 1.5f}, 1.8f, kLeatherDark);
      break;
    case Legs::Greave:
      p.Poly(leg, s.skin);
      foot(kLeather);
      p.Poly({{-5.5f, -16}, {5.5f, -16}, {4.8f, -34}, {-4.3f, -34}},
             Grad{{-5, 0}, {5, 0}, kBronzeLight, kBronze});
      break;
    case Legs::Mail:
      p.Poly(leg, Hex(0x8d949c));
      // Gives six rows of mail, at -4, -9 and so on to -29; the next value, -34, fails the test,
      // which keeps the rows clear of the foot.
      for (float y = -4; y > -34; y -= 5) p.Line({-4, y}, {4, y - 1}, 1.2f, Hex(0x6b727a));
      foot(kLeatherDark);
      break;
    case Legs::Plate:
      p.Poly(leg, Grad{{-6, 0}, {6, 0}, kSteelLight, kSteel});
      p.Circle({0.5f, -18}, 5, kSteelLight);
      foot(kSteel);
      break;
    case Legs::Breeches:
      p.Poly(leg, Hex(0xece6d6));
      // The boot is laid over the breeches from y = -19 down, so it must follow the leg and come
      // before the buttons.
      p.Poly({{-5, -19}, {5.2f, -19}, {4.6f, -35}, {-4.1f, -35}}, kBlack);
      for (float y : {-23.0f, -28.0f, -33.0f}) p.Circle({3.6f, y}, 1, kWhite, std::nullopt);
      foot(kBlack);
      break;
    case Legs::Armored:
      p.Poly(leg, Grad{{-6, 0}, {6, 0}, kTechLight, kTech});
      p.Box({0.5f, -18}, {11, 6}, 2, kTechDark);
      p.Line({3, -22}, {2.5f, -33}, 1.6f, kCyan);
      // A boot of its own, larger than the one foot() draws, so foot() is not called here.
      p.Box({3.5f, -36.5f}, {16, 8}, 3, kTechDark);
      break;
  }
}

// ---- body: the tinted clothes and armour, pivot at the feet -----------------------------------

std::vector<Vec2> TorsoOutline(float g, float hem) {
  // Girth stretches only x; the heights stay fixed, and the caller's hem sets the bottom edge.
  // With g = 1 the hem runs from -12 to 13, the chest from -15 to 16 and the shoulders from -11 to
  // 9. The points go round counterclockwise from the lower left, and hem should stay below 58 or
  // the sides fold over.
  const float w1 = 12 * g, w2 = 14 * g;
  return {{-w1, hem},   {w1 + 1, hem}, {w2 + 2, 58},  {w2, 70},
          {w2 - 5, 75}, {-w2 + 3, 75}, {-w2 - 1, 70}, {-w2 - 1, 58}};
}

// Draws nothing for Shield::None. Girth moves both shields forward, but it enlarges only the
// hoplon, in height as well as width; the kite keeps its size of 24 by 38.
void DrawShield(Pen& p, const SoldierLook& s) {
  const float g = s.girth;
  if (s.shield == Shield::Hoplon) {
    Vec2 c(9 * g, 55);
    // Two discs make the rim: the outer one of 21 g shows only where the inner one of 16 g does
    // not cover it.
    p.Circle(c, 21 * g, Grad{{c.x - 10, c.y + 12}, {c.x + 8, c.y - 14}, kCloth, kClothShade});
    p.Circle(c, 16 * g, kCloth, Stroke{kClothDark, 2});
    // A lambda, the old sign of the shield wall.
    p.Path({{c.x - 8 * g, c.y - 9 * g}, {c.x, c.y + 9 * g}, {c.x + 8 * g, c.y - 9 * g}}, 4 * g,
           kClothDark);
  } else if (s.shield == Shield::Kite) {
    Vec2 c(11 * g, 52);
    p.Poly({{c.x - 12, c.y + 16},
            {c.x + 12, c.y + 16},
            {c.x + 11, c.y},
            {c.x, c.y - 22},
            {c.x - 11, c.y}},
           Grad{{c.x - 10, 0}, {c.x + 10, 0}, kCloth, kClothShade});
    p.Line({c.x, c.y + 13}, {c.x, c.y - 16}, 4, kClothDark);
    p.Line({c.x - 9, c.y + 6}, {c.x + 9, c.y + 6}, 4, kClothDark);
  }
}

// Most cases paint from back to front: skirt or tails, then the torso over their upper edge, then
// the belt across the seam. The cloth uses the kCloth shades and not a fixed team colour, because
// DrawHumanoid gives this sprite PartTint::Body.
void DrawBody(Pen& p, const SoldierLook& s) {
  const float g = s.girth;
  // Runs from the upper left to the lower right, and its ends move with girth so that a wide body
  // is shaded across its full width.
  const Grad cloth{{-14 * g, 70}, {14 * g, 40}, kCloth, kClothShade};
  switch (s.torso) {
    case Torso::Fur: {
      auto body = TorsoOutline(g, 36);
      p.Poly(body, cloth);
      std::vector<Vec2> hem;
      // Nine points make a ragged edge from x = -13 g to 14 g. Even k lie at y = 34 and odd k at
      // 28, so four tips hang down.
      for (int k = 0; k <= 8; ++k)
        hem.push_back({-13 * g + 27 * g * float(k) / 8, k % 2 ? 28.0f : 34.0f});
      // These two points close the shape from right to left at y = 42. That is above the torso's
      // hem of 36, so the fur overlaps the body without a gap.
      hem.push_back({14 * g, 42});
      hem.push_back({-13 * g, 42});
      p.Poly(hem, kClothShade);
      for (Vec2 spot : {Vec2(-5 * g, 62), Vec2(6 * g, 52), Vec2(-2 * g, 46), Vec2(8 * g, 66)})
        p.Ellipse(spot, {3.5f * g, 2.5f}, kClothDark, std::nullopt, 20);
      p.Line({-12 * g, 70}, {10 * g, 44}, 3.5f, kClothDark);
      break;
    }
    case Torso::Tunic: {
      p.Poly({{-15 * g, 28}, {16 * g, 28}, {12 * g, 46}, {-11 * g, 46}}, kClothShade);
      // The upper end is pulled in to 0.8 of x, so the folds fan out towards the hem: the one at
      // 10 g below starts at 8 g above.
      for (float x : {-8.0f, -2.0f, 4.0f, 10.0f})
        p.Line({x * g, 30}, {x * g * 0.8f, 44}, 1.4f, kClothDark);
      p.Poly(TorsoOutline(g, 44), cloth);
      p.Box({1, 46}, {26 * g, 5}, 2, kClothDeep);
      p.Line({-6 * g, 74}, {2 * g, 64}, 2, kClothDark);
      break;
    }
    case Torso::Cuirass: {
      // Six hanging strips, 5.4 g apart and 4.6 g wide, which leaves a gap of 0.8 g. They reach up
      // to y = 44, and the cuirass painted next begins at 42 and hides their tops.
      for (int k = 0; k < 6; ++k) {
        float x = -13 * g + float(k) * 5.4f * g;
        p.Box({x + 2.5f * g, 36}, {4.6f * g, 16}, 1.5f, k % 2 ? kClothShade : kCloth);
      }
      p.Poly(TorsoOutline(g, 42), Grad{{-14 * g, 72}, {14 * g, 44}, kCloth, kClothShade});
      p.Path({{-4 * g, 66}, {2 * g, 62}, {9 * g, 65}}, 1.6f, kClothDark);
      p.Path({{-2 * g, 55}, {3 * g, 52}, {9 * g, 54}}, 1.6f, kClothDark);
      p.Line({3 * g, 60}, {3 * g, 46}, 1.4f, kClothDark);
      break;
    }
    case Torso::Surcoat:
    case Torso::Plate: {
      const bool plate = s.torso == Torso::Plate;
      p.Poly({{-15 * g, 26}, {16 * g, 26}, {13 * g, 46}, {-12 * g, 46}}, kClothShade);
      p.Line({1, 27}, {1, 44}, 1.6f, kClothDark);
      p.Poly(TorsoOutline(g, 44), cloth);
      if (plate) {
        // A chevron on the surcoat.
        p.Path({{-9 * g, 52}, {1, 64}, {11 * g, 52}}, 5 * g, kClothDark);
      } else {
        p.Line({1, 72}, {1, 48}, 4.5f * g, kClothDark);
        p.Line({-9 * g, 62}, {11 * g, 62}, 4.5f * g, kClothDark);
      }
      p.Box({1, 45}, {27 * g, 5}, 2, kClothDeep);
      break;
    }
    case Torso::Gambeson: {
      p.Poly({{-14 * g, 30}, {15 * g, 30}, {13 * g, 46}, {-12 * g, 46}}, kClothShade);
      p.Poly(TorsoOutline(g, 44), cloth);
      // Five quilting seams, at -9, -4, 1, 6 and 11. These steps are exact in float, so the <=
      // test does include the last one.
      for (float x = -9; x <= 11; x += 5) p.Line({x * g, 47}, {x * g + 1, 73}, 1.3f, kClothDark);
      p.Box({1, 45}, {27 * g, 5}, 2, kClothDeep);
      break;
    }
    case Torso::Coat: {
      // Long coat tails behind, the coat, its lapels and the cross belts.
      p.Poly({{-16 * g, 24}, {-2 * g, 24}, {2 * g, 48}, {-13 * g, 50}}, kClothShade);
      p.Poly({{4 * g, 26}, {16 * g, 26}, {14 * g, 48}, {2 * g, 48}}, kClothShade);
      // The coat uses the two darker shades, so the lapel in plain kCloth stands out against it.
      p.Poly(TorsoOutline(g, 42), Grad{{-14 * g, 72}, {14 * g, 44}, kClothShade, kClothDark});
      p.Poly({{6 * g, 74}, {13 * g, 70}, {12 * g, 50}, {7 * g, 47}}, kCloth);
      p.Line({-11 * g, 72}, {12 * g, 44}, 4, kWhite);
      p.Line({12 * g, 72}, {-9 * g, 44}, 4, kWhite);
      for (float y : {66.0f, 59.0f, 52.0f}) p.Circle({9 * g, y}, 1.4f, kWhite, std::nullopt);
      break;
    }
    case Torso::Armor: {
      p.Poly({{-13 * g, 32}, {14 * g, 32}, {13 * g, 46}, {-12 * g, 46}}, kClothDark);
      p.Poly(TorsoOutline(g, 44), Grad{{-14 * g, 72}, {14 * g, 44}, kCloth, kClothShade});
      p.Path({{-10 * g, 52}, {-2 * g, 56}, {12 * g, 54}}, 1.6f, kClothDark);
      p.Line({-2 * g, 56}, {-2 * g, 72}, 1.6f, kClothDark);
      // The glow's radius of 5 g is a little larger than the circle's 4.5 g, so the lamp is still
      // brighter than kClothShade at its rim.
      p.Circle({6 * g, 64}, 4.5f * g, Glow{{6 * g, 64}, 5 * g, kWhite, kClothShade});
      p.Box({1, 45}, {26 * g, 5}, 2, kClothDeep);
      break;
    }
  }
  // Last, so that the shield covers the torso and belt. The weapon and arm are separate parts with
  // higher order numbers.
  DrawShield(p, s);
}

// ---- head: pivot at the neck; the head is a circle of radius 12 at (3, 13) --------------------

void DrawFace(Pen& p, const SoldierLook& s, bool eyesOnly = false) {
  // The features sit right of the skull's centre at x = 3, which is what makes the head face
  // right.
  p.Circle({9.5f, 15}, 1.9f, kEye, std::nullopt);
  p.Line({6.5f, 18.5f}, {12, 18}, 1.6f, Shade(s.hair, 0.8f));
  if (eyesOnly) return;
  // The nose reaches x = 17, past the skull's edge at 15, and so shows in the outline of the head.
  p.Poly({{13.5f, 14}, {17, 10}, {13, 9}}, Shade(s.skin, 0.92f), kThinInk);
  p.Line({10, 5.5f}, {13, 6}, 1.3f, Shade(s.skin, 0.55f));
}

// The base for the open hats, which are painted over it. The neck spans y = -5.5 to 3.5 and the
// skull's lowest point is y = 1, so the two overlap and leave no gap.
void DrawBareHead(Pen& p, const SoldierLook& s) {
  p.Box({1.5f, -1}, {9, 9}, 2, Shade(s.skin, 0.85f));
  p.Circle({3, 13}, 12, Grad{{6, 20}, {-6, 4}, Shade(s.skin, 1.05f), Shade(s.skin, 0.9f)});
  p.Ellipse({-1, 12}, {3, 4}, Shade(s.skin, 0.85f), kThinInk);
  DrawFace(p, s);
}

// Size lowers only the two chin points, while the line along the cheek stays put. A size of 3 puts
// them at y = -1 and -7.
void DrawBeard(Pen& p, const SoldierLook& s, float size) {
  p.Poly({{-1, 10}, {14, 8}, {13, 2 - size}, {6, -4 - size}, {0, 0}}, s.hair);
}

// Open hats begin with DrawBareHead and cover the top of it. The Corinthian, GreatHelm and Visor
// cases hide the face, so they draw only a neck and the shell. NasalHelm lies between: it builds
// its own head so that the mail can go between skin and face.
void DrawHat(Pen& p, const SoldierLook& s) {
  switch (s.hat) {
    case Hat::WildHair:
      DrawBareHead(p, s);
      p.Poly({{-9, 8},
              {-11, 16},
              {-7, 26},
              {1, 28},
              {6, 30},
              {10, 26},
              {15, 22},
              {11, 20},
              {6, 22},
              {2, 18},
              {-2, 18},
              {-4, 8}},
             s.hair);
      if (s.beard) DrawBeard(p, s, 3);
      break;
    case Hat::Headband:
      DrawBareHead(p, s);
      p.Poly({{-8, 10}, {-10, 19}, {-4, 26}, {5, 27}, {13, 23}, {14, 19}, {4, 20}, {-3, 12}},
             s.hair);
      p.Box({3, 20.5f}, {25, 5}, 2, s.accent, kThinInk, -8);
      p.Poly({{-9, 20}, {-17, 12}, {-13, 11}, {-8, 16}}, s.accent, kThinInk);
      break;
    case Hat::BaldBeard:
      DrawBareHead(p, s);
      p.Ellipse({8, 19}, {8, 3}, Shade(s.skin, 0.8f), kThinInk, -10);
      DrawBeard(p, s, 6);
      // The brow ellipse painted above reaches into the top of the eye, so the eye is drawn a
      // second time to lie over it.
      p.Circle({9.5f, 15}, 1.9f, kEye, std::nullopt);
      break;
    case Hat::BronzeCap:
      DrawBareHead(p, s);
      p.Poly({{-10, 14}, {16, 16}, {14, 22}, {4, 33}, {-7, 24}},
             Grad{{0, 32}, {0, 14}, kBronzeLight, kBronze});
      p.Poly({{-6, 16}, {0, 16}, {1, 6}, {-5, 4}}, kBronze);
      p.Line({-10, 15}, {16, 17}, 2.4f, kBronzeDark);
      break;
    case Hat::Corinthian: {
      p.Box({1.5f, -1}, {9, 9}, 2, Shade(s.skin, 0.85f));
      // The crest first, riding on a ridge from brow to nape.
      const std::vector<Vec2> arc = ArcPoints({2, 22}, 15, 160, 10, 10);
      std::vector<Vec2> crest = arc;
      // The inner edge is the outer arc squeezed and walked backwards, so that both edges join
      // into one closed band; in forward order the outline would cross itself. A point at (2, 37)
      // maps to (2, 34.9), which leaves the crest about 2 thick at its top.
      for (auto it = arc.rbegin(); it != arc.rend(); ++it)
        crest.push_back({it->x * 0.85f + 0.3f, it->y * 0.7f + 9});
      p.Poly(crest, s.accent);
      p.Poly({{-9, 2},
              {-10, 14},
              {-6, 24},
              {4, 28},
              {13, 24},
              {16, 14},
              {15, 4},
              {10, 2},
              {9, 9},
              {4, 8},
              {3, 0}},
             Grad{{0, 28}, {0, 0}, kBronzeLight, kBronze});
      // A dark slit stands in for the face, so skin and hair colours do not show here apart from
      // the neck.
      p.Poly({{6, 17}, {15, 16}, {15, 13}, {6, 13}}, kEye, std::nullopt);
      p.Line({10.5f, 13}, {10.5f, 5}, 2.5f, kBronzeDark);
      break;
    }
    case Hat::PhrygianCap:
      DrawBareHead(p, s);
      p.Poly({{-10, 13}, {15, 17}, {14, 23}, {8, 30}, {14, 34}, {6, 36}, {-4, 30}, {-9, 22}},
             s.accent);
      p.Line({-10, 14}, {15, 18}, 2.5f, Shade(s.accent, 0.7f));
      break;
    case Hat::NasalHelm:
      p.Box({1.5f, -1}, {10, 10}, 2, Hex(0x8d949c));
      p.Circle({3, 13}, 12, Shade(s.skin, 0.95f));
      // The mail goes over the skin but ends at x = 7, which leaves the front of the face open.
      // DrawFace has to come after it, and the helmet's nose guard after that.
      p.Poly({{-10, 4}, {-9, 18}, {4, 18}, {7, 4}, {4, -2}}, Hex(0x8d949c));
      DrawFace(p, s);
      p.Poly({{-10, 15}, {16, 17}, {14, 23}, {3, 34}, {-8, 24}},
             Grad{{0, 34}, {0, 15}, kSteelLight, kSteel});
      p.Line({-10, 16}, {16, 18}, 2.4f, kSteelDark);
      p.Line({13, 17}, {14, 8}, 2.8f, kSteelDark);
      break;
    case Hat::KettleHat:
      DrawBareHead(p, s);
      // The brim comes before the crown, so that the crown's lower edge covers the middle of it
      // and the brim seems to go round the head.
      p.Ellipse({3, 19}, {18, 4}, kSteel, kInk, -3);
      p.Poly({{-8, 19}, {-6, 28}, {3, 32}, {12, 28}, {14, 20}},
             Grad{{0, 32}, {0, 19}, kSteelLight, kSteel});
      break;
    case Hat::GreatHelm:
      p.Box({1.5f, -1}, {11, 9}, 2, kSteelDark);
      p.Poly({{-9, 0}, {-10, 22}, {-6, 28}, {10, 28}, {15, 22}, {16, 0}},
             Grad{{-10, 0}, {16, 0}, kSteel, kSteelLight});
      p.Line({5, 15}, {16, 15}, 2.8f, kEye);
      p.Line({11, 25}, {11, 2}, 2, kSteelDark);
      for (float y : {9.0f, 6.0f}) p.Circle({14, y}, 0.9f, kEye, std::nullopt);
      // The plume starts at the flat top of the helm, y = 28, and sweeps back and up to 44.
      p.Poly({{-2, 28}, {-12, 40}, {-4, 44}, {6, 36}, {4, 28}}, s.accent);
      break;
    case Hat::Shako:
      DrawBareHead(p, s);
      p.Poly({{-7, 18}, {12, 20}, {13, 38}, {-5, 37}}, kBlack);
      p.Poly({{6, 20}, {18, 17}, {13, 21}}, kBlack);
      p.Box({3, 22}, {20, 3}, 1, kGold, std::nullopt, 5);
      p.Circle({8, 30}, 2.8f, kGold, kThinInk);
      p.Ellipse({2, 43}, {3, 7}, s.accent, kThinInk, 10);
      break;
    case Hat::Tricorne:
      DrawBareHead(p, s);
      p.Poly({{-9, 10}, {-13, 6}, {-8, 18}}, kWhite, kThinInk);  // the wig's queue
      p.Poly({{-12, 18}, {3, 22}, {19, 17}, {14, 25}, {3, 32}, {-9, 26}}, kBlack);
      p.Path({{-12, 18}, {3, 22}, {19, 17}}, 1.8f, kWhite);
      break;
    case Hat::Bearskin:
      DrawBareHead(p, s);
      // The tallest of the hats, ending at y = 52. The head's box in DrawHumanoid stops at 56, so
      // a higher hat needs a larger box there.
      p.Poly({{-10, 14}, {15, 18}, {16, 34}, {11, 48}, {2, 52}, {-7, 46}, {-11, 30}},
             Grad{{0, 52}, {0, 14}, Hex(0x3a3a42), kBlack});
      for (Vec2 q : {Vec2(-4, 40), Vec2(6, 44), Vec2(0, 30), Vec2(9, 32)})
        p.Line(q, q + Vec2(2, -5), 1.3f, Hex(0x55555f));
      p.Line({13, 18}, {14, 10}, 1.5f, kGold);
      break;
    case Hat::Visor:
      p.Box({1.5f, -1}, {10, 9}, 2, kTechDark);
      p.Circle({3, 14}, 13, Grad{{-6, 26}, {8, 2}, kTechLight, kTech});
      // The glass is painted over the round helmet and reaches x = 16.5, slightly past its edge at
      // 16; the white line on it is the reflection.
      p.Box({10, 14}, {13, 7}, 3, Grad{{4, 14}, {16, 14}, kCyanDeep, kCyan}, kThinInk);
      p.Line({7, 15.5f}, {14, 15.5f}, 1.4f, kWhite);
      p.Line({-6, 24}, {-10, 35}, 1.6f, kTechDark);
      p.Circle({-10, 35}, 1.8f, kCyan, kThinInk);
      break;
  }
}

// ---- arm: pivot at the shoulder, the hand 24 below ------------------------------------------

void DrawArm(Pen& p, const SoldierLook& s) {
  // The sleeve ends at y = -20 and the hand, centred at -24, overlaps it. DrawHumanoid hangs the
  // weapon 0.24 below the shoulder, the same point at 100 design units to one world unit, so a
  // moved hand needs that offset changed too.
  const std::vector<Vec2> arm{{-5, 3}, {5.5f, 3}, {4.5f, -20}, {-4, -20}};
  switch (s.arm) {
    case Arm::Bare:
      p.Poly(arm, s.skin);
      p.Circle({0, -24}, 5.5f, s.skin);
      break;
    case Arm::Bracer:
      p.Poly(arm, s.skin);
      p.Box({0.3f, -15}, {10, 8}, 2, kBronze);
      p.Circle({0, -24}, 5.5f, s.skin);
      break;
    case Arm::Mail:
      p.Poly(arm, Hex(0x8d949c));
      // Four rows, at -1, -6, -11 and -16; -21 would fall on the hand and fails the test.
      for (float y = -1; y > -18; y -= 5) p.Line({-3.5f, y}, {4, y}, 1.2f, Hex(0x6b727a));
      p.Circle({0, -24}, 5.5f, kLeather);
      break;
    case Arm::Plate:
      p.Poly(arm, Grad{{-5, 0}, {5, 0}, kSteelLight, kSteel});
      p.Circle({0, -24}, 5.8f, kSteel);
      // The shoulder plate is centred near the pivot and painted after the arm, so it hides the
      // joint at whatever angle the arm hangs.
      p.Ellipse({0, 1}, {9, 7}, Grad{{0, 8}, {0, -6}, kSteelLight, kSteel});
      break;
    case Arm::Sleeve:
      p.Poly(arm, Hex(0xbdb6a6));
      p.Box({0.3f, -18}, {11, 5}, 1.5f, kWhite);
      p.Circle({0, -24}, 5.3f, s.skin);
      break;
    case Arm::Armored:
      p.Poly(arm, Grad{{-5, 0}, {5, 0}, kTechLight, kTech});
      p.Ellipse({0, 1}, {8, 6}, kTechDark);
      p.Circle({0, -24}, 5.8f, kTechDark);
      break;
  }
}

// ---- weapons: pivot at the grip, pointing up ------------------------------------------------

struct WeaponLook {
  Vec2 min, max;  // the sprite's box
  // Angles at rest, counterclockwise in degrees. The weapon hangs from the shoulder part, so the
  // two add up: 55 and -145 give -90, which lays the upright spear level and pointing right.
  float shoulderDeg = 20, weaponDeg = -45;
  AttackStyle attack = AttackStyle::Chop;
  bool ranged = false;
  // Used only for ranged weapons other than the sling; DrawHumanoid turns it from design units
  // into world units.
  Vec2 muzzle;  // in the weapon's frame
  // Draws at scale 1. DrawHumanoid wraps it with a scaled pen, so no weapon deals with the
  // soldier's size itself.
  std::function<void(Pen&)> draw;
};

// The edges narrow to 0.8 of the half width at 6 below the tip, then meet in the point. For the
// sword, with to = 50 and half = 3, that is 2.4 at y = 44. The blade must be longer than 6 or the
// outline folds.
void Blade(Pen& p, float from, float to, float half, Color c) {
  p.Poly({{-half, from}, {half, from}, {half * 0.8f, to - 6}, {0, to}, {-half * 0.8f, to - 6}},
         Grad{{-half, 0}, {half, 0}, kSteelLight, c});
}

// Each case fills WeaponLook by position, so the order of its fields matters. The box comes first
// and has to enclose all that the drawing paints, so a longer blade or barrel needs a larger box
// as well.
WeaponLook LookOf(Weapon w) {
  switch (w) {
    case Weapon::Club:
      return {{-12, -12}, {14, 48}, 20, -45, AttackStyle::Chop, false, {}, [](Pen& p) {
                p.InkedLine({0, -8}, {0, 24}, 6, kWood);
                p.Ellipse({1, 32}, {8, 13}, Grad{{-6, 40}, {8, 24}, kWoodLight, kWood});
                p.Circle({-2, 34}, 1.8f, kWoodDark, std::nullopt);
                p.Circle({4, 28}, 1.5f, kWoodDark, std::nullopt);
              }};
    case Weapon::StoneHammer:
      return {{-20, -14}, {20, 62}, 25, -8, AttackStyle::Chop, false, {}, [](Pen& p) {
                p.InkedLine({0, -10}, {0, 46}, 6, kWood);
                p.Box({0, 49}, {32, 19}, 5, Grad{{-12, 58}, {12, 40}, kStoneLight, kStone});
                p.Path({{-5, 58}, {-2, 50}, {-6, 42}}, 1.3f, kStoneDark);
                // The ropes come last because they wrap the stone head, from its lower edge to its
                // upper one.
                for (float x : {-3.0f, 3.0f}) p.Line({x, 40}, {x, 58}, 1.8f, kRope);
              }};
    case Weapon::Sling:
      // Unlike the others it hangs down from the grip, so its box lies mostly below the pivot and
      // its own angle is 0.
      return {{-10, -30}, {10, 6}, 12, 0, AttackStyle::Sling, true, {0, -20}, [](Pen& p) {
                p.Line({-1, 0}, {-4, -19}, 1.5f, kRope);
                p.Line({1, 0}, {4, -19}, 1.5f, kRope);
                p.Ellipse({0, -21}, {6, 4.5f}, kLeather);
                p.Circle({0, -19}, 3.5f, kStone, kThinInk);
              }};
    case Weapon::Spear:
      return {{-8, -40}, {8, 80}, 55, -145, AttackStyle::Thrust, false, {}, [](Pen& p) {
                p.InkedLine({0, -34}, {0, 56}, 4, kWood);
                p.Poly({{0, 76}, {5, 63}, {2, 55}, {-2, 55}, {-5, 63}},
                       Grad{{-5, 0}, {5, 0}, kBronzeLight, kBronze});
                p.Line({0, 56}, {0, 72}, 1, kBronzeDark);
              }};
    case Weapon::Bow:
      return {{-26, -40}, {22, 40}, 85, -85, AttackStyle::Bow, true, {14, 0}, [](Pen& p) {
                // The arc's centre is one radius left of the grip, so the middle of the bow passes
                // through the pivot at (0, 0). The tips come out near (-17.9, 32.2) and (-17.9,
                // -32.2). The arrow already points right, which is why the angles 85 and -85
                // cancel out.
                auto limb = ArcPoints({-38, 0}, 38, -58, 58, 16);
                // The string joins the two ends of the arc and goes on first, so the limbs cover
                // its ends.
                p.Line(limb.front(), limb.back(), 1.2f, kWhite);
                p.InkedPath(limb, 4, kWood);
                p.InkedLine({-20, 0}, {10, 0}, 2, kWoodLight);
                p.Poly({{16, 0}, {9, 3.5f}, {9, -3.5f}}, kSteel, kThinInk);
                p.Poly({{-20, 0}, {-25, 4}, {-23, 0}, {-25, -4}}, kWhite, kThinInk);
                p.Circle({0, 0}, 3, kLeather, kThinInk);
              }};
    case Weapon::ShortSword:
      return {{-10, -10}, {10, 48}, 25, -50, AttackStyle::Slash, false, {}, [](Pen& p) {
                p.InkedLine({0, -6}, {0, 5}, 4, kLeather);
                p.Poly({{-3, 7}, {3, 7}, {5, 25}, {0, 45}, {-5, 25}},
                       Grad{{-5, 0}, {5, 0}, kBronzeLight, kBronze});
                p.Box({0, 6}, {15, 4}, 1.5f, kBronzeDark);
              }};
    case Weapon::Sword:
      return {{-14, -14}, {14, 54}, 20, -45, AttackStyle::Slash, false, {}, [](Pen& p) {
                p.InkedLine({0, -7}, {0, 5}, 4, kLeatherDark);
                p.Circle({0, -8}, 3.5f, kSteelDark);
                Blade(p, 8, 50, 3, kSteel);
                p.Box({0, 6}, {20, 4}, 1.5f, kSteelDark);
              }};
    case Weapon::Crossbow:
      return {{-22, -16}, {22, 36}, 80, -170, AttackStyle::Gun, true, {0, 32}, [](Pen& p) {
                p.Box({0, 9}, {7, 42}, 2, Grad{{-3, 0}, {3, 0}, kWoodLight, kWood});
                // The string runs from the tips of the limbs back to y = 13, where the bolt
                // begins, so the weapon is shown drawn and loaded.
                p.Line({-18, 21}, {0, 13}, 1.2f, kWhite);
                p.Line({18, 21}, {0, 13}, 1.2f, kWhite);
                p.InkedPath({{-18, 20}, {-8, 26}, {0, 27}, {8, 26}, {18, 20}}, 3.5f, kSteelDark);
                p.InkedLine({0, 13}, {0, 31}, 2, kWoodLight);
                p.Poly({{0, 35}, {-3, 30}, {3, 30}}, kSteel, kThinInk);
              }};
    case Weapon::GreatSword:
      return {{-18, -20}, {18, 78}, 15, -30, AttackStyle::Chop, false, {}, [](Pen& p) {
                p.InkedLine({0, -14}, {0, 5}, 4.5f, kLeatherDark);
                p.Circle({0, -15}, 4, kSteelDark);
                Blade(p, 8, 74, 4, kSteel);
                p.Line({0, 10}, {0, 62}, 1.2f, kSteelDark);
                p.Box({0, 6}, {28, 5}, 2, kSteelDark);
              }};
    case Weapon::Sabre:
      return {{-10, -12}, {20, 54}, 25, -55, AttackStyle::Slash, false, {}, [](Pen& p) {
                std::vector<Vec2> left, right;
                // Traces a curved blade by its centre line and half width. At t = 0 it is at (0,
                // 6) and 3.2 wide to each side, at t = 0.5 at (2.25, 27) and 1.8, at t = 1 at (9,
                // 48) and 0.4. The squared t bends it more towards the tip.
                for (int k = 0; k <= 10; ++k) {
                  float t = float(k) / 10;
                  Vec2 c(9 * t * t, 6 + 42 * t);
                  float h = 2.8f * (1 - t) + 0.4f;
                  left.push_back({c.x - h, c.y});
                  right.push_back({c.x + h, c.y});
                }
                // The right edge is added from tip to hilt, so the 22 points go once round the
                // blade instead of jumping back to its base.
                left.insert(left.end(), right.rbegin(), right.rend());
                p.Poly(left, Grad{{-3, 0}, {5, 0}, kSteelLight, kSteel});
                p.InkedLine({0, -6}, {0, 4}, 4, kBlack);
                p.Path({{0, -7}, {5, -3}, {5, 3}, {3, 6}}, 2.2f, kGold);
                p.Box({0, 5}, {12, 3}, 1, kGold);
              }};
    case Weapon::Musket:
    case Weapon::BayonetMusket: {
      const bool bayonet = w == Weapon::BayonetMusket;
      // Both muskets share this drawing. The bayonet's tip is at y = 88, hence the taller box. The
      // flag is captured by value, since the drawing outlives this call.
      WeaponLook look{{-14, -36},
                      {10, bayonet ? 92.0f : 70.0f},
                      80,
                      -168,
                      AttackStyle::Gun,
                      true,
                      {0, 66},
                      [bayonet](Pen& p) {
                        p.Poly({{-3, 8}, {-5, -14}, {-10, -30}, {2, -32}, {4, -12}, {3, 8}},
                               Grad{{-8, 0}, {4, 0}, kWoodLight, kWood});
                        p.InkedLine({1, 6}, {1, 50}, 5, kWood);
                        p.Line({-1, 4}, {-1, 66}, 3.2f, kIron);
                        p.Box({2.5f, 0}, {5, 8}, 1, kSteelDark, kThinInk);
                        if (bayonet) {
                          p.Poly({{-1, 88}, {-3, 66}, {1, 66}}, kSteel, kThinInk);
                        }
                      }};
      // With the bayonet fixed the same gun becomes a melee weapon: it thrusts, does not shoot,
      // and its angles add up to -90 instead of -88. The muzzle stays set but is not read when
      // ranged is false.
      if (bayonet) {
        look.shoulderDeg = 60;
        look.weaponDeg = -150;
        look.attack = AttackStyle::Thrust;
        look.ranged = false;
      }
      return look;
    }
    case Weapon::LaserSword:
      return {{-10, -12}, {10, 60}, 20, -40, AttackStyle::Slash, false, {}, [](Pen& p) {
                // Three strokes on one line, each narrower and brighter than the last, give a pale
                // halo, a coloured blade and a white core. The order matters, as the wide ones
                // would cover the core.
                p.Line({0, 10}, {0, 54}, 10, kCyan.WithAlpha(0.3f));
                p.Line({0, 10}, {0, 54}, 6, Mix(kCyan, kWhite, 0.2f));
                p.Line({0, 10}, {0, 53}, 2.5f, kWhite);
                p.Box({0, 1}, {6, 17}, 2, Grad{{-3, 0}, {3, 0}, kTechLight, kTechDark});
                for (float y : {-3.0f, 1.0f, 5.0f}) p.Line({-2, y}, {2, y}, 1, kSteelLight);
              }};
    case Weapon::Blaster:
      return {{-12, -22}, {12, 50}, 80, -168, AttackStyle::Gun, true, {0, 44}, [](Pen& p) {
                p.Box({0, -12}, {8, 16}, 2, kTechDark);
                p.Box({1, 12}, {11, 38}, 4, Grad{{-5, 0}, {6, 0}, kTechLight, kTech});
                p.Box({1, 36}, {6, 14}, 2, kSteel);
                p.Circle({1, 43}, 2.4f, kCyan, kThinInk);
                for (float y : {6.0f, 14.0f, 22.0f})
                  p.Circle({-1.5f, y}, 1.8f, kCyan, std::nullopt);
              }};
  }
  // Reached only by a value without a case above. Its draw is empty, and calling an empty
  // std::function throws std::bad_function_call, so each new weapon needs its own case.
  return {};
}

// ---- who wears what ----------------------------------------------------------------------

SoldierLook SoldierLookFor(const std::string& key, int age, int slot, bool ranged) {
  // The key alone decides for the kinds named below; age, slot and ranged matter only in the last
  // branch.
  SoldierLook s;
  if (key == "clubman") {
    s = {1,          1,          Hex(0xc98e5e), Hex(0x2e1c10), Hat::WildHair,
         Torso::Fur, Legs::Bare, Arm::Bare,     Weapon::Club};
    // Has to follow the braces, because that assignment replaces the whole struct and would reset
    // the beard to false. The accents set below follow the same order.
    s.beard = true;
  } else if (key == "slinger") {
    s = {1,          0.95f,      Hex(0xb07a4e), Hex(0x4a2a14), Hat::Headband,
         Torso::Fur, Legs::Bare, Arm::Bare,     Weapon::Sling};
    s.accent = Hex(0xb0482a);
  } else if (key == "brute") {
    s = {1.22f,      1.35f,      Hex(0xc08458), Hex(0x3b2414),      Hat::BaldBeard,
         Torso::Fur, Legs::Bare, Arm::Bare,     Weapon::StoneHammer};
  } else if (key == "spearman") {
    s = {1,
         1,
         Hex(0xd9a273),
         Hex(0x2b1a10),
         Hat::BronzeCap,
         Torso::Tunic,
         Legs::Sandal,
         Arm::Bracer,
         Weapon::Spear};
  } else if (key == "archer") {
    s = {1,
         0.95f,
         Hex(0xa8734a),
         Hex(0x1e140c),
         Hat::PhrygianCap,
         Torso::Tunic,
         Legs::Sandal,
         Arm::Bracer,
         Weapon::Bow};
    s.accent = Hex(0xc9703a);
  } else if (key == "hoplite") {
    s = {1.15f,          1.15f,        Hex(0xd09a6c), Hex(0x2b1a10),      Hat::Corinthian,
         Torso::Cuirass, Legs::Greave, Arm::Bracer,   Weapon::ShortSword, Shield::Hoplon};
    s.accent = Hex(0xf0e6c8);
  } else if (key == "swordsman") {
    s = {1,          1,         Hex(0xf0c8a0), Hex(0x6a4020), Hat::NasalHelm, Torso::Surcoat,
         Legs::Mail, Arm::Mail, Weapon::Sword, Shield::Kite};
  } else if (key == "crossbowman") {
    s = {1,          1,         Hex(0xe8bc94),   Hex(0x5a3418), Hat::KettleHat, Torso::Gambeson,
         Legs::Mail, Arm::Mail, Weapon::Crossbow};
  } else if (key == "knight") {
    s = {1.18f,        1.2f,        Hex(0xf0c8a0), Hex(0x6a4020),     Hat::GreatHelm,
         Torso::Plate, Legs::Plate, Arm::Plate,    Weapon::GreatSword};
    s.accent = Hex(0xf2ead2);
  } else if (key == "sabreur") {
    s = {1,
         1,
         Hex(0xf2cfa8),
         Hex(0x4a2c14),
         Hat::Shako,
         Torso::Coat,
         Legs::Breeches,
         Arm::Sleeve,
         Weapon::Sabre};
    s.accent = Hex(0xffffff);
  } else if (key == "musketeer") {
    s = {1,
         1,
         Hex(0xeec29a),
         Hex(0xe8e4da),
         Hat::Tricorne,
         Torso::Coat,
         Legs::Breeches,
         Arm::Sleeve,
         Weapon::Musket};
  } else if (key == "grenadier") {
    s = {1.2f,        1.2f,           Hex(0xe8b890), Hex(0x3a2414),        Hat::Bearskin,
         Torso::Coat, Legs::Breeches, Arm::Sleeve,   Weapon::BayonetMusket};
  } else if (key == "blade_trooper") {
    s = {1,
         1,
         Hex(0xe0b490),
         Hex(0x222222),
         Hat::Visor,
         Torso::Armor,
         Legs::Armored,
         Arm::Armored,
         Weapon::LaserSword};
  } else if (key == "blaster") {
    s = {1,
         0.95f,
         Hex(0xc89a74),
         Hex(0x222222),
         Hat::Visor,
         Torso::Armor,
         Legs::Armored,
         Arm::Armored,
         Weapon::Blaster};
  } else {
    // An unknown kind dresses like the soldier of its age and role.
    static const char* kBasic[] = {"clubman", "spearman", "swordsman", "sabreur", "blade_trooper"};
    static const char* kRanged[] = {"slinger", "archer", "crossbowman", "musketeer", "blaster"};
    // The last age has no heavy soldier of its own, so its entry repeats the basic one.
    static const char* kHeavy[] = {"brute", "hoplite", "knight", "grenadier", "blade_trooper"};
    // Brings any age into 0 to 4, negative ones too, because % keeps the sign in C++: 7 gives 2,
    // and -1 gives -1, then 4.
    int a = ((age % 5) + 5) % 5;
    // Ranged wins over slot, so a shooter in slot 2 or above still gets the ranged look and not
    // the heavy one.
    const char* like = ranged ? kRanged[a] : slot >= 2 ? kHeavy[a] : kBasic[a];
    // Calls itself just once, because each name in the three tables has a branch above. A name
    // added to a table without its branch would recurse without end.
    s = SoldierLookFor(like, a, slot, ranged);
    if (slot >= 3) {  // a boss without a drawing of its own: a giant of the age
      // Multiplies what the borrowed look already has: a brute of 1.22 becomes about 1.65 tall in
      // scale, and its girth goes from 1.35 to about 1.55.
      s.scale *= 1.35f;
      s.girth *= 1.15f;
    }
  }
  return s;
}

// Extra height in world units at scale 1, added to the 0.96 in DrawHumanoid: 1.16 in all with a
// bearskin, 1.02 with a hat that falls to the default.
float HatHeight(Hat hat) {
  switch (hat) {
    case Hat::Bearskin:
      return 0.2f;
    case Hat::Shako:
    case Hat::GreatHelm:
      return 0.14f;
    case Hat::Corinthian:
    case Hat::PhrygianCap:
      return 0.1f;
    default:
      return 0.06f;
  }
}

}  // namespace

// Turns a kind into six sprites in the book and a UnitLook whose parts refer to them by id. The
// look and the weapon are settled first, since boxes, joints, sizes and the firing point all
// derive from them.
UnitLook DrawHumanoid(const UnitKind& kind, SpriteBook& book) {
  // The kind's rangedData only helps to choose a look for an unknown key. Whether the finished
  // unit shoots is taken from the weapon further down.
  const SoldierLook s = SoldierLookFor(kind.key, kind.age, kind.slot, kind.rangedData);
  const WeaponLook weapon = LookOf(s.weapon);
  const float k = s.scale;
  const std::string id = "unit." + kind.key + ".";
  // Registers one part and returns its id. Box and pen are scaled by the same k, so the drawing
  // still fits its box at any size. The inner lambda copies fn and k, so the stored drawing does
  // not depend on this function's locals.
  auto add = [&](const std::string& part, Vec2 min, Vec2 max, std::function<void(Pen&)> fn) {
    book.Add(id + part, min * k, max * k, [fn, k](Pen& p) {
      Pen scaled = p.Scaled(k);
      fn(scaled);
    });
    return id + part;
  };

  const std::string legFront =
      add("leg_front", {-10, -45}, {14, 6}, [s](Pen& p) { DrawLeg(p, s); });
  const std::string legBack = add("leg_back", {-10, -45}, {14, 6}, [s](Pen& p) {
    // The far leg is the same drawing through a darker pen, which sets it apart from the near one.
    Pen dark = p.Tinted(Color(0.78f, 0.78f, 0.8f, 1));
    DrawLeg(dark, s);
  });
  const float g = s.girth;
  // The box widens with girth and reaches further right than left, to make room for the shield
  // held in front: -30 to 40 at g = 1.
  const std::string body =
      add("body", {-22 * g - 8, 18}, {32 * g + 8, 82}, [s](Pen& p) { DrawBody(p, s); });
  const std::string head = add("head", {-20, -8}, {22, 56}, [s](Pen& p) { DrawHat(p, s); });
  const std::string arm = add("arm", {-12, -34}, {12, 12}, [s](Pen& p) { DrawArm(p, s); });
  const std::string held = add("weapon", weapon.min, weapon.max, weapon.draw);

  UnitLook look;
  look.scale = k;
  look.attack = weapon.attack;
  look.ranged = weapon.ranged;
  // For the grenadier, with scale and girth both 1.2, this gives a height of 1.392, a width of
  // about 0.49 and a collider radius of about 0.32.
  look.height = (0.96f + HatHeight(s.hat)) * k;
  look.width = 0.34f * k * g;
  // The square root softens girth, so a body 1.35 times as wide gets a radius only about 1.16
  // times as large.
  look.colliderRadius = 0.24f * k * std::sqrt(g);
  look.colliderOffset = {0, 0.45f * k};
  // Soldiers above scale 1.05 take longer over each attack.
  look.attackAnimation = k > 1.05f ? 0.7f : 0.6f;
  // The sole is drawn 40 design units below the hip, so a hip at 0.40 k puts the feet on the
  // ground. Change one and the unit floats or sinks.
  const float hipX = 0.0f, hipY = 0.40f * k;
  // Each part names its parent, and its position is relative to that parent in world units. View
  // and Shoulder have no sprite and serve as joints: View carries the whole figure, Shoulder
  // swings arm and weapon together. The order numbers put the far leg at the back and the arm in
  // front of the weapon, so that the hand closes over the grip.
  look.parts = {
      {"View", "", "", {0, 0}, 0, 0, PartTint::None, Motion::Body},
      {"LegBack", legBack, "View", {hipX - 0.03f * k, hipY}, 0, 1, PartTint::None, Motion::LegBack},
      {"LegFront",
       legFront,
       "View",
       {hipX + 0.03f * k, hipY},
       0,
       2,
       PartTint::None,
       Motion::LegFront},
      {"Body", body, "View", {0, 0}, 0, 4, PartTint::Body, Motion::None},
      {"Head", head, "View", {0, 0.70f * k}, 0, 5, PartTint::None, Motion::Head},
      {"Shoulder",
       "",
       "View",
       {0.03f * k, 0.665f * k},
       weapon.shoulderDeg,
       0,
       PartTint::None,
       Motion::Shoulder},
      {"Weapon",
       held,
       "Shoulder",
       {0, -0.24f * k},
       weapon.weaponDeg,
       6,
       PartTint::Weapon,
       Motion::Weapon},
      {"Arm", arm, "Shoulder", {0, 0}, 0, 7, PartTint::None, Motion::None},
  };
  // Tested before the general ranged case, because the sling is ranged too and would otherwise
  // fire from its muzzle.
  if (weapon.attack == AttackStyle::Sling) {
    // The stone leaves the whirling sling above the shoulder, not the pouch hanging at rest.
    look.firePart = "View";
    look.firePosition = Vec2(0.25f, 0.85f) * k;
  } else if (weapon.ranged) {
    look.firePart = "Weapon";
    // Divides by 100 to get from design units to world units: the musket's muzzle at y = 66
    // becomes 0.66 at scale 1. Melee weapons skip both branches and keep the UnitLook defaults.
    look.firePosition = weapon.muzzle * (k / 100.0f);
  }
  return look;
}

}  // namespace gh::content

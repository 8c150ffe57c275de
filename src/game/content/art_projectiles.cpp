// What ranged units throw and shoot, each drawn pointing up, the way it flies.
#include "game/content/art.h"
#include "game/content/palette.h"

namespace gh::content {

namespace {

using namespace pal;

// Matches case-sensitively at any position, so a word also counts inside a longer one: "ball" is
// found in "fireball".
bool Has(const std::string& s, const char* word) {
  return s.find(word) != std::string::npos;
}

}  // namespace

// The first match wins, so the order of the tests is part of the rule. "cannonball" holds both
// "cannon" and "ball" and must meet the cannon test first, or it would become a musket ball;
// "fireball" is likewise caught by "fire" two tests before "ball". An id with none of the words,
// an empty one included, becomes an Orb.
ProjectileKind ProjectileKindOf(const std::string& id) {
  if (Has(id, "cannon")) return ProjectileKind::Cannonball;
  if (Has(id, "stone") || Has(id, "rock")) return ProjectileKind::Stone;
  if (Has(id, "arrow")) return ProjectileKind::Arrow;
  if (Has(id, "bolt")) return ProjectileKind::Bolt;
  if (Has(id, "fire") || Has(id, "flame")) return ProjectileKind::Fireball;
  if (Has(id, "musket") || Has(id, "bullet") || Has(id, "ball")) return ProjectileKind::MusketBall;
  if (Has(id, "laser") || Has(id, "plasma")) return ProjectileKind::Laser;
  if (Has(id, "quantum") || Has(id, "magic") || Has(id, "spell")) return ProjectileKind::Quantum;
  return ProjectileKind::Orb;
}

// Each kind has one fixed sprite id, which is both given to the book and returned, so projectiles
// of the same kind share a picture. The two points after the id enclose the shape with a small
// margin and must grow with it. The drawing functions capture nothing, so they do not depend on
// this call's variables.
std::string DrawProjectile(ProjectileKind kind, SpriteBook& book) {
  switch (kind) {
    case ProjectileKind::Stone:
      book.Add("fx.projectile.stone", {-10, -10}, {10, 10}, [](Pen& p) {
        p.Poly({{-7, -3}, {-4, 7}, {4, 8}, {8, 1}, {5, -7}, {-3, -8}},
               Grad{{-4, 6}, {5, -6}, kStoneLight, kStoneDark}, kThinInk);
      });
      return "fx.projectile.stone";
    case ProjectileKind::Arrow:
      book.Add("fx.projectile.arrow", {-7, -26}, {7, 26}, [](Pen& p) {
        p.InkedLine({0, -20}, {0, 14}, 2.2f, kWoodLight);
        // The head starts at y 13 and the shaft ends at 14; drawn second, the head hides the
        // joint.
        p.Poly({{0, 24}, {-4.5f, 13}, {4.5f, 13}}, kSteel, kThinInk);
        p.Poly({{0, -12}, {-5, -22}, {-5, -16}, {0, -8}}, kWhite, kThinInk);
        p.Poly({{0, -12}, {5, -22}, {5, -16}, {0, -8}}, kWhite, kThinInk);
      });
      return "fx.projectile.arrow";
    case ProjectileKind::Bolt:
      book.Add("fx.projectile.bolt", {-7, -20}, {7, 20}, [](Pen& p) {
        p.InkedLine({0, -15}, {0, 10}, 3.2f, kWood);
        p.Poly({{0, 18}, {-4, 12}, {-4, 8}, {4, 8}, {4, 12}}, kSteelDark, kThinInk);
        p.Poly({{0, -8}, {-4.5f, -16}, {0, -13}, {4.5f, -16}}, Hex(0x9a3a2a), kThinInk);
      });
      return "fx.projectile.bolt";
    case ProjectileKind::Fireball:
      // The box is lopsided because the tail is: it reaches down to y -32, while the glow ends at
      // 6 + 14 = 20, which leaves two units free at either end.
      book.Add("fx.projectile.fireball", {-16, -34}, {16, 22}, [](Pen& p) {
        p.Poly({{-10, 4}, {0, -32}, {10, 4}},
               Grad{{0, 4}, {0, -32}, kFireDeep.WithAlpha(0.9f), kFireDeep.WithAlpha(0)},
               std::nullopt);
        p.Circle({0, 6}, 14, Glow{{0, 6}, 14, kFire.WithAlpha(0.7f), kFireDeep.WithAlpha(0)},
                 std::nullopt);
        p.Circle({0, 6}, 8.5f, Glow{{0, 8}, 9, Hex(0xfff6c0), kFire}, std::nullopt);
      });
      return "fx.projectile.fireball";
    case ProjectileKind::MusketBall:
      book.Add("fx.projectile.musket_ball", {-6, -24}, {6, 8}, [](Pen& p) {
        p.Poly({{-3, 0}, {0, -22}, {3, 0}},
               Grad{{0, 0}, {0, -22}, Color(1, 0.95f, 0.8f, 0.7f), Color(1, 0.95f, 0.8f, 0)},
               std::nullopt);
        p.Circle({0, 1}, 4, Glow{{-1, 2}, 4, kSteelLight, kIron}, kThinInk);
      });
      return "fx.projectile.musket_ball";
    case ProjectileKind::Cannonball:
      book.Add("fx.projectile.cannonball", {-13, -13}, {13, 13}, [](Pen& p) {
        p.Circle({0, 0}, 11, Glow{{-4, 4}, 13, kTechLight, kBlack});
        p.Circle({-4, 4}, 2.5f, Color(1, 1, 1, 0.5f), std::nullopt);
      });
      return "fx.projectile.cannonball";
    case ProjectileKind::Laser:
      book.Add("fx.projectile.laser", {-8, -26}, {8, 26}, [](Pen& p) {
        // From wide and faint to narrow and white: each line is also two units shorter at both
        // ends, so the colours show as nested rims. In the reverse order the cyan would cover the
        // white core.
        p.Line({0, -20}, {0, 20}, 12, kCyan.WithAlpha(0.3f));
        p.Line({0, -18}, {0, 18}, 6, kCyan);
        p.Line({0, -16}, {0, 16}, 2.5f, kWhite);
      });
      return "fx.projectile.laser";
    case ProjectileKind::Quantum:
      book.Add("fx.projectile.quantum", {-16, -36}, {16, 18}, [](Pen& p) {
        const Color violet = Hex(0xc77dff);
        // The trail starts at the ball's centre and is drawn first, so that the ball covers its
        // upper end.
        p.Path({{0, 2}, {-6, -10}, {4, -20}, {-3, -32}}, 4, violet.WithAlpha(0.45f));
        p.Circle({0, 2}, 14, Glow{{0, 2}, 14, violet.WithAlpha(0.7f), violet.WithAlpha(0)},
                 std::nullopt);
        p.Circle({0, 2}, 7, Glow{{-1, 3}, 8, kWhite, violet}, kThinInk);
      });
      return "fx.projectile.quantum";
    // Leaves the switch for the code below, which also gives a value outside the enum a picture
    // and an id.
    case ProjectileKind::Orb:
      break;
  }
  book.Add("fx.projectile.orb", {-12, -12}, {12, 12}, [](Pen& p) {
    p.Circle({0, 0}, 11, Glow{{0, 0}, 11, kGold.WithAlpha(0.7f), kGold.WithAlpha(0)}, std::nullopt);
    p.Circle({0, 0}, 6, Glow{{-1, 1}, 6, kWhite, kGold}, kThinInk);
  });
  return "fx.projectile.orb";
}

}  // namespace gh::content

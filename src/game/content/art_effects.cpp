// Small battle pictures: the shadow under a unit, the hit-point bar pieces, the particles of
// blood and explosions, and the splatter left where a unit fell.
#include "game/content/art.h"
#include "game/content/palette.h"

namespace gh::content {

namespace {

// A bar piece from its left end at the pivot, `w` × `h` design units.
void BarPiece(SpriteBook& book, const char* id, float w, float h, float border, Color fill,
              Color edge) {
  // The box exceeds the bar by border on each side, so the rim stays inside it while the fill
  // still starts at x = 0.
  book.Add(id, {-border, -h * 0.5f - border}, {w + border, h * 0.5f + border},
           [w, h, border, fill, edge](Pen& p) {
             p.Rect({-border, -h * 0.5f - border}, {w + 2 * border, h + 2 * border}, edge,
                    std::nullopt, (h + 2 * border) * 0.4f);
             // Painted over the edge rectangle, which is a full slab and not an outline; what
             // stays visible of it is a rim border wide.
             p.Rect({0, -h * 0.5f}, {w, h}, fill, std::nullopt, h * 0.35f);
           });
}

// Covers the same w by h rectangle as the inner part of BarPiece, so the two line up at one pivot.
// It is white to grey, with no hue of its own.
void BarFill(SpriteBook& book, const char* id, float w, float h) {
  book.Add(id, {0, -h * 0.5f}, {w, h * 0.5f}, [w, h](Pen& p) {
    p.Rect({0, -h * 0.5f}, {w, h},
           Grad{{0, h * 0.5f}, {0, -h * 0.5f}, Color::White(), Color(0.78f, 0.78f, 0.78f, 1)},
           std::nullopt, h * 0.35f);
    // The gloss is inset by 0.4 h at both ends: with h = 10 it runs from 4 to w - 4, so w must
    // exceed 0.8 h.
    p.Line({h * 0.4f, h * 0.18f}, {w - h * 0.4f, h * 0.18f}, h * 0.16f, Color(1, 1, 1, 0.6f));
  });
}

}  // namespace

void DrawEffects(SpriteBook& book) {
  book.Add(fx::kShadow, {-52, -16}, {52, 16}, [](Pen& p) {
    p.Ellipse({0, 0}, {50, 14}, Glow{{0, 0}, 50, Color(0, 0, 0, 0.38f), Color(0, 0, 0, 0)},
              std::nullopt);
  });
  book.Add(fx::kDroplet, {-10, -10}, {10, 10}, [](Pen& p) {
    p.Circle({0, 0}, 9, Glow{{-2, 2}, 10, Color::White(), Color(0.8f, 0.8f, 0.8f, 1)},
             std::nullopt);
  });
  book.Add(fx::kPuff, {-20, -20}, {20, 20}, [](Pen& p) {
    // The glow reaches zero alpha at 19, the circle's own radius, so the puff has no hard rim.
    p.Circle({0, 0}, 19, Glow{{0, 0}, 19, Color(1, 1, 1, 0.95f), Color(1, 1, 1, 0)}, std::nullopt);
  });
  book.Add(fx::kSpark, {-10, -10}, {10, 10}, [](Pen& p) {
    p.Poly(StarPoints({0, 0}, 9, 3, 4), Color::White(), std::nullopt);
    p.Circle({0, 0}, 3.5f, Color::White(), std::nullopt);
  });
  book.Add(fx::kSplatter, {-46, -16}, {46, 16}, [](Pen& p) {
    const Color blood = Hex(0x8c1010, 0.92f), dark = Hex(0x5a0808, 0.92f);
    p.Ellipse({0, 0}, {30, 9}, blood, std::nullopt);
    p.Ellipse({-14, 3}, {14, 6}, dark, std::nullopt, 8);
    p.Ellipse({16, -3}, {15, 5}, blood, std::nullopt, -6);
    // The farthest drop is centred at x = 42 with a half width of 4, so it ends at 46, right on
    // the box's edge.
    for (Vec2 d : {Vec2(-38, 6), Vec2(36, 5), Vec2(-30, -9), Vec2(28, -10), Vec2(42, -2)})
      p.Ellipse(d, {4, 2.2f}, blood, std::nullopt);
  });

  const Color back(0.08f, 0.07f, 0.09f, 0.88f), edge(0.95f, 0.92f, 0.85f, 0.9f);
  // The factor 100 turns the bar's size into design units; back and fill must use the same size to
  // match.
  BarPiece(book, fx::kUnitBarBack, fx::kUnitBar.x * 100, fx::kUnitBar.y * 100, 1.6f, back, edge);
  BarFill(book, fx::kUnitBarFill, fx::kUnitBar.x * 100, fx::kUnitBar.y * 100);
  BarPiece(book, fx::kBaseBarBack, fx::kBaseBar.x * 100, fx::kBaseBar.y * 100, 2.5f, back, edge);
  BarFill(book, fx::kBaseBarFill, fx::kBaseBar.x * 100, fx::kBaseBar.y * 100);
}

}  // namespace gh::content

/*
 * Draws the level-up badge, a glossy green disc with a white arrow, and adds it to the caller's
 * SpriteBook under kLevelUp.
 */
#include "game/content/ui_art_cards.h"

#include "game/content/palette.h"

namespace gh::ui_art {

namespace {

using content::Grad;
using content::Hex;
using content::Pen;
using content::Stroke;

constexpr float kIcon = 128;

void LevelUp(Pen& p) {
  p.Circle({0, 0}, 60, Grad{{0, 60}, {0, -60}, Hex(0x7ef06a), Hex(0x1f9a2c)},
           Stroke{Hex(0x0c3a10), 5});
  // The arrow is drawn after the disc and stays within 44 units of the centre line, clear of the
  // disc's rim at 60.
  p.Poly({{0, 44}, {36, 4}, {14, 4}, {14, -40}, {-14, -40}, {-14, 4}, {-36, 4}}, Hex(0xffffff),
         Stroke{Hex(0x0c3a10), 4});
  p.Ellipse({-26, 34}, {12, 6}, Color(1, 1, 1, 0.5f), std::nullopt, 35);
}

}  // namespace

void AddCardArt(content::SpriteBook& book) {
  book.Add(kLevelUp, {-kIcon / 2, -kIcon / 2}, {kIcon / 2, kIcon / 2}, LevelUp);
}

}  // namespace gh::ui_art

// A large opaque card with round corners and a rim, for the battle's popups. The kit's panels
// are drawn with a short side of 96 pixels, which blurs when stretched over most of the screen;
// this card is put together from plain rectangles and round discs instead, sharp at any size.
#pragma once

#include "engine/math.h"
#include "game/ui/ui_kit.h"

namespace gh {

class Assets;
class GameObject;

struct CardStyle {
  Color fill{0.13f, 0.16f, 0.23f, 1};
  Color rim{0.36f, 0.44f, 0.58f, 1};
  float radius = 44;
  float rimWidth = 5;
};

// The card's element; its pieces catch taps, so nothing below it is pressed through it.
GameObject& RoundedCard(const Assets& assets, GameObject& parent, const char* name,
                        const ui::Place& place, const CardStyle& style = {});

}  // namespace gh

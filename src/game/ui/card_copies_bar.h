// The bar of a card's copies towards its next level, shared by the grid cells and the details
// popup: a dark back, a green fill inside it (left to right, empty at first) and the copies line
// over both. None of it takes taps, so a tap on a cell reaches the cell.
#pragma once

#include "game/ui/ui_kit.h"

namespace gh {

class GameObject;
class Image;
class Text;

namespace ui {

// What the secondary lines of the card screens are written in.
inline constexpr Color kCardSectionText{0.78f, 0.84f, 0.95f, 1};

struct CopiesBar {
  Image& fill;
  Text& copies;
};

// The bar at `place` in `parent`, its fill `inset` canvas px inside the back on every side.
CopiesBar MakeCopiesBar(GameObject& parent, const char* name, const Place& place, float inset,
                        int fontSize);

}  // namespace ui
}  // namespace gh

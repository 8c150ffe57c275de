/*
 * Assembles a card's copies bar from a back, a fill and a text, the last two being children of the
 * back, and returns references to those two for the caller to update.
 */
#include "game/ui/card_copies_bar.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gh::ui {

namespace {

constexpr Color kBarBack{0.03f, 0.04f, 0.07f, 0.8f};
constexpr Color kBarFill{0.3f, 0.8f, 0.32f, 1};

}  // namespace

CopiesBar MakeCopiesBar(GameObject& parent, const char* name, const Place& place, float inset,
                        int fontSize) {
  Image& back = Plain(parent, (std::string(name) + "Back").c_str(), place, kBarBack);
  back.raycastTarget = false;
  GameObject& b = back.gameObject();
  // The inset comes off both sides: a 200 by 30 bar with inset 3 gets a 194 by 24 fill.
  Image& fill = Plain(b, name, {.size = place.size - Vec2{2 * inset, 2 * inset}}, kBarFill);
  fill.raycastTarget = false;
  fill.type = Image::Type::kFilled;
  fill.fillMethod = Image::FillMethod::kHorizontal;
  fill.SetFillAmount(0);
  Text& copies = Label(b, (std::string(name) + "Text").c_str(), {.size = place.size}, "",
                       {.fontSize = fontSize});
  return {fill, copies};
}

}  // namespace gh::ui

// The interface pictures of the card screens, drawn with the rest of ui_art.
#pragma once

#include "game/content/sprite_book.h"

namespace gh::ui_art {

// A card that can be levelled up: a white arrow pointing up on a green disc, square.
inline constexpr const char* kLevelUp = "ui.level_up";

void AddCardArt(content::SpriteBook& book);

}  // namespace gh::ui_art

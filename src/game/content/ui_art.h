// The interface's own pictures, drawn with the art kit: rounded panels and buttons
// (white shapes that an image's colour or a button's state tint colours), the coin, gem and food
// icons, the tutorial pointer and arrow, a close mark, crossed swords, a plain disc, a rating star
// and a no-network sign.
//
// Interface images stretch their sprite over their rectangle, so a rounded shape keeps round
// corners only near its own proportions: panels and buttons come in several widths-to-heights,
// and PanelSpriteFor / ButtonSpriteFor pick the one closest to a rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/math.h"
#include "game/content/art_on_demand.h"
#include "game/content/content_textures.h"

namespace gh {

class Assets;

namespace ui_art {

// Rounded shapes for any proportion (through the *SpriteFor functions); these ids are the square
// ones.
inline constexpr const char* kPanel = "ui.panel";
inline constexpr const char* kButton = "ui.button";
// Square icons in full colour, drawn to be shown at any size up to about 160 pixels.
inline constexpr const char* kCoin = "ui.coin";
inline constexpr const char* kGem = "ui.gem";
inline constexpr const char* kFood = "ui.food";
inline constexpr const char* kClose = "ui.close";
inline constexpr const char* kSwords = "ui.swords";
inline constexpr const char* kDisc = "ui.disc";  // white, for tinted round badges
inline constexpr const char* kStar = "ui.star";
inline constexpr const char* kNoSignal = "ui.no_signal";  // a struck-through network sign
// The tutorial pointers point down, their tip at the bottom middle of the picture; the hand is
// 4:5 (width to height), the arrow 1:1.
inline constexpr const char* kPointer = "ui.pointer";
inline constexpr const char* kArrow = "ui.arrow";

// The panel or button sprite whose proportions are closest to `size` (canvas pixels).
std::string PanelSpriteFor(Vec2 size);
std::string ButtonSpriteFor(Vec2 size);

// Rasterises every interface picture at `pixelScale` image pixels per canvas pixel and adds
// each to `assets` (as a sprite) and `textures` (as its image), both under its id.
void BuildUiArt(float pixelScale, Assets& assets, ContentTextures& textures);
// The same sprites, each picture drawn into `textures` only when first asked for: a screen's
// pictures cost nothing until it is shown, and one never shown costs nothing.
std::unique_ptr<content::ArtOnDemand> BuildUiArtOnDemand(float pixelScale, Assets& assets,
                                                         ContentTextures& textures);

}  // namespace ui_art
}  // namespace gh

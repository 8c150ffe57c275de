// Everything the battle shows and plays, built from the data file at start-up: one template per
// unit kind, base, map, projectile and effect the data names, a sprite for every picture and a
// clip for every sound it names, plus the music. Pictures are drawn procedurally and rasterised
// once; the backend uploads the images under their sprites' texture names.
#pragma once

#include <memory>

#include "engine/math.h"
#include "game/content/art_on_demand.h"
#include "game/content/content_textures.h"

namespace gh {

struct GameData;
class Assets;
class Physics2D;

// The battle's framing (the camera of camera_framing.h: 16 world units tall and 9 wide on the
// 1080 × 1920 canvas, 120 canvas pixels per world unit, centred on the lane). The bases stand at
// the middle of the left and right edges (y 0); the units walk with their feet between y -0.45
// and 0.05 and reach up to about y 1.6 with their bars; the bases reach y 3.7 and their bars sit
// at y 3.05. So the battle fills the band y -1.2 .. 3.8, canvas pixels 816 .. 1416 from the
// bottom, and the top bar
// and the battle controls can take the rest of the screen, above and below. The map's sky and
// ground cover the whole view.
inline constexpr float kBattleBandBottom = -1.2f;
inline constexpr float kBattleBandTop = 3.8f;

// Image pixels per canvas pixel: 1 draws the sprites at their size on the 1080 × 1920 canvas;
// use the window's scale for a sharper picture on a larger window.
inline constexpr float kDefaultPixelScale = 1.0f;

// The explosion of a falling base, which no record names (each base template points at it).
// The pooled blood splash is built under kBloodVfxTemplate (game_scene.h).
inline constexpr const char* kBaseExplosionTemplate = "vfx.base_explosion";
// The music's clip when the data names none.
inline constexpr const char* kDefaultMusicClip = "music.main_theme";

// Units overlap freely and shots pass each other: the unit layers ("Warrior", "Enemy") ignore
// each other and the projectile layer ignores itself. Their colliders are triggers anyway; this
// only spares the physics the contacts nobody listens to.
void IgnoreUnitContacts(const GameData& data, Physics2D& physics);

// Builds every template, sprite and clip into `assets` and every image into `textures` (keyed
// by the sprite's texture name, which is its id). `pixelScale` is image pixels per canvas pixel
// (see kDefaultPixelScale). The templates set layers by their number in the data; a scene built
// from them names its layers (BuildGameScene does). Throws std::runtime_error with a message
// naming the asset if a picture or sound cannot be made.
void BuildContent(const GameData& data, float pixelScale, Assets& assets,
                  ContentTextures& textures);
// The same, but only the art every age shows and the art of the ages in `ages` go into
// `textures` now; the returned source makes the rest on first request, into `textures` too, and
// counts `ages` as the ages in play.
std::unique_ptr<content::ArtOnDemand> BuildContentForAges(const GameData& data, float pixelScale,
                                                          Assets& assets, ContentTextures& textures,
                                                          content::AgeMask ages);

}  // namespace gh

// The procedural pictures other than units: effects, projectiles, bases, maps and icons. Each
// function adds its sprites to the book and says under which ids.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "game/content/sprite_book.h"

namespace gh {
struct CardDataConfig;
struct StageConfig;
}  // namespace gh

namespace gh::content {

struct UnitLook;

// The five looks of the ages; an age's look comes from its name, or its place when the name
// says nothing.
enum class AgeStyle { Stone, Bronze, Iron, Powder, Future };
inline constexpr int kAgeStyles = 5;
AgeStyle StyleOfAge(const StageConfig& age, int index);

// ---- effects ------------------------------------------------------------------------------

namespace fx {
inline constexpr const char* kShadow = "fx.shadow";
inline constexpr const char* kDroplet = "fx.droplet";
inline constexpr const char* kPuff = "fx.puff";
inline constexpr const char* kSpark = "fx.spark";
inline constexpr const char* kSplatter = "fx.blood_splatter";
inline constexpr const char* kUnitBarBack = "fx.hp_back.unit";
inline constexpr const char* kUnitBarFill = "fx.hp_fill.unit";
inline constexpr const char* kBaseBarBack = "fx.hp_back.base";
inline constexpr const char* kBaseBarFill = "fx.hp_fill.base";
// Bar sizes in world units: the fill's width and height; the back adds a border.
inline constexpr Vec2 kUnitBar{0.56f, 0.06f};
inline constexpr Vec2 kBaseBar{1.3f, 0.15f};
}  // namespace fx

void DrawEffects(SpriteBook& book);

// ---- projectiles --------------------------------------------------------------------------

enum class ProjectileKind {
  Stone,
  Arrow,
  Bolt,
  Fireball,
  MusketBall,
  Cannonball,
  Laser,
  Quantum,
  Orb
};
// From the words in the template's id ("projectile.arrow"); Orb when none matches.
ProjectileKind ProjectileKindOf(const std::string& templateId);
// The sprite's id. The picture points up (+y), its flight direction.
std::string DrawProjectile(ProjectileKind kind, SpriteBook& book);

// ---- bases --------------------------------------------------------------------------------

// The base's picture, its origin the point the game places the base at: 0.25 beyond the screen
// edge, at the lane's height. It spreads towards +x (into the screen), its ground at y -0.5.
std::string DrawBase(AgeStyle style, bool enemy, SpriteBook& book);

// ---- maps ---------------------------------------------------------------------------------

struct MapPiece {
  std::string sprite;
  Vec2 position;     // world units from the map's origin
  Vec2 scale{1, 1};  // stretched pieces (sky, deep ground) are small textures
  int order = 0;     // on the "Background" sorting layer
};
std::vector<MapPiece> DrawMap(AgeStyle style, SpriteBook& book);

// ---- icons --------------------------------------------------------------------------------

inline constexpr float kIconSize = 128;  // design units across
void DrawAgeIcon(const std::string& id, AgeStyle style, SpriteBook& book);
void DrawCardIcon(const std::string& id, const CardDataConfig* card, SpriteBook& book);
// Stat icons by the words in their id: health, damage, food; a star otherwise.
void DrawStatIcon(const std::string& id, SpriteBook& book);
// Coins and food by the words in their id (coin sizes s, m, l, xl, xxl; food); a gem otherwise.
void DrawCoinIcon(const std::string& id, SpriteBook& book);
// A unit's portrait in a frame of its age's colours, its body in the player's colour.
void DrawUnitIcon(const std::string& id, const UnitLook& look, AgeStyle style, SpriteBook& book);
// Any other picture a record names: a framed question mark, so nothing is left blank.
void DrawPlaceholderIcon(const std::string& id, SpriteBook& book);

}  // namespace gh::content

// The object templates of the battle, built in code: what each copy is made of and how its
// behaviours are wired. Sprites are looked up once, when a template is made; each copy shares
// them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/prefab.h"
#include "engine/render/sprite.h"
#include "game/configs/unit_config.h"
#include "game/configs/unit_template_config.h"
#include "game/content/art.h"
#include "game/content/unit_look.h"

namespace gh {
class Assets;
class GameObject;
class HPBar;
}  // namespace gh

namespace gh::content {

// Sorting layers of the battlefield, back to front.
inline constexpr const char* kBackgroundLayer = "Background";
inline constexpr const char* kBattleLayer = "Battle";
inline constexpr const char* kEffectsLayer = "Effects";
// Bases sort behind every unit; projectiles in front of them.
inline constexpr int kBaseOrder = -30000;
inline constexpr int kProjectileOrder = 5000;

// Physics layers by number, from the data's list.
struct Layers {
  int warrior = 0, baseWarrior = 0, baseEnemy = 0, projectile = 0, map = 0;
};

using SpriteHandle = std::shared_ptr<const Sprite>;

// A unit's hit-point number in world units: some 16 pixels high on a 540-pixel-wide window, still
// readable there, and small enough to sit over a unit.
inline constexpr float kUnitNumberHeight = 0.27f;

// A hit-point bar on `parent` with its left end at `position`: the bar root (which carries the
// HPBar and is the object shown and hidden) holds the back, the late layer, the quick layer and
// the number.
HPBar& BuildHpBar(GameObject& parent, Vec3 position, const SpriteHandle& back,
                  const SpriteHandle& fill, float barWidth, float textHeight, int order);

// The picture and poses come from `look`, the stats from `config`, the reach, notice radius and
// strike delay from `tuning`.
Prefab UnitTemplate(const std::string& name, const UnitLook& look,
                    std::shared_ptr<const UnitConfig> config, const UnitTemplateConfig& tuning,
                    const Assets& assets, const Layers& layers);

// `deathExplosion` must outlive the template (it lives in the asset registry).
Prefab BaseTemplate(const std::string& name, const std::string& picture, bool enemy,
                    const Prefab* deathExplosion, const Assets& assets, const Layers& layers);

Prefab MapTemplate(const std::string& name, const std::vector<MapPiece>& pieces,
                   const Assets& assets, const Layers& layers);

Prefab ProjectileTemplate(const std::string& name, ProjectileKind kind, const std::string& sprite,
                          const Assets& assets, const Layers& layers);

// The pooled splash, which goes back to the pool `destroyTime` seconds after each use begins.
Prefab BloodSplashTemplate(const std::string& name, float destroyTime, const Assets& assets);
Prefab SplatterTemplate(const std::string& name, const Assets& assets);
// A one-shot burst of fire and smoke; `big` for a base falling.
Prefab ExplosionTemplate(const std::string& name, bool big, const Assets& assets);

// Where the base templates put their pieces, in the base's own frame (world units).
namespace base_layout {
// The picture's front face stands at x 1.87. The hit box ends 0.45 behind it: a unit stops when
// its notice radius touches the box, so a basic soldier (radius 0.9) stands right at the wall.
inline constexpr Vec2 kColliderMin{-0.6f, -0.6f};
inline constexpr Vec2 kColliderMax{1.42f, 2.9f};
inline constexpr Vec3 kSpawnPoint{2.05f, -0.45f, 0};
inline constexpr Vec3 kExplosionPos{0.9f, 1.0f, 0};
// The bar's left end, above the top of every age's picture, so that neither the bar nor its number
// crosses a pole. The game moves the enemy's to x 1.9 and turns it back the right way, so the
// player's left end at 1.9 - 1.3 mirrors it.
inline constexpr Vec3 kHpBar{0.6f, 3.9f, 0};
// The number's height in world units: some 20 pixels on a 540-pixel-wide window.
inline constexpr float kNumberHeight = 0.34f;
}  // namespace base_layout

}  // namespace gh::content

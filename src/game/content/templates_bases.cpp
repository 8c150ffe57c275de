/*
 * Builds the prefab for a base: its picture, hit box, marker points, hit-point bar and the
 * controller that ties them together. BaseTemplate resolves the sprites and the physics layer once
 * and keeps them in a shared record. The prefab's builder holds that record and runs BuildBase for
 * each copy, which makes the child objects first and then hands their addresses to the
 * TowerController.
 */
#include "engine/audio/audio_source.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/content/templates.h"
#include "game/controllers/body_component.h"
#include "game/controllers/hp_bar.h"
#include "game/controllers/tower_controller.h"

namespace gh::content {

namespace {

// Read-only once BaseTemplate has filled it, since all copies of one template share it. It does
// not own `deathExplosion`.
struct BaseArt {
  SpriteHandle picture, barBack, barFill;
  const Prefab* deathExplosion = nullptr;
  int colliderLayer = 0;
};

void BuildBase(GameObject& root, const BaseArt& art) {
  using namespace base_layout;
  Scene& scene = root.scene();
  auto& group = root.AddComponent<SortingGroup>();
  group.sortingLayerName = kBattleLayer;
  group.sortingOrder = kBaseOrder;
  auto& sfx = root.AddComponent<AudioSource>();
  auto& colours = root.AddComponent<BodyComponent>();

  GameObject& view = scene.CreateObject("View", &root.transform());
  auto& picture = view.AddComponent<SpriteRenderer>(art.picture);
  picture.sortingLayerName = kBattleLayer;
  // BodyComponent keeps a plain pointer to this copy's own renderer.
  colours.spriteArr.push_back(&picture);

  // The hit box sits a little behind the picture's front, so attackers stand right at the wall
  // and shots vanish into it.
  GameObject& hitBox = scene.CreateObject("Collider", &root.transform());
  hitBox.SetLayer(art.colliderLayer);
  Vec2 size = kColliderMax - kColliderMin;
  // The box is given by size and centre, worked out from the two corners: 2.02 by 3.5, centred at
  // (0.41, 1.15).
  auto& collider =
      hitBox.AddComponent<BoxCollider2D>(size, (kColliderMin + kColliderMax) * 0.5f, false);

  // This and the blast point are bare transforms under the root, so they move with the base.
  GameObject& spawn = scene.CreateObject("SpawnPoint", &root.transform());
  spawn.transform().SetLocalPosition(kSpawnPoint);
  GameObject& blast = scene.CreateObject("ExplosionPos", &root.transform());
  blast.transform().SetLocalPosition(kExplosionPos);

  HPBar& bar =
      BuildHpBar(root, kHpBar, art.barBack, art.barFill, fx::kBaseBar.x, kNumberHeight, 20);

  // Wired last because it points at parts made above; each pointer leads to this copy's own
  // objects, except the shared `deathExplosion`.
  auto& tower = root.AddComponent<TowerController>();
  tower.hpBar = &bar;
  tower.bodyComponent = &colours;
  tower.unitSfx = &sfx;
  tower.baseCollider = &collider;
  tower.deathExplosion = art.deathExplosion;
  tower.explosionPos = &blast.transform();
  tower.viewTrans = &view.transform();
  tower.spawnPoint = &spawn.transform();
}

}  // namespace

Prefab BaseTemplate(const std::string& name, const std::string& picture, bool enemy,
                    const Prefab* deathExplosion, const Assets& assets, const Layers& layers) {
  auto art = std::make_shared<BaseArt>();
  art->picture = assets.SpriteFor(picture);
  art->barBack = assets.SpriteFor(fx::kBaseBarBack);
  art->barFill = assets.SpriteFor(fx::kBaseBarFill);
  art->deathExplosion = deathExplosion;
  // The side changes only the collider's layer here; picture and bar are built alike for both.
  art->colliderLayer = enemy ? layers.baseEnemy : layers.baseWarrior;
  // The lambda holds `art` by shared pointer, so the record lives as long as the builder does.
  // `assets` and `layers` are not captured and are needed only during this call.
  return Prefab{name, [art](GameObject& root) { BuildBase(root, *art); }};
}

}  // namespace gh::content

/*
 * Builds unit prefabs from a look, a tuning and an optional config. UnitTemplate does the work
 * that is the same for every copy: it stores the look, plans the parts and resolves the sprites in
 * one shared UnitArt. BuildUnit then runs once per copy and only reads that art, creating the body
 * parts, shadow, muzzle and health bar and wiring their components to the UnitController. The plan
 * and the look's parts are matched by index, so the two lists must keep the same length and order.
 */
#include <algorithm>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/content/templates.h"
#include "game/content/unit_pose.h"
#include "game/controllers/animator.h"
#include "game/controllers/body_component.h"
#include "game/controllers/hp_bar.h"
#include "game/controllers/sort_unit.h"
#include "game/controllers/unit_controller.h"

namespace gh::content {

namespace {

// What every copy of a part needs, worked out once for the template: a copy only makes objects.
struct PartPlan {
  int parent = -1;  // the latest earlier part of the parent's name; -1: the pose root
  Quat rest;        // the rest rotation
  // Empty when no part of this name names a picture; the part is then a bare joint with no
  // renderer.
  SpriteHandle sprite;
};

// Holds its own copies of the look and tuning, so a prefab doesn't depend on the caller's objects.
// One instance serves all copies of the unit and is not changed after UnitTemplate returns.
struct UnitArt {
  UnitLook look;
  UnitTemplateConfig tuning;
  std::vector<PartPlan> plan;  // one per part of the look
  int fireHolder = -1;         // the part that holds the muzzle; -1: the root
  SpriteHandle shadow, barBack, barFill;
};

// The latest of the first `count` parts named `name`, or -1.
int LatestNamed(const std::vector<UnitPart>& parts, size_t count, const std::string& name) {
  // The test comes before the decrement, so a count of 3 visits 2, 1, 0, and a count of 0 visits
  // nothing and never wraps the unsigned index.
  for (size_t i = count; i-- > 0;)
    if (parts[i].name == name) return int(i);
  return -1;
}

// Reads art.look and appends to art.plan, so it must run once, on art whose look is already set.
void PlanParts(UnitArt& art, const Assets& assets) {
  const std::vector<UnitPart>& parts = art.look.parts;
  // A part's picture is the one of the latest part of its name that names a picture.
  std::map<std::string, SpriteHandle> byName;
  // This pass finishes before the plans are made, so an early part can take a picture that is
  // named only by a later part of the same name.
  for (const UnitPart& part : parts)
    if (!part.sprite.empty()) byName[part.name] = assets.SpriteFor(part.sprite);
  for (size_t i = 0; i < parts.size(); ++i) {
    PartPlan p;
    // Searching just the first i parts keeps every parent index below i. BuildUnit relies on this:
    // the parent object already exists when its child is made. Part 0 therefore has no parent
    // part.
    p.parent = LatestNamed(parts, i, parts[i].parent);
    p.rest = Quat::Euler(0, 0, parts[i].degrees);
    if (auto s = byName.find(parts[i].name); s != byName.end()) p.sprite = s->second;
    art.plan.push_back(std::move(p));
  }
  art.fireHolder = LatestNamed(parts, parts.size(), art.look.firePart);
  // A fire part that isn't found falls back to the part called View, and failing that to -1, the
  // root.
  if (art.fireHolder < 0) art.fireHolder = LatestNamed(parts, parts.size(), "View");
}

// Seconds of one stride: the legs cover the ground the unit walks.
float WalkCycle(const UnitLook& look, float moveSpeed) {
  // The floor keeps a unit with zero speed from dividing by zero.
  float speed = std::max(moveSpeed, 0.1f);
  // At scale 1, a speed of 0.5 gives 0.68 seconds; a speed of 2 would give 0.17 and is held at
  // 0.4, and a speed of 0.1 would give 3.4 and is held at 1.2.
  return std::clamp(0.34f * look.scale / speed, 0.4f, 1.2f);
}

// Needs a finished plan with one entry per part. cfg may be null: the walk cycle then assumes a
// speed of 0.5 and the controller keeps its own default values.
void BuildUnit(GameObject& root, const UnitArt& art, const std::shared_ptr<const UnitConfig>& cfg,
               const Layers& layers) {
  const UnitLook& look = art.look;
  const UnitTemplateConfig& tuning = art.tuning;
  Scene& scene = root.scene();
  root.SetTag("Unit");
  root.SetLayer(layers.warrior);

  auto& group = root.AddComponent<SortingGroup>();
  group.sortingLayerName = kBattleLayer;
  auto& body = root.AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
  // A trigger: units see each other through queries and are hit by projectiles, but never push,
  // so a crowded lane flows.
  root.AddComponent<CircleCollider2D>(look.colliderRadius, look.colliderOffset, true);
  auto& sfx = root.AddComponent<AudioSource>();
  auto& animator = root.AddComponent<Animator>();
  animator.attackDuration = look.attackAnimation;
  animator.walkCycle = WalkCycle(look, cfg ? cfg->moveSpeed : 0.5f);

  // SortUnit is given Ground, while the scale sits on its child Shadow, so moving or scaling
  // Ground leaves the shadow's own scale intact.
  GameObject& ground = scene.CreateObject("Ground", &root.transform());
  GameObject& shadow = scene.CreateObject("Shadow", &ground.transform());
  shadow.transform().SetLocalScale({look.width * 1.25f, look.width * 1.25f, 1});
  auto& shadowSprite = shadow.AddComponent<SpriteRenderer>(art.shadow);
  shadowSprite.sortingLayerName = kBattleLayer;
  shadowSprite.sortingOrder = -10;

  auto& pose = root.AddComponent<UnitPose>();
  auto& colours = root.AddComponent<BodyComponent>();
  std::vector<GameObject*> parts;
  parts.reserve(look.parts.size());
  for (size_t i = 0; i < look.parts.size(); ++i) {
    const UnitPart& part = look.parts[i];
    const PartPlan& plan = art.plan[i];
    Transform* under =
        plan.parent >= 0 ? &parts[size_t(plan.parent)]->transform() : &root.transform();
    GameObject& o = scene.CreateObject(part.name, under);
    o.transform().SetLocalPosition({part.position.x, part.position.y, 0});
    o.transform().SetLocalRotation(plan.rest);
    // Every part is pushed, with or without a picture, so that the plan's indices also fit this
    // list.
    parts.push_back(&o);
    if (plan.sprite) {
      auto& r = o.AddComponent<SpriteRenderer>(plan.sprite);
      r.sortingLayerName = kBattleLayer;
      r.sortingOrder = part.order;
      colours.spriteArr.push_back(&r);
      // The first drawn part of each tint becomes the body or weapon renderer; later ones are
      // still in spriteArr.
      if (part.tint == PartTint::Body && !colours.bodyPart) colours.bodyPart = &r;
      if (part.tint == PartTint::Weapon && !colours.weapon) colours.weapon = &r;
    }
    // The joint records the rest position and angle, so it has to be added after the transform is
    // set above.
    if (part.motion != Motion::None)
      pose.AddJoint({&o.transform(), part.motion, o.transform().localPosition(), part.degrees});
  }

  // The muzzle: on the part that holds it, so it follows the aim and the recoil.
  GameObject* holder = art.fireHolder >= 0 ? parts[size_t(art.fireHolder)] : nullptr;
  GameObject& fire =
      scene.CreateObject("FirePos", holder ? &holder->transform() : &root.transform());
  // Without a fire part the muzzle is a fixed offset that grows with the unit: scale 1.5 gives
  // (0.525, 0.9).
  Vec2 muzzle =
      look.firePart.empty() ? Vec2(0.35f * look.scale, 0.6f * look.scale) : look.firePosition;
  fire.transform().SetLocalPosition({muzzle.x, muzzle.y, 0});

  // The bar extends to the right of its origin, so shifting it left by half its width centres it
  // over the unit.
  HPBar& bar = BuildHpBar(root, {-fx::kUnitBar.x * 0.5f, look.height + 0.1f, 0}, art.barBack,
                          art.barFill, fx::kUnitBar.x, kUnitNumberHeight, 20);

  auto& sorter = root.AddComponent<SortUnit>();
  sorter.shadowTransform = &ground.transform();
  sorter.sortingGroup = &group;

  pose.animator = &animator;
  pose.style = look.attack;
  pose.scale = look.scale;
  // The moment of the strike as a fraction of the animation: a trigger at 0.3 seconds in a 0.6
  // second attack gives 0.5. A zero length also gives 0.5 instead of a division by zero.
  pose.strikeAt = look.attackAnimation > 0 ? tuning.fireTrigger / look.attackAnimation : 0.5f;

  auto& unit = root.AddComponent<UnitController>();
  unit.rigidbody2D = &body;
  unit.animator = &animator;
  unit.unitConfig = cfg;
  unit.currentAttackType =
      look.ranged ? UnitController::ATTACK_TYPE::RANGE : UnitController::ATTACK_TYPE::MELEE;
  if (cfg) {
    unit.moveSpeed = cfg->moveSpeed;
    unit.damage = cfg->damage;
    unit.attackRange = cfg->attackRange;
    unit.attackDuration = cfg->attackDuration;
  }
  // These distances and the trigger time come from the tuning, so they are set even when there is
  // no config.
  unit.trackingDistance = tuning.trackingDistance;
  unit.attackDistance = tuning.attackDistance;
  unit.fireTrigger = tuning.fireTrigger;
  unit.firePos = &fire.transform();
  unit.hpBar = &bar;
  unit.bodyComponent = &colours;
  unit.unitSfx = &sfx;
}

}  // namespace

Prefab UnitTemplate(const std::string& name, const UnitLook& look,
                    std::shared_ptr<const UnitConfig> config, const UnitTemplateConfig& tuning,
                    const Assets& assets, const Layers& layers) {
  auto art = std::make_shared<UnitArt>();
  art->look = look;
  art->tuning = tuning;
  // Must follow the assignment of the look, whose parts it reads.
  PlanParts(*art, assets);
  art->shadow = assets.SpriteFor(fx::kShadow);
  art->barBack = assets.SpriteFor(fx::kUnitBarBack);
  art->barFill = assets.SpriteFor(fx::kUnitBarFill);
  return Prefab{name,
                [art, config, layers](GameObject& root) { BuildUnit(root, *art, config, layers); }};
}

}  // namespace gh::content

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

struct UnitArt {
  UnitLook look;
  UnitTemplateConfig tuning;
  std::map<std::string, SpriteHandle> sprites;  // by part name
  SpriteHandle shadow, barBack, barFill;
};

// Seconds of one stride: the legs cover the ground the unit walks.
float WalkCycle(const UnitLook& look, float moveSpeed) {
  float speed = std::max(moveSpeed, 0.1f);
  return std::clamp(0.34f * look.scale / speed, 0.4f, 1.2f);
}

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

  GameObject& ground = scene.CreateObject("Ground", &root.transform());
  GameObject& shadow = scene.CreateObject("Shadow", &ground.transform());
  shadow.transform().SetLocalScale({look.width * 1.25f, look.width * 1.25f, 1});
  auto& shadowSprite = shadow.AddComponent<SpriteRenderer>(art.shadow);
  shadowSprite.sortingLayerName = kBattleLayer;
  shadowSprite.sortingOrder = -10;

  auto& pose = root.AddComponent<UnitPose>();
  auto& colours = root.AddComponent<BodyComponent>();
  std::map<std::string, GameObject*> parts;
  for (const UnitPart& part : look.parts) {
    auto parent = parts.find(part.parent);
    Transform* under = parent != parts.end() ? &parent->second->transform() : &root.transform();
    GameObject& o = scene.CreateObject(part.name, under);
    o.transform().SetLocalPosition({part.position.x, part.position.y, 0});
    o.transform().SetLocalRotation(Quat::Euler(0, 0, part.degrees));
    parts[part.name] = &o;
    if (auto s = art.sprites.find(part.name); s != art.sprites.end() && s->second) {
      auto& r = o.AddComponent<SpriteRenderer>(s->second);
      r.sortingLayerName = kBattleLayer;
      r.sortingOrder = part.order;
      colours.spriteArr.push_back(&r);
      if (part.tint == PartTint::Body && !colours.bodyPart) colours.bodyPart = &r;
      if (part.tint == PartTint::Weapon && !colours.weapon) colours.weapon = &r;
    }
    if (part.motion != Motion::None)
      pose.joints.push_back(
          {&o.transform(), part.motion, o.transform().localPosition(), part.degrees});
  }

  // The muzzle: on the part that holds it, so it follows the aim and the recoil.
  GameObject* holder = parts.count(look.firePart) ? parts[look.firePart] : parts["View"];
  GameObject& fire =
      scene.CreateObject("FirePos", holder ? &holder->transform() : &root.transform());
  Vec2 muzzle =
      look.firePart.empty() ? Vec2(0.35f * look.scale, 0.6f * look.scale) : look.firePosition;
  fire.transform().SetLocalPosition({muzzle.x, muzzle.y, 0});

  HPBar& bar = BuildHpBar(root, {-fx::kUnitBar.x * 0.5f, look.height + 0.1f, 0}, art.barBack,
                          art.barFill, fx::kUnitBar.x, kUnitNumberHeight, 20);

  auto& sorter = root.AddComponent<SortUnit>();
  sorter.shadowTransform = &ground.transform();
  sorter.sortingGroup = &group;

  pose.animator = &animator;
  pose.style = look.attack;
  pose.scale = look.scale;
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
  for (const UnitPart& part : look.parts)
    if (!part.sprite.empty()) art->sprites[part.name] = assets.SpriteFor(part.sprite);
  art->shadow = assets.SpriteFor(fx::kShadow);
  art->barBack = assets.SpriteFor(fx::kUnitBarBack);
  art->barFill = assets.SpriteFor(fx::kUnitBarFill);
  return Prefab{name,
                [art, config, layers](GameObject& root) { BuildUnit(root, *art, config, layers); }};
}

}  // namespace gh::content

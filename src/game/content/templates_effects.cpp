/*
 * Makes the prefabs for shots, blood sprays, ground splatter and explosions. Each template
 * function looks its sprites up in Assets while the prefab is being made, then returns a Prefab
 * whose lambda adds components to the root object it is given. The lambdas hold handles and
 * numbers by value, so they refer to neither Assets nor Layers after the function returns.
 * FlightOf supplies the settings that differ between shots, and AddBurst turns a row of numbers
 * into a particle system for the blood and the explosions.
 */
#include <cmath>

#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/content/templates.h"
#include "game/controllers/auto_destroy.h"
#include "game/controllers/blood_splatter.h"
#include "game/controllers/destroy_vfx.h"
#include "game/controllers/projectile.h"

namespace gh::content {

namespace {

// The rows below fill these fields by position, so reordering them, or swapping two floats in a
// row, still compiles but changes the effect.
struct Burst {
  int count;
  float lifetime, speedMin, speedMax, size, gravity, radius;
  Color from, to;
  int order;
};

// Returns the new component so that a caller can go on to set what Burst doesn't carry, such as
// the cone shape. The effects share one sorting layer, and only b.order decides which of them lies
// in front.
ParticleSystem& AddBurst(GameObject& o, const Burst& b, const SpriteHandle& sprite) {
  auto& ps = o.AddComponent<ParticleSystem>();
  ps.burstCount = b.count;
  ps.startLifetime = b.lifetime;
  ps.startSpeedMin = b.speedMin;
  ps.startSpeedMax = b.speedMax;
  ps.startSize = b.size;
  ps.gravity = b.gravity;
  ps.radius = b.radius;
  ps.startColor = b.from;
  ps.endColor = b.to;
  ps.sprite = sprite;
  ps.sortingLayerName = kEffectsLayer;
  ps.sortingOrder = b.order;
  return ps;
}

// How each kind of shot flies and what it leaves.
struct Flight {
  bool isArrow, genExplosion;
  // Radius of the shot's trigger circle, independent of the size of its picture.
  float radius;
};

// With no default label, a compiler that checks switches over enums can point out a newly added
// kind. A Fireball gives {true, true, 0.1}, while an Orb breaks out to the shared return at the
// end.
Flight FlightOf(ProjectileKind kind) {
  switch (kind) {
    case ProjectileKind::Stone:
      return {false, false, 0.08f};
    case ProjectileKind::Arrow:
    case ProjectileKind::Bolt:
    case ProjectileKind::Laser:
    case ProjectileKind::MusketBall:
      return {true, false, 0.07f};
    case ProjectileKind::Fireball:
      return {true, true, 0.1f};
    case ProjectileKind::Cannonball:
      return {false, true, 0.11f};
    case ProjectileKind::Quantum:
      return {true, false, 0.1f};
    case ProjectileKind::Orb:
      break;
  }
  // Reached by Orb and by a value outside the enumerators.
  return {false, false, 0.09f};
}

}  // namespace

Prefab ProjectileTemplate(const std::string& name, ProjectileKind kind, const std::string& sprite,
                          const Assets& assets, const Layers& layers) {
  SpriteHandle picture = assets.SpriteFor(sprite);
  const Flight flight = FlightOf(kind);
  const int layer = layers.projectile;
  return Prefab{name, [picture, flight, layer](GameObject& root) {
                  root.SetLayer(layer);
                  auto& shot = root.AddComponent<Projectile>();
                  shot.isArrow = flight.isArrow;
                  shot.genExplosion = flight.genExplosion;
                  // Box2D reports contacts only when one body is dynamic; the shot is moved by
                  // its transform, so the body has no gravity and only follows.
                  root.AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
                  // The last argument makes the circle a trigger: the shot reports what it
                  // overlaps without pushing it.
                  root.AddComponent<CircleCollider2D>(flight.radius, Vec2{}, true);
                  auto& r = root.AddComponent<SpriteRenderer>(picture);
                  r.sortingLayerName = kBattleLayer;
                  r.sortingOrder = kProjectileOrder;
                }};
}

Prefab BloodSplashTemplate(const std::string& name, float destroyTime, const Assets& assets) {
  SpriteHandle droplet = assets.SpriteFor(fx::kDroplet);
  return Prefab{name, [droplet, destroyTime](GameObject& root) {
                  // Sixteen droplets live 0.55 seconds each; their end colour has zero alpha, so
                  // they fade out as they fall.
                  auto& ps =
                      AddBurst(root,
                               {16, 0.55f, 1.0f, 2.8f, 0.07f, 7.0f, 0.08f,
                                Color(0.75f, 0.05f, 0.05f, 1), Color(0.45f, 0.02f, 0.02f, 0), 0},
                               droplet);
                  ps.shape = ParticleSystem::Shape::kCone;
                  ps.coneAngle = 70;
                  ps.playOnAwake = true;
                  auto& back = root.AddComponent<AutoDestroy>();
                  back.destroyTime = destroyTime;
                  // The pointer leads to a component of the same object, so both go together. It
                  // needs the particle system to stay at its address while AutoDestroy is added
                  // after it.
                  back.vfx = &ps;
                }};
}

Prefab SplatterTemplate(const std::string& name, const Assets& assets) {
  SpriteHandle splat = assets.SpriteFor(fx::kSplatter);
  return Prefab{name, [splat](GameObject& root) {
                  auto& r = root.AddComponent<SpriteRenderer>(splat);
                  r.sortingLayerName = kBackgroundLayer;
                  // Map pieces share this sorting layer, so the stain shows over those whose order
                  // is below 20.
                  r.sortingOrder = 20;
                  root.AddComponent<BloodSplatter>().bloodSprite = &r;
                }};
}

// Layers three bursts, and a fourth for a big explosion. The first sits on the root and the others
// on child objects, so that each has its own particle system and they all follow the root's
// transform.
Prefab ExplosionTemplate(const std::string& name, bool big, const Assets& assets) {
  SpriteHandle puff = assets.SpriteFor(fx::kPuff), spark = assets.SpriteFor(fx::kSpark);
  // Counts, speeds and most sizes grow by k, lifetimes at most by its square root. A big blast
  // gets int(22 * 2.2) = 48 fire puffs, 22 smoke puffs and 26 sparks, and its fire lasts about
  // 0.67 seconds instead of 0.45.
  const float k = big ? 2.2f : 1.0f;
  return Prefab{
      name, [puff, spark, k, big](GameObject& root) {
        Scene& scene = root.scene();
        AddBurst(root,
                 {int(22 * k), 0.45f * std::sqrt(k), 0.6f * k, 2.4f * k, 0.18f * k, -0.6f,
                  0.06f * k, Color(1, 0.9f, 0.45f, 1), Color(0.9f, 0.25f, 0.05f, 0), 0},
                 puff);
        // Order -1 puts the smoke behind the fire at 0; sparks at 1 and debris at 2 come in front.
        GameObject& smoke = scene.CreateObject("Smoke", &root.transform());
        AddBurst(smoke,
                 {int(10 * k), 0.9f * std::sqrt(k), 0.3f * k, 0.9f * k, 0.24f * k, -0.7f, 0.1f * k,
                  Color(0.42f, 0.4f, 0.4f, 0.75f), Color(0.3f, 0.3f, 0.3f, 0), -1},
                 puff);
        GameObject& sparks = scene.CreateObject("Sparks", &root.transform());
        AddBurst(sparks,
                 {int(12 * k), 0.35f, 2.0f * k, 4.0f * k, 0.06f * std::sqrt(k), 4.0f, 0.05f,
                  Color(1, 0.95f, 0.6f, 1), Color(1, 0.5f, 0.1f, 0), 1},
                 spark);
        // Debris belongs to big explosions alone, so its numbers are final and not multiplied by
        // k.
        if (big) {
          GameObject& debris = scene.CreateObject("Debris", &root.transform());
          auto& d = AddBurst(debris,
                             {18, 1.1f, 2.0f, 4.5f, 0.09f, 7.0f, 0.3f, Color(0.45f, 0.38f, 0.3f, 1),
                              Color(0.35f, 0.3f, 0.25f, 0), 2},
                             nullptr);
          d.shape = ParticleSystem::Shape::kCone;
          d.coneAngle = 55;
        }
        root.AddComponent<DestroyVfx>();
      }};
}

}  // namespace gh::content

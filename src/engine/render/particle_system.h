// A one-shot burst emitter (blood splashes, explosions), simulated on game time in world space:
// particles keep flying where they were thrown even if the emitter moves, and freeze at time
// scale 0.
//
// Its randomness is its own generator, seeded from the emitter's object and the number of times it
// has played. A burst is the same on every run, and effects never shift the game's own random
// draws, whose order the game's outcome depends on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/render/sprite.h"

namespace gh {

struct Particle {
  Vec3 position;  // world
  Vec3 velocity;  // world units per second
  float age = 0;
  float lifetime = 1;
  float size = 0.1f;
  Color color;
};

class ParticleSystem final : public Behaviour {
 public:
  enum class Shape {
    kCircle,  // from points within `radius`, flying outwards
    kCone,    // from the origin, within `coneAngle` degrees of the emitter's up axis
  };
  static constexpr int kMaxBurst = 1000;

  ParticleSystem() { MarkDrawable(); }

  bool playOnAwake = true;  // plays each time the object becomes active
  int burstCount = 12;
  float startLifetime = 0.6f;
  float startSpeedMin = 1, startSpeedMax = 3;
  float startSize = 0.12f;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float gravity = 0;  // world units per second², pulling down
  Shape shape = Shape::kCircle;
  float radius = 0.1f;
  float coneAngle = 25;
  std::shared_ptr<const Sprite> sprite;  // none: the backend draws a round dot
  std::string sortingLayerName = "Effects";
  int sortingOrder = 0;
  uint32_t seed = 0;  // 0: derived from the object

  // Restarts: clears what is flying and throws a new burst at the next simulation step, from
  // where the emitter stands then. An effect switched on and then placed in the same frame
  // bursts where it was placed.
  void Play();
  // Ends the effect at once; nothing stays on screen.
  void Stop();
  // From Play until the last particle has died or Stop.
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the particles `dt` seconds on; the scene does it every frame with the scaled time.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ThrowPendingBurst();
  void Emit(Random& rng);

  std::vector<Particle> particles_;
  bool burstPending_ = false;
  bool playing_ = false;
  uint32_t plays_ = 0;
};

}  // namespace gh

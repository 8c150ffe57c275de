/*
 * Throws one burst of particles per Play and flies it until the last one dies. Play only marks the
 * burst as pending; the next Simulate throws it, reading the transform and the public settings at
 * that moment, then moves, tints and removes particles in that same step. Stop drops both the
 * particles and a pending burst but leaves the play count, so the next Play draws different
 * numbers.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace gh {

void ParticleSystem::Play() {
  particles_.clear();
  ++plays_;
  burstPending_ = true;
  playing_ = true;
}

void ParticleSystem::Stop() {
  particles_.clear();
  burstPending_ = false;
  playing_ = false;
}

void ParticleSystem::ThrowPendingBurst() {
  if (!burstPending_) return;
  burstPending_ = false;
  uint32_t base = seed != 0 ? seed : uint32_t(gameObject().serial() * 2654435761u);
  Random rng(base ^ (plays_ * 0x9E3779B9u));
  Emit(rng);
  // A burst count of 0 or less throws nothing, so the effect ends here.
  playing_ = !particles_.empty();
}

void ParticleSystem::Emit(Random& rng) {
  const Transform& t = transform();
  const Vec3 origin = t.position();
  const Quat turn = t.rotation();
  const int count = std::clamp(burstCount, 0, kMaxBurst);
  const float lifetime = startLifetime > 0 ? startLifetime : 0;
  for (int i = 0; i < count; ++i) {
    float speed =
        rng.Range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
    Vec3 offset, direction;
    if (shape == Shape::kCircle) {
      float angle = rng.Range(0.0f, 2 * kPi);
      float r = radius * std::sqrt(rng.Value());  // even over the disc
      direction = {std::cos(angle), std::sin(angle), 0};
      offset = direction * r;
    } else {
      float half = std::fabs(coneAngle);
      float angle = rng.Range(-half, half) * kPi / 180.0f;
      // Angle 0 points up and positive angles lean left: 30 degrees gives (-0.5, 0.87).
      direction = {-std::sin(angle), std::cos(angle), 0};
    }
    Particle p;
    p.position = origin + turn.Rotate(offset);
    p.velocity = turn.Rotate(direction) * speed;
    p.lifetime = lifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  // Runs before the dt test, so at time scale 0 a new burst still appears, frozen at its start.
  ThrowPendingBurst();
  if (!playing_ || !(dt > 0)) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position: with gravity 10 and dt 0.02, the fall speed grows by 0.2
    // and this step already moves with it.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    float life = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    p.color = Color::Lerp(startColor, endColor, life);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
}

void ParticleSystem::Update() {
  Simulate(scene().time().deltaTime);
}

}  // namespace gh

// A 2D rigid body: the object and the colliders on it and below it (those with no body of their
// own) move as one Box2D body. It has no gravity and never sleeps, so a velocity, once set, holds
// until it is set again or a collision changes it. Box2D moves a body at most 2 units per step
// (100 units a second at the 0.02 s step), which caps both velocity and MovePosition.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics_body.h"

namespace gh {

class Collider2D;

enum class RigidbodyType2D {
  Dynamic,    // simulated; touches everything, including static and kinematic colliders
  Kinematic,  // moved only by its velocity or position; touches only dynamic bodies
};

class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic) : type_(type) {}
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  // On by default: units pushed by others keep standing upright.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Where the body is: its object's world x and y.
  Vec2 position() const;
  // Moves the body to `target` during the next physics step, colliding on the way. The velocity
  // is left as it was, so the body goes on with it in the steps after.
  void MovePosition(Vec2 target);

 private:
  friend class Physics2D;
  friend class Collider2D;
  void OnActivation(bool activeNow) override;
  void OnDetach() override;

  void CreateBody();
  void ReleaseBody();
  // Colliders below this object that were bound elsewhere join this body.
  void AdoptColliders();
  void KeepCrowdMass();

  RigidbodyType2D type_;
  bool freezeRotation_ = true;
  Vec2 velocity_;  // kept while there is no body
  std::optional<Vec2> moveTarget_;
  Vec2 velocityBeforeMove_;
  SyncedBody body_;
  size_t registryIndex_ = 0;
  bool mapped_ = false;  // the body the colliders of its object join (the object's first)
  // Its body and object are where they were at the last step (SyncedBody::Push); beside the
  // body, which the step reads with it.
  bool settled_ = false;
  Collider2D* crowdCollider_ = nullptr;  // bound to this body without a fixture
  // The body's place as the last step left it (Physics2D::BeginMoves lets it rest).
  std::array<float, 9> restState_{};
  bool restKnown_ = false;
};

}  // namespace gh

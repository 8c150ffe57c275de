/*
 * Ties a Box2D body to the object's activation and keeps its settings while there is none.
 * Activation builds the body from the stored type, velocity and freeze flag, then takes over the
 * colliders that belong to it. Deactivation, detaching and destruction all end in ReleaseBody,
 * which does nothing when the body is already gone. Setters store their value and also pass it to
 * a body that exists.
 */
#include "engine/rigidbody.h"

#include <vector>

#include "engine/collider.h"
#include "engine/physics.h"
#include "engine/physics_world.h"
#include "engine/scene.h"

namespace gh {

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  return type == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  ReleaseBody();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (body_) body_.get()->SetType(ToBox2D(type));
  KeepCrowdMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_.get()->SetFixedRotation(freeze);
  KeepCrowdMass();
}

// Box2D recomputed the mass from the fixtures, which a crowd collider does not have.
void Rigidbody2D::KeepCrowdMass() {
  if (crowdCollider_ && !crowdCollider_->RebindIfCrowdChanged()) crowdCollider_->ApplyCrowdMass();
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_.get()->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_.get()->SetLinearVelocity(b2Vec2(v.x, v.y));
}

Vec2 Rigidbody2D::position() const {
  return transform().position().xy();
}

void Rigidbody2D::MovePosition(Vec2 target) {
  // Only stored here: a later call before the move is carried out replaces the target, and
  // ReleaseBody drops it.
  moveTarget_ = target;
}

void Rigidbody2D::OnActivation(bool activeNow) {
  if (activeNow)
    CreateBody();
  else
    ReleaseBody();
}

void Rigidbody2D::OnDetach() {
  ReleaseBody();
}

void Rigidbody2D::CreateBody() {
  if (body_) return;
  Physics2D& physics = scene().physics();
  Pose2 pose = PoseOf(transform());
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.position.Set(pose.position.x, pose.position.y);
  def.angle = pose.angle;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  def.fixedRotation = freezeRotation_;
  def.gravityScale = 0;
  // A sleeping body would drop a small velocity and miss contacts while moved by its transform.
  def.allowSleep = false;
  b2Body* body = physics.world().CreateBody(&def);
  // Box2D returns null while its world is locked in a step; nothing is registered then, and
  // velocity() keeps answering from the stored value.
  if (!body) return;
  body_.Attach(BodyHandle(body), transform());
  physics.AddBody(*this);
  AdoptColliders();
}

void Rigidbody2D::ReleaseBody() {
  if (!body_) return;
  b2Body* body = body_.get();
  b2Vec2 v = body->GetLinearVelocity();
  // Collisions may have changed the velocity since it was set, so the body's own value is saved
  // for the next CreateBody.
  velocity_ = {v.x, v.y};
  // A fixture never outlives its body: the colliders let go first.
  if (crowdCollider_) crowdCollider_->Unbind();
  for (b2Fixture* f = body->GetFixtureList(); f;) {
    // Read before Unbind, which may destroy the fixture and its link to the next one.
    b2Fixture* next = f->GetNext();
    if (Collider2D* c = ColliderOf(*f)) c->Unbind();
    f = next;
  }
  scene().physics().RemoveBody(*this);
  body_.Reset();
  moveTarget_.reset();
}

void Rigidbody2D::AdoptColliders() {
  Physics2D& physics = scene().physics();
  std::vector<Collider2D*> colliders;
  gameObject().GetComponentsInChildren(colliders, true);
  for (Collider2D* c : colliders)
    if (c->isInWorld() && c->rigidbody_ != this && physics.FindBodyFor(*c) == this) {
      // Reached only by a collider bound elsewhere whose lookup names this body, so one that
      // belongs to another body below stays there.
      c->Unbind();
      c->Bind();
    }
}

}  // namespace gh

#include "engine/physics_body.h"

#include <cmath>

#include "engine/physics_world.h"
#include "engine/transform.h"

namespace gh {

void B2BodyDeleter::operator()(b2Body* body) const {
  WorldOf(*body).DestroyBodySafely(body);
}

void B2FixtureDeleter::operator()(b2Fixture* fixture) const {
  WorldOf(*fixture->GetBody()).DestroyFixtureSafely(fixture);
}

PhysicsWorld::~PhysicsWorld() {
  FlushGraveyard();
}

void PhysicsWorld::DestroyBodySafely(b2Body* body) {
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
  if (IsLocked())
    deadBodies_.push_back(body);
  else
    DestroyBody(body);
}

void PhysicsWorld::DestroyFixtureSafely(b2Fixture* fixture) {
  // The collider may be gone before the step ends: contacts must not reach it any more.
  fixture->GetUserData().pointer = 0;
  if (IsLocked())
    deadFixtures_.push_back(fixture);
  else
    fixture->GetBody()->DestroyFixture(fixture);
}

void PhysicsWorld::FlushGraveyard() {
  // Fixtures first: destroying a body destroys its fixtures too.
  for (b2Fixture* f : deadFixtures_) f->GetBody()->DestroyFixture(f);
  deadFixtures_.clear();
  for (b2Body* b : deadBodies_) DestroyBody(b);
  deadBodies_.clear();
}

bool Affine2::NearlyEquals(const Affine2& o, float tolerance) const {
  auto near = [tolerance](float p, float q) { return std::fabs(p - q) <= tolerance; };
  return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d) && near(tx, o.tx) &&
         near(ty, o.ty);
}

Pose2 PoseOf(const Transform& t) {
  const float* m = t.localToWorld().m;
  // The turn is read from the y axis, which mirroring in x leaves alone (a 180° turn about y
  // is a mirror to the side camera, not a half-turn in the plane).
  float angle;
  if (m[4] == 0 && m[5] > 0)
    angle = -m[4];  // what atan2 gives an upright object, its zero's sign included
  else
    angle = (m[4] != 0 || m[5] != 0) ? std::atan2(-m[4], m[5]) : std::atan2(m[1], m[0]);
  return {{m[12], m[13]}, angle};
}

Affine2 RelativeTo(const Transform& t, Pose2 body) {
  const float* m = t.localToWorld().m;
  // An unturned body, the usual one, needs no call: cos(±0) is 1, sin(±0) is ±0.
  const bool unturned = body.angle == 0;
  const float cs = unturned ? 1.0f : std::cos(body.angle);
  const float sn = unturned ? body.angle : std::sin(body.angle);
  // Rotate by -angle: (x, y) -> (cs·x + sn·y, -sn·x + cs·y).
  auto unturn = [cs, sn](float x, float y) { return Vec2{cs * x + sn * y, -sn * x + cs * y}; };
  Vec2 col0 = unturn(m[0], m[1]);
  Vec2 col1 = unturn(m[4], m[5]);
  Vec2 t0 = unturn(m[12] - body.position.x, m[13] - body.position.y);
  return {col0.x, col0.y, col1.x, col1.y, t0.x, t0.y};
}

Pose2 PoseOf(const b2Body& body) {
  b2Vec2 p = body.GetPosition();
  return {{p.x, p.y}, body.GetAngle()};
}

void SyncedBody::Attach(BodyHandle body, const Transform& t) {
  body_ = std::move(body);
  transformPose_ = PoseOf(t);
  bodyPose_ = PoseOf(*body_);
  bodyMoved_ = true;
  planeKnown_ = false;
}

bool SyncedBody::Push(const Transform& t) {
  const float* m = t.localToWorld().m;
  const Affine2 plane{m[0], m[1], m[4], m[5], m[12], m[13]};
  // Compared as numbers: a zero that only changed its sign changes nothing worked out from them.
  const bool same = planeKnown_ && plane == plane_;
  plane_ = plane;
  planeKnown_ = true;
  Pose2 now = PoseOf(t);
  if (now != transformPose_) {
    body_->SetTransform(b2Vec2(now.position.x, now.position.y), now.angle);
    transformPose_ = now;
    bodyPose_ = PoseOf(*body_);
    bodyMoved_ = true;
  }
  const bool settled = same && !bodyMoved_;
  bodyMoved_ = false;
  return settled;
}

void SyncedBody::Pull(Transform& t) {
  Pose2 now = PoseOf(*body_);
  if (now == bodyPose_) return;
  bodyMoved_ = true;
  Vec3 was = t.position();
  t.SetPosition({now.position.x, now.position.y, was.z});
  if (now.angle != bodyPose_.angle) {
    float turnDeg = (now.angle - bodyPose_.angle) * 180.0f / kPi;
    t.SetRotation(Quat::AxisAngle({0, 0, 1}, turnDeg) * t.rotation());
  }
  bodyPose_ = now;
  transformPose_ = PoseOf(t);
}

}  // namespace gh

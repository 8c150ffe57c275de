// How a scene transform and a Box2D body follow each other: owning handles for bodies and
// fixtures, the planar pose of a transform, and a body that is kept in step with a transform.
// Box2D itself stays out of this header.
#pragma once

#include <memory>

#include "engine/math.h"

class b2Body;
class b2Fixture;

namespace gh {

class Transform;

// Destroying a body or fixture while the world is stepping is not allowed, so these defer the
// destruction to the end of the step when that happens.
struct B2BodyDeleter {
  void operator()(b2Body* body) const;
};
struct B2FixtureDeleter {
  void operator()(b2Fixture* fixture) const;
};
using BodyHandle = std::unique_ptr<b2Body, B2BodyDeleter>;
using FixtureHandle = std::unique_ptr<b2Fixture, B2FixtureDeleter>;

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  bool NearlyEquals(const Affine2& o, float tolerance) const;
  bool operator==(const Affine2&) const = default;
};

// A collider's shape in its body's space.
struct ShapeOutline {
  bool circle = true;
  Vec2 centre;
  float radius = 0;  // circle
  Vec2 halfExtent;   // box
  float angle = 0;   // box
};

// A body's place in the plane: position and turn about z, in radians.
struct Pose2 {
  Vec2 position;
  float angle = 0;
  bool operator==(const Pose2&) const = default;
};

// The transform's world position and turn about z. Mirroring and scale are not part of a
// body's pose: the colliders' shapes carry them.
Pose2 PoseOf(const Transform& t);
// The transform's world matrix in the plane, seen from a body at `body`.
Affine2 RelativeTo(const Transform& t, Pose2 body);
Pose2 PoseOf(const b2Body& body);

// A body that follows its transform. Between steps the transform is the truth: Push moves the
// body when the transform has moved since the last sync; after a step Pull moves the transform
// when the simulation has moved the body.
class SyncedBody {
 public:
  // Takes a body just created at the transform's pose.
  void Attach(BodyHandle body, const Transform& t);
  void Reset() { body_.reset(); }
  b2Body* get() const { return body_.get(); }
  explicit operator bool() const { return bool(body_); }

  // True when the body and the transform's matrix in the plane (mirroring and scale with it)
  // are as they were at the last Push: what rests on them need not be worked out again.
  bool Push(const Transform& t);
  void Pull(Transform& t);

 private:
  BodyHandle body_;
  Pose2 transformPose_;    // what the transform showed at the last sync
  Pose2 bodyPose_;         // what the body had at the last sync
  bool bodyMoved_ = true;  // bodyPose_ changed since the last Push
  bool planeKnown_ = false;
  Affine2 plane_;  // the transform's matrix in the plane at the last Push
};

}  // namespace gh

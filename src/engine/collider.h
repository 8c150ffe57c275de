// 2D colliders. A collider belongs to the Rigidbody2D on its own object or, failing that, on the
// nearest ancestor (a compound body); with neither it has a static body of its own. Only
// colliders on active objects take part. Mirroring (a negative scale or a half-turn about y)
// and scale apply to the offset and the size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics_body.h"

namespace gh {

class Rigidbody2D;
class Physics2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // A trigger reports contacts (OnTriggerEnter2D) and never pushes.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // The body this collider moves with; null for a collider on its own static body or not
  // taking part (inactive).
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // In the world now: on an active object, with its fixture or as a crowd collider.
  bool isInWorld() const { return fixture_ || crowd_; }
  // Kept out of the broad phase on a crowd layer (Physics2D::SetCrowdLayer).
  bool isCrowd() const { return crowd_; }
  // Creation order among colliders; queries return their results in this order.
  uint64_t serial() const { return serial_; }

 protected:
  Collider2D(Vec2 offset, bool isTrigger) : offset_(offset), isTrigger_(isTrigger) {}
  // The collider's shape in body space, given its object's matrix in body space.
  virtual ShapeOutline OutlineIn(const Affine2& toBody) const = 0;
  // Applies a changed size or radius.
  void Reshape();

 private:
  friend class Physics2D;
  friend class Rigidbody2D;
  void OnAttach() override;
  void OnActivation(bool activeNow) override;
  void OnLayerChanged() override;
  void OnDetach() override;

  void Activate();
  void Deactivate();
  void Bind();
  void Unbind();
  // Lets go of the fixture and the own body without telling the world.
  void Release();
  // A trigger circle on a crowd layer, alone on a dynamic body.
  bool QualifiesAsCrowd(const ShapeOutline& outline, const b2Body* body) const;
  // Gives the body the mass its fixture would give it, as Box2D sums it.
  void ApplyCrowdMass();
  // Binds again when the crowd rule now decides otherwise; true if it did.
  bool RebindIfCrowdChanged();
  b2Body* boundBody() const;
  // Rebuilds the shape when the object moved relative to its body; true if it did.
  bool FollowTransform();
  void WriteShape();
  Physics2D& physics() const;

  Vec2 offset_;
  bool isTrigger_;
  bool active_ = false;
  uint64_t serial_ = 0;
  size_t registryIndex_ = 0;
  Rigidbody2D* rigidbody_ = nullptr;
  uint64_t bodyLinksSeen_ = 0;  // Physics2D::bodyLinks_ when rigidbody_ was last found right
  SyncedBody staticBody_;
  FixtureHandle fixture_;
  bool crowd_ = false;
  int layer_ = 0;  // the object's layer, kept while in the world so that sweeps need not ask it
  ShapeOutline crowdShape_;  // in body space, while crowd_
  Affine2 toBody_;
  size_t crowdSlot_ = 0;    // in Physics2D::crowdTable_, while crowd_
  size_t fixtureSlot_ = 0;  // in Physics2D::fixtured_, while it has a fixture
  // Its run of Physics2D::touching_, written by the sweep numbered touchSweep_.
  uint64_t touchSweep_ = 0;
  uint32_t touchBegin_ = 0, touchCount_ = 0;
  // The object's first components that are known to hear no trigger contacts (components are
  // never taken off an object, and a behaviour that does not listen never will).
  size_t deafComponents_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {}, bool isTrigger = false);
  float radius() const { return radius_; }
  // A negative radius counts as 0.
  void SetRadius(float radius);

 private:
  ShapeOutline OutlineIn(const Affine2& toBody) const override;
  float radius_;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}, bool isTrigger = false);
  Vec2 size() const { return size_; }
  // Negative sides count as 0.
  void SetSize(Vec2 size);

 private:
  ShapeOutline OutlineIn(const Affine2& toBody) const override;
  Vec2 size_;
};

}  // namespace gh

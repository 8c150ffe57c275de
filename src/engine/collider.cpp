#include "engine/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/physics_world.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"

namespace gh {

namespace {

// Thinner boxes make degenerate Box2D polygons; a box scaled flat keeps this much.
constexpr float kMinHalfExtent = b2_linearSlop;
// A collider's place in its body is rebuilt only past float noise from moving parents.
constexpr float kPlacementTolerance = 1e-4f;

void WriteOutline(b2Shape& shape, const ShapeOutline& o) {
  if (o.circle) {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p.Set(o.centre.x, o.centre.y);
    circle.m_radius = o.radius;
  } else {
    static_cast<b2PolygonShape&>(shape).SetAsBox(o.halfExtent.x, o.halfExtent.y,
                                                 b2Vec2(o.centre.x, o.centre.y), o.angle);
  }
}

}  // namespace

Collider2D::~Collider2D() {
  Deactivate();
}

Physics2D& Collider2D::physics() const {
  return scene().physics();
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  if (RebindIfCrowdChanged()) return;
  if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  Reshape();
}

void Collider2D::Reshape() {
  if (isInWorld()) WriteShape();
}

void Collider2D::OnAttach() {
  serial_ = physics().NextColliderSerial();
}

void Collider2D::OnActivation(bool activeNow) {
  if (activeNow)
    Activate();
  else
    Deactivate();
}

void Collider2D::OnLayerChanged() {
  layer_ = gameObject().layer();
  if (!isInWorld() || RebindIfCrowdChanged()) return;
  if (crowd_) physics().ReshapeCrowd(*this);
  if (fixture_) {
    b2Filter filter = fixture_->GetFilterData();
    filter.categoryBits = uint16_t(gameObject().layer());
    fixture_->SetFilterData(filter);  // refilters too
  }
  RefreshPairs(*boundBody());
  physics().Changed();
}

bool Collider2D::RebindIfCrowdChanged() {
  if (!isInWorld()) return false;
  b2Body* body = boundBody();
  const bool others = fixture_ ? body->GetFixtureList() != fixture_.get() || fixture_->GetNext()
                               : body->GetFixtureList() != nullptr;
  const bool crowd = !others && QualifiesAsCrowd(OutlineIn(toBody_), body);
  if (crowd == crowd_) return false;
  Unbind();
  Bind();
  return true;
}

bool Collider2D::QualifiesAsCrowd(const ShapeOutline& outline, const b2Body* body) const {
  return outline.circle && isTrigger_ && rigidbody_ && body->GetType() == b2_dynamicBody &&
         physics().IsCrowdLayer(gameObject().layer()) &&
         (!rigidbody_->crowdCollider_ || rigidbody_->crowdCollider_ == this);
}

void Collider2D::ApplyCrowdMass() {
  b2Body* body = boundBody();
  b2CircleShape circle;
  circle.m_p.Set(crowdShape_.centre.x, crowdShape_.centre.y);
  circle.m_radius = crowdShape_.radius;
  b2MassData shape;
  circle.ComputeMass(&shape, 1);
  // The sums Box2D makes over a body's fixtures, for the one fixture this would be.
  float mass = 0;
  b2Vec2 centre = b2Vec2_zero;
  float inertia = 0;
  mass += shape.mass;
  centre += shape.mass * shape.center;
  inertia += shape.I;
  if (mass > 0) centre *= 1.0f / mass;
  b2MassData data;
  data.mass = mass;
  data.center = centre;
  data.I = inertia;
  body->SetMassData(&data);
}

b2Body* Collider2D::boundBody() const {
  if (fixture_) return fixture_->GetBody();
  if (crowd_ && rigidbody_) return rigidbody_->body_.get();
  return nullptr;
}

void Collider2D::OnDetach() {
  Deactivate();
}

void Collider2D::Activate() {
  if (active_) return;
  active_ = true;
  layer_ = gameObject().layer();
  physics().AddCollider(*this);
  Bind();
}

void Collider2D::Deactivate() {
  if (!active_) return;
  Unbind();
  physics().RemoveCollider(*this);
  active_ = false;
}

void Collider2D::Bind() {
  Physics2D& ph = physics();
  rigidbody_ = ph.FindBodyFor(*this);
  bodyLinksSeen_ = ph.bodyLinks_;
  b2Body* body = rigidbody_ ? rigidbody_->body_.get() : nullptr;
  if (!body) {
    rigidbody_ = nullptr;
    Pose2 pose = PoseOf(transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle;
    b2Body* own = ph.world().CreateBody(&def);
    if (!own) return;  // the world is stepping; the next step binds it
    staticBody_.Attach(BodyHandle(own), transform());
    body = own;
  }
  toBody_ = RelativeTo(transform(), PoseOf(*body));
  ShapeOutline outline = OutlineIn(toBody_);
  if (body->GetFixtureList() == nullptr && QualifiesAsCrowd(outline, body)) {
    crowd_ = true;
    crowdShape_ = outline;
    rigidbody_->crowdCollider_ = this;
    ApplyCrowdMass();
    ph.JoinCrowd(*this);
    ph.Changed(gameObject().layer());
    return;
  }
  // A fixture joining a crowd collider's body: that one takes a fixture too.
  Collider2D* crowd = rigidbody_ ? rigidbody_->crowdCollider_ : nullptr;
  if (crowd) crowd->Unbind();
  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape& shape = outline.circle ? static_cast<b2Shape&>(circle) : box;
  WriteOutline(shape, outline);
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = isTrigger_;
  def.density = 1;
  def.friction = 0;  // units in a crowd slide past each other
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // Box2D's own filter bits go unused (the contact filter asks the layers), so the category
  // carries the layer's number: circle queries test it without leaving the fixture.
  def.filter.categoryBits = uint16_t(gameObject().layer());
  fixture_ = FixtureHandle(body->CreateFixture(&def));
  if (fixture_) ph.AddFixtured(*this);
  ph.Changed(gameObject().layer());
  if (crowd) crowd->Bind();
}

void Collider2D::Unbind() {
  if (!isInWorld()) {
    Release();
    return;
  }
  Physics2D& ph = physics();
  ph.Changed(gameObject().layer());
  ph.ForgetCrowdContacts(*this);
  if (crowd_) {
    // What Box2D does when a body loses its last fixture.
    if (b2Body* body = boundBody()) body->ResetMassData();
  }
  Release();
}

void Collider2D::Release() {
  physics().Unfollow(*this);
  if (crowd_) physics().LeaveCrowd(*this);
  if (fixture_) physics().RemoveFixtured(*this);
  if (crowd_ && rigidbody_ && rigidbody_->crowdCollider_ == this)
    rigidbody_->crowdCollider_ = nullptr;
  crowd_ = false;
  fixture_.reset();
  staticBody_.Reset();
  rigidbody_ = nullptr;
}

bool Collider2D::FollowTransform() {
  Affine2 now = RelativeTo(transform(), PoseOf(*boundBody()));
  if (now.NearlyEquals(toBody_, kPlacementTolerance)) return false;
  toBody_ = now;
  WriteShape();
  return true;
}

void Collider2D::WriteShape() {
  // Changed in place, so contacts in progress carry on instead of beginning again.
  const ShapeOutline outline = OutlineIn(toBody_);
  b2Body* body = boundBody();
  if (crowd_) {
    crowdShape_ = outline;  // a circle still: only circles are crowd colliders
    ApplyCrowdMass();
    physics().ReshapeCrowd(*this);
  } else {
    WriteOutline(*fixture_->GetShape(), outline);
    if (body->GetType() == b2_dynamicBody) body->ResetMassData();
  }
  RefreshPairs(*body);
  physics().Changed(gameObject().layer());
}

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset, bool isTrigger)
    : Collider2D(offset, isTrigger), radius_(std::max(radius, 0.0f)) {}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  Reshape();
}

ShapeOutline CircleCollider2D::OutlineIn(const Affine2& toBody) const {
  float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
  ShapeOutline o;
  o.circle = true;
  o.centre = toBody.Apply(offset());
  o.radius = radius_ * scale;
  return o;
}

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool isTrigger)
    : Collider2D(offset, isTrigger), size_(std::max(size.x, 0.0f), std::max(size.y, 0.0f)) {}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  Reshape();
}

ShapeOutline BoxCollider2D::OutlineIn(const Affine2& toBody) const {
  Vec2 across = toBody.ApplyVector({size_.x, 0});
  Vec2 up = toBody.ApplyVector({0, size_.y});
  float width = across.Length(), height = up.Length();
  ShapeOutline o;
  o.circle = false;
  o.centre = toBody.Apply(offset());
  o.halfExtent = {std::max(width / 2, kMinHalfExtent), std::max(height / 2, kMinHalfExtent)};
  // Taken from the up side, which a mirror in x leaves pointing the same way.
  if (height > 0)
    o.angle = std::atan2(-up.x, up.y);
  else if (width > 0)
    o.angle = std::atan2(across.y, across.x);
  return o;
}

}  // namespace gh

#include "engine/physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/lane_index.h"
#include "engine/nearly_sorted.h"
#include "engine/physics_world.h"
#include "engine/radix_sort.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"

namespace gh {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool IsLayer(int layer) {
  return layer >= 0 && layer < 32;
}

bool BySerial(const Collider2D* p, const Collider2D* q) {
  return p->serial() < q->serial();
}

b2CircleShape CircleOf(Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_p.Set(centre.x, centre.y);
  circle.m_radius = radius;
  return circle;
}

b2CircleShape CircleOf(const ShapeOutline& o) {
  return CircleOf(o.centre, o.radius);
}

// The circle's box at `xf`, as its ComputeAABB makes it, without the call into the library; `at`
// is where the circle's centre is in the world.
b2AABB CircleBox(const b2CircleShape& circle, const b2Transform& xf, b2Vec2* at = nullptr) {
  const b2Vec2 p = b2Mul(xf, circle.m_p);
  if (at) *at = p;
  b2AABB box;
  box.lowerBound.Set(p.x - circle.m_radius, p.y - circle.m_radius);
  box.upperBound.Set(p.x + circle.m_radius, p.y + circle.m_radius);
  return box;
}

// Whether the shape, at `xf`, overlaps the circle.
bool ShapeOverlaps(const b2Shape* shape, const b2Transform& xf, const b2CircleShape& circle) {
  // Units are circles: two circles need no distance algorithm.
  if (shape->GetType() == b2Shape::e_circle) {
    auto* other = static_cast<const b2CircleShape*>(shape);
    float reach = circle.m_radius + other->m_radius;
    return b2DistanceSquared(b2Mul(xf, other->m_p), circle.m_p) <= reach * reach;
  }
  b2Transform origin;
  origin.SetIdentity();
  return b2TestOverlap(&circle, 0, shape, 0, origin, xf);
}

bool ShapeOverlaps(const b2Fixture& fixture, const b2CircleShape& circle) {
  return ShapeOverlaps(fixture.GetShape(), fixture.GetBody()->GetTransform(), circle);
}

// Whether two shapes touch as a Box2D trigger contact decides it: the polygon of a polygon and
// circle pair goes first. The crowd's shape is a circle.
bool Touching(const b2CircleShape& crowd, const b2Transform& crowdXf, const b2Shape& other,
              const b2Transform& otherXf) {
  if (other.GetType() != b2Shape::e_circle)
    return b2TestOverlap(&other, 0, &crowd, 0, otherXf, crowdXf);
  // Box2D's test of two circles compares the distance of their centres, worked out in floats,
  // with the sum of their radii plus a few ulps. Pairs clear of that edge by far more than any
  // rounding are decided here; the test itself decides the rest.
  const auto& circle = static_cast<const b2CircleShape&>(other);
  const b2Vec2 a = b2Mul(crowdXf, crowd.m_p), b = b2Mul(otherXf, circle.m_p);
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float apart = dx * dx + dy * dy;
  const float reach = crowd.m_radius + circle.m_radius;
  const float room =
      1e-3f + 1e-5f * (std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y) + reach);
  if (reach > room && apart < (reach - room) * (reach - room)) return true;
  if (apart > (reach + room) * (reach + room)) return false;
  return b2TestOverlap(&crowd, 0, &other, 0, crowdXf, otherXf);
}

b2CircleShape QueryCircle(Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_p.Set(centre.x, centre.y);
  circle.m_radius = radius > 0 ? radius : 0;
  return circle;
}

// Takes list[i] out by moving the last entry into its place; `seat` tells that entry its new place.
template <class T, class Seat>
void SwapOut(std::vector<T>& list, size_t i, Seat seat) {
  list[i] = std::move(list.back());
  seat(list[i], i);
  list.pop_back();
}

bool OnLayers(const b2Fixture& fixture, uint32_t mask) {
  return mask >> fixture.GetFilterData().categoryBits & 1u;
}

// Exact circle overlap on top of the broad-phase box search.
class CircleQuery : public b2QueryCallback {
 public:
  CircleQuery(Vec2 centre, float radius, uint32_t mask)
      : circle_(QueryCircle(centre, radius)), mask_(mask) {}

  b2AABB Box() const {
    b2AABB box;
    box.lowerBound = circle_.m_p - b2Vec2(circle_.m_radius, circle_.m_radius);
    box.upperBound = circle_.m_p + b2Vec2(circle_.m_radius, circle_.m_radius);
    return box;
  }

  bool ReportFixture(b2Fixture* fixture) override {
    if (!OnLayers(*fixture, mask_)) return true;
    Collider2D* c = ColliderOf(*fixture);
    if (!c) return true;
    if (ShapeOverlaps(*fixture, circle_)) hits.push_back(c);
    return true;
  }

  std::vector<Collider2D*> hits;

 private:
  b2CircleShape circle_;
  uint32_t mask_;
};

}  // namespace

// Box2D's filter bits are 16 wide; layers are 32, so the filter asks the objects' layers now.
// Trigger contacts are only recorded here: callbacks may create or destroy objects, which the
// world does not allow while it steps.
class Physics2D::ContactRelay : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactRelay(Physics2D& physics) : physics_(physics) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider2D* ca = ColliderOf(*a);
    Collider2D* cb = ColliderOf(*b);
    return ca && cb && physics_.LayersCollide(ca->gameObject().layer(), cb->gameObject().layer());
  }

  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    Collider2D* ca = ColliderOf(*a);
    Collider2D* cb = ColliderOf(*b);
    if (ca && cb) physics_.began_.push_back(TriggerContact::Of(ca, ca->serial(), cb, cb->serial()));
  }

 private:
  Physics2D& physics_;
};

struct Physics2D::CrowdMember {
  float lowX, highX, lowY, highY;
  Collider2D* collider;
  const b2Body* body;
  uint64_t serial;
  Vec2 centre;  // in body space
  float radius;
  int layer;
  uint32_t entry;  // in crowdTable_
};

Physics2D::Physics2D(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<PhysicsWorld>()),
      relay_(std::make_unique<ContactRelay>(*this)) {
  world_->SetContactFilter(relay_.get());
  world_->SetContactListener(relay_.get());
  world_->SetAllowSleeping(false);
  collides_.fill(0xFFFFFFFFu);
}

Physics2D::~Physics2D() {
  // The scene releases its objects first; anything left lets go of its handles here, while
  // the world they point into still exists.
  crowdTable_.clear();
  fixtured_.clear();
  for (Collider2D* c : std::vector<Collider2D*>(colliders_)) {
    c->Release();
    c->active_ = false;
  }
  for (Rigidbody2D* rb : bodies_) rb->body_.Reset();
  colliders_.clear();
  follows_.clear();
  bodies_.clear();
  bodyByObject_.clear();
  world_.reset();
}

void Physics2D::Step(float dt) {
  Changed();
  PushTransforms();
  SyncColliders();
  BeginMoves(dt);
  began_.clear();
  FindCrowdContacts();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  world_->FlushGraveyard();
  EndMoves();
  PlaceCrowd();
  Changed();
  DispatchTriggers();
}

void Physics2D::PushTransforms() {
  for (Rigidbody2D* rb : bodies_) rb->settled_ = rb->body_.Push(rb->transform());
}

void Physics2D::SyncColliders() {
  for (size_t i = 0; i < colliders_.size(); ++i) {
    // A collider on its body's own object, looked at since it was bound, whose body and object
    // are where they were at the last step: what it would work out again is what it has.
    if (const Rigidbody2D* follows = follows_[i]; follows && follows->settled_) continue;
    Collider2D* c = colliders_[i];
    // Re-parented under another body, or its body went away: it joins the one it has now. A
    // collider on its body's own object keeps it while the body lasts.
    const Rigidbody2D* rb = c->rigidbody_;
    const bool own = rb && rb->mapped_ && &rb->gameObject() == &c->gameObject();
    const bool kept = c->bodyLinksSeen_ == bodyLinks_ || own;
    if (!c->isInWorld() || (!kept && FindBodyFor(*c) != rb)) {
      c->Unbind();
      c->Bind();
      continue;
    }
    c->bodyLinksSeen_ = bodyLinks_;
    if (c->staticBody_) c->staticBody_.Push(c->transform());
    c->FollowTransform();
    follows_[i] = own && !c->staticBody_ ? rb : nullptr;
  }
}

void Physics2D::Unfollow(const Collider2D& c) {
  const size_t i = c.registryIndex_;
  if (i < colliders_.size() && colliders_[i] == &c) follows_[i] = nullptr;
}

namespace {

// Everything of a body's place that a step at rest computes again. A step made it, so a step
// with no velocity and no force computes each number the same again.
std::array<float, 9> RestStateOf(const b2Body& body) {
  const b2Transform& xf = body.GetTransform();
  const b2Vec2 centre = body.GetWorldCenter(), local = body.GetLocalCenter();
  return {xf.p.x, xf.p.y, xf.q.s, xf.q.c, centre.x, centre.y, body.GetAngle(), local.x, local.y};
}

bool IsPositiveZero(float f) {
  return std::bit_cast<uint32_t>(f) == 0;
}

// Whether a step would leave the body exactly as it is: no velocity, and its place one that a
// step made (a step adds a zero to each number, which changes only a negative zero).
bool AtRest(const b2Body& body, const std::array<float, 9>& leftByStep) {
  const b2Vec2 v = body.GetLinearVelocity();
  if (!IsPositiveZero(v.x) || !IsPositiveZero(v.y) || !IsPositiveZero(body.GetAngularVelocity()))
    return false;
  const std::array<float, 9> now = RestStateOf(body);
  for (float f : now)
    if (std::bit_cast<uint32_t>(f) == 0x80000000u) return false;
  return std::memcmp(now.data(), leftByStep.data(), sizeof now) == 0;
}

}  // namespace

void Physics2D::BeginMoves(float dt) {
  sleeping_.assign(bodies_.size(), false);
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i];
    b2Body* body = rb->body_.get();
    if (rb->moveTarget_) {
      b2Vec2 target(rb->moveTarget_->x, rb->moveTarget_->y);
      rb->velocityBeforeMove_ = rb->velocity();
      if (dt > 0)
        // The velocity that covers the distance in this step; the old one returns after it.
        body->SetLinearVelocity((1.0f / dt) * (target - body->GetPosition()));
      else
        body->SetTransform(target, body->GetAngle());
    }
    // A crowd body has no fixture, so no contact, and no joint: nothing but its velocity moves
    // it. Put to sleep, it keeps its numbers and its zero velocity until something wakes it.
    const bool still = rb->crowdCollider_ && rb->restKnown_ && body->GetType() == b2_dynamicBody &&
                       AtRest(*body, rb->restState_);
    if (body->IsAwake() == still) body->SetAwake(!still);
    sleeping_[i] = still && !rb->moveTarget_;
  }
}

void Physics2D::EndMoves() {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    // Asleep, a body comes out of the step exactly as it went in, at rest where the last step
    // left it: its rest state and its transform stand as they are.
    if (i < sleeping_.size() && sleeping_[i]) continue;
    Rigidbody2D* rb = bodies_[i];
    b2Body* body = rb->body_.get();
    rb->restKnown_ = rb->crowdCollider_ != nullptr;
    if (rb->restKnown_) rb->restState_ = RestStateOf(*body);
    if (rb->moveTarget_) {
      Vec2 v = rb->velocityBeforeMove_;
      body->SetLinearVelocity(b2Vec2(v.x, v.y));
      rb->moveTarget_.reset();
    }
    rb->body_.Pull(rb->transform());
  }
}

// The components known not to listen are passed over: a crowd of units hears none of the
// thousands of contacts that projectiles flying through it make.
void Physics2D::NotifyTrigger(Collider2D& self, Collider2D& other) {
  const auto& components = self.gameObject().components();
  // Behaviours added by a callback hear of the next contact, not of this one.
  const size_t count = components.size();
  bool deafSoFar = true;
  for (size_t i = self.deafComponents_; i < count && i < components.size(); ++i) {
    Behaviour* b = components[i]->AsBehaviour();
    if (!b || !b->hearsTriggers()) {
      if (deafSoFar) self.deafComponents_ = i + 1;
      continue;
    }
    deafSoFar = false;
    if (b->isActiveAndEnabled()) b->OnTriggerEnter2D(other);
  }
}

void Physics2D::DispatchTriggers() {
  if (began_.empty()) return;
  // No object is released before the end of the frame, so every collider named here outlives
  // the callbacks, whatever they destroy.
  std::vector<TriggerContact>& contacts = dispatched_;
  contacts.swap(began_);
  began_.clear();
  // Box2D's own order follows its broad-phase; creation order keeps runs repeatable. Serials
  // are unique, so a pair found twice is the same contact twice, kept once.
  SortByPair(
      contacts, dispatchRoom_, [](const TriggerContact& c) { return c.first; },
      [](const TriggerContact& c) { return c.second; });
  contacts.erase(std::unique(contacts.begin(), contacts.end(),
                             [](const TriggerContact& p, const TriggerContact& q) {
                               return p.first == q.first && p.second == q.second;
                             }),
                 contacts.end());
  for (const TriggerContact& c : contacts) {
    NotifyTrigger(*c.a, *c.b);
    NotifyTrigger(*c.b, *c.a);
  }
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius,
                                                     uint32_t layerMask) const {
  CircleQuery query(centre, radius, layerMask);
  world_->QueryAABB(&query, query.Box());
  if (crowdLayers_ & layerMask)
    for (const CrowdEntry& e : crowdTable_)
      if ((layerMask >> e.layer & 1u) && Overlaps(*e.collider, centre, radius))
        query.hits.push_back(e.collider);
  std::sort(query.hits.begin(), query.hits.end(), BySerial);
  return std::move(query.hits);
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask) const {
  if (crowdLayers_ & layerMask) {
    std::vector<Collider2D*> all = OverlapCircleAll(centre, radius, layerMask);
    return all.empty() ? nullptr : all.front();
  }
  CircleQuery query(centre, radius, layerMask);
  world_->QueryAABB(&query, query.Box());
  auto first = std::min_element(query.hits.begin(), query.hits.end(), BySerial);
  return first == query.hits.end() ? nullptr : *first;
}

bool Physics2D::Overlaps(const Collider2D& collider, Vec2 centre, float radius) const {
  if (collider.crowd_) {
    const b2CircleShape shape = CircleOf(collider.crowdShape_);
    return ShapeOverlaps(&shape, collider.boundBody()->GetTransform(), QueryCircle(centre, radius));
  }
  const b2Fixture* fixture = collider.fixture_.get();
  return fixture && ShapeOverlaps(*fixture, QueryCircle(centre, radius));
}

void Physics2D::SetCrowdLayer(int layer) {
  if (IsLayer(layer)) crowdLayers_ |= 1u << layer;
}

bool Physics2D::IsCrowdLayer(int layer) const {
  return IsLayer(layer) && (crowdLayers_ >> layer & 1u);
}

void Physics2D::ForgetCrowdContacts(const Collider2D& c) {
  if (!touching_.empty()) forgotten_.push_back(c.serial());
}

void Physics2D::JoinCrowd(Collider2D& c) {
  c.crowdSlot_ = crowdTable_.size();
  crowdTable_.push_back({&c,
                         c.boundBody(),
                         &c.transform(),
                         c.serial(),
                         c.crowdShape_.centre,
                         c.crowdShape_.radius,
                         c.layer_,
                         UINT32_MAX,
                         {},
                         false});
  PlaceInCrowd(crowdTable_.back());
}

void Physics2D::ReshapeCrowd(const Collider2D& c) {
  const size_t i = c.crowdSlot_;
  if (i >= crowdTable_.size() || crowdTable_[i].collider != &c) return;
  crowdTable_[i].centre = c.crowdShape_.centre;
  crowdTable_[i].radius = c.crowdShape_.radius;
  crowdTable_[i].layer = c.layer_;
  PlaceInCrowd(crowdTable_[i]);
}

// Outside the step a crowd body moves only where it stands (RefreshPairs), so the places noted
// after each step (for the bodies that were awake in it) and as the colliders join or change hold
// until the next step.
void Physics2D::PlaceInCrowd(CrowdEntry& e) {
  b2Vec2 centre;  // where ShapeOverlaps puts it
  CircleBox(CircleOf(e.centre, e.radius), e.body->GetTransform(), &centre);
  e.at = {centre.x, centre.y};
}

void Physics2D::PlaceCrowd() {
  for (CrowdEntry& e : crowdTable_)
    if (!e.asleep) PlaceInCrowd(e);
}

void Physics2D::LeaveCrowd(Collider2D& c) {
  const size_t i = c.crowdSlot_;
  if (i >= crowdTable_.size() || crowdTable_[i].collider != &c) return;
  SwapOut(crowdTable_, i, [](CrowdEntry& e, size_t at) { e.collider->crowdSlot_ = at; });
}

void Physics2D::AddFixtured(Collider2D& c) {
  c.fixtureSlot_ = fixtured_.size();
  fixtured_.push_back(&c);
}

void Physics2D::RemoveFixtured(Collider2D& c) {
  const size_t i = c.fixtureSlot_;
  if (i >= fixtured_.size() || fixtured_[i] != &c) return;
  SwapOut(fixtured_, i, [](Collider2D* moved, size_t at) { moved->fixtureSlot_ = at; });
}

float Physics2D::SortCrowd() {
  // The members of the last row go back to their places in it (one gone since leaves a hole),
  // newcomers after: a step moves each a little, so the row is nearly in order already.
  auto before = [](const CrowdMember& p, const CrowdMember& q) { return p.lowX < q.lowX; };
  crowdKept_.assign(crowd_.size(), 0);
  crowdFresh_.clear();
  float widest = 0;
  for (uint32_t i = 0; i < crowdTable_.size(); ++i) {
    CrowdEntry& e = crowdTable_[i];
    e.asleep = !e.body->IsAwake();
    const b2AABB box = CircleBox(CircleOf(e.centre, e.radius), e.body->GetTransform());
    const CrowdMember m{
        box.lowerBound.x, box.upperBound.x, box.lowerBound.y, box.upperBound.y, e.collider, e.body,
        e.serial,         e.centre,         e.radius,         e.layer,          i};
    widest = std::max(widest, m.highX - m.lowX);
    if (e.rank < crowd_.size() && crowd_[e.rank].serial == e.serial && !crowdKept_[e.rank]) {
      crowd_[e.rank] = m;
      crowdKept_[e.rank] = 1;
    } else {
      crowdFresh_.push_back(m);
    }
  }
  RebuildRow(crowd_, crowdKept_, crowdFresh_, before);
  for (uint32_t i = 0; i < crowd_.size(); ++i) crowdTable_[crowd_[i].entry].rank = i;
  return widest;
}

void Physics2D::FindCrowdContacts() {
  if (!crowdLayers_ || crowdTable_.empty()) {
    touching_.clear();
    crowd_.clear();
    forgotten_.clear();
    ++sweeps_;
    return;
  }
  const float widest = SortCrowd();
  const std::vector<CrowdMember>& crowd = crowd_;
  uint32_t touchedByCrowd = 0;  // the layers that touch some crowd layer
  for (int layer = 0; layer < 32; ++layer)
    if (crowdLayers_ >> layer & 1u) touchedByCrowd |= collides_[size_t(layer)];
  std::sort(forgotten_.begin(), forgotten_.end());
  auto forgotten = [this](uint64_t serial) {
    return !forgotten_.empty() && std::binary_search(forgotten_.begin(), forgotten_.end(), serial);
  };
  std::vector<uint64_t>& now = touchingNow_;
  now.clear();
  for (Collider2D* other : fixtured_) {
    const int otherLayer = other->layer_;
    if (!(touchedByCrowd >> otherLayer & 1u)) continue;
    const b2Fixture* fixture = other->fixture_.get();
    const b2Body* otherBody = fixture->GetBody();
    const b2Transform& otherXf = otherBody->GetTransform();
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, otherXf, 0);
    // What it touched at the last sweep, unless it left the world since.
    const uint64_t* was = nullptr;
    size_t wasCount = 0;
    if (other->touchSweep_ == sweeps_ && !forgotten(other->serial())) {
      uint64_t* run = touching_.data() + other->touchBegin_;
      wasCount = other->touchCount_;
      std::sort(run, run + wasCount);
      was = run;
    }
    const size_t first = now.size();
    // The exact test also counts shapes a hair apart: the boxes are compared with room to spare.
    const float margin =
        1e-3f + 1e-5f * std::max(std::fabs(box.lowerBound.x), std::fabs(box.upperBound.x));
    auto it = std::lower_bound(crowd.begin(), crowd.end(), box.lowerBound.x - widest - margin,
                               [](const CrowdMember& m, float x) { return m.lowX < x; });
    for (; it != crowd.end() && it->lowX <= box.upperBound.x + margin; ++it) {
      const CrowdMember& m = *it;
      if (m.highX < box.lowerBound.x - margin || m.lowY > box.upperBound.y + margin ||
          m.highY < box.lowerBound.y - margin)
        continue;
      if (m.body == otherBody || !LayersCollide(m.layer, otherLayer)) continue;
      if (!Touching(CircleOf(m.centre, m.radius), m.body->GetTransform(), *fixture->GetShape(),
                    otherXf))
        continue;
      now.push_back(m.serial);
      if (!std::binary_search(was, was + wasCount, m.serial) || forgotten(m.serial))
        began_.push_back(TriggerContact::Of(m.collider, m.serial, other, other->serial()));
    }
    other->touchBegin_ = uint32_t(first);
    other->touchCount_ = uint32_t(now.size() - first);
    other->touchSweep_ = sweeps_ + 1;
  }
  ++sweeps_;
  touching_.swap(now);
  forgotten_.clear();
}

void Physics2D::Changed(int layer) {
  ++anyChange_;
  if (IsLayer(layer))
    ++layerChanges_[size_t(layer)];
  else
    ++allLayers_;
}

uint64_t Physics2D::version(uint32_t layerMask) const {
  uint64_t v = allLayers_;
  for (uint32_t bits = layerMask; bits; bits &= bits - 1)
    v += layerChanges_[size_t(std::countr_zero(bits))];
  return v;
}

LaneIndex& Physics2D::Lane(uint32_t layerMask) {
  for (auto& lane : lanes_)
    if (lane->layerMask() == layerMask) return *lane;
  lanes_.push_back(std::make_unique<LaneIndex>(*this, layerMask));
  return *lanes_.back();
}

void Physics2D::CollectOnLayers(uint32_t layerMask, std::vector<ColliderExtent>& out) const {
  if (crowdLayers_ & layerMask)
    for (uint32_t i = 0; i < crowdTable_.size(); ++i) {
      const CrowdEntry& e = crowdTable_[i];
      if (!(layerMask >> e.layer & 1u)) continue;
      // CircleBox's numbers, from the centre noted where the body is.
      out.push_back({e.collider, e.serial, e.transform, e.at.x - e.radius, e.at.x + e.radius, true,
                     e.at, e.radius, i});
    }
  for (uint32_t i = 0; i < fixtured_.size(); ++i) {
    Collider2D* c = fixtured_[i];
    // The fixture's category is its collider's layer.
    if (!(layerMask >> c->layer_ & 1u)) continue;
    const b2Fixture* fixture = c->fixture_.get();
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    out.push_back(
        {c, c->serial(), &c->transform(), box.lowerBound.x, box.upperBound.x, false, {}, 0, i});
  }
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!IsLayer(layer1) || !IsLayer(layer2)) return;
  if (LayersCollide(layer1, layer2) == !ignore) return;
  collides_[size_t(layer1)] ^= 1u << layer2;
  if (layer1 != layer2) collides_[size_t(layer2)] ^= 1u << layer1;
  RefilterLayer(layer1);
  if (layer1 != layer2) RefilterLayer(layer2);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) const {
  return IsLayer(layer1) && IsLayer(layer2) && !LayersCollide(layer1, layer2);
}

bool Physics2D::LayersCollide(int layer1, int layer2) const {
  return collides_[size_t(layer1)] >> layer2 & 1u;
}

void Physics2D::RefilterLayer(int layer) {
  for (Collider2D* c : colliders_)
    if (c->gameObject().layer() == layer) c->OnLayerChanged();
}

void Physics2D::AddCollider(Collider2D& c) {
  Changed(c.gameObject().layer());
  c.registryIndex_ = colliders_.size();
  colliders_.push_back(&c);
  follows_.push_back(nullptr);
}

void Physics2D::RemoveCollider(Collider2D& c) {
  size_t i = c.registryIndex_;
  if (i >= colliders_.size() || colliders_[i] != &c) return;
  Changed(c.gameObject().layer());
  SwapOut(follows_, i, [](const Rigidbody2D*, size_t) {});
  SwapOut(colliders_, i, [](Collider2D* moved, size_t at) { moved->registryIndex_ = at; });
}

void Physics2D::AddBody(Rigidbody2D& rb) {
  ++bodyLinks_;
  rb.registryIndex_ = bodies_.size();
  bodies_.push_back(&rb);
  // A second body on one object moves alone; colliders join the first.
  rb.mapped_ = bodyByObject_.emplace(&rb.gameObject(), &rb).second;
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
  ++bodyLinks_;
  size_t i = rb.registryIndex_;
  if (i < bodies_.size() && bodies_[i] == &rb) {
    bodies_[i] = bodies_.back();
    bodies_[i]->registryIndex_ = i;
    bodies_.pop_back();
  }
  auto it = bodyByObject_.find(&rb.gameObject());
  if (it != bodyByObject_.end() && it->second == &rb) bodyByObject_.erase(it);
  rb.mapped_ = false;
}

Rigidbody2D* Physics2D::FindBodyFor(const Collider2D& c) const {
  if (bodyByObject_.empty()) return nullptr;
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (auto it = bodyByObject_.find(&t->gameObject()); it != bodyByObject_.end())
      return it->second;
  return nullptr;
}

}  // namespace gh

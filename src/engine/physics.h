// 2D physics of a scene, over Box2D: bodies, colliders on named layers, circle overlap queries
// and trigger-enter callbacks.
//
// Between steps the transforms are the truth. Each step first moves every body whose transform
// moved since the last step (static, kinematic and dynamic alike, so an object moved by its
// transform each frame is hit-tested where it is), then simulates, then moves the transforms of
// the bodies the simulation moved, and last calls OnTriggerEnter2D for the trigger contacts that
// began in the step.
//
// Box2D makes no contact between two bodies that are not dynamic. Anything that must report a
// trigger contact (projectiles, units) carries a dynamic Rigidbody2D; the world has no gravity.
//
// Queries see the world as the last step left it, plus colliders activated since.
//
// A crowd of hundreds of trigger circles would spend most of a step in Box2D's broad phase,
// re-finding neighbours that never touch. A collider on a crowd layer (SetCrowdLayer) that is a
// trigger circle and the only collider of its dynamic body therefore gets no fixture: its body
// still moves in Box2D, with the mass the fixture would give it, while queries and trigger
// contacts find it in a row sorted along x. Its contacts begin in the same steps and reach the
// same callbacks as a fixture's would. Such a body that stands still where the last step left it
// sleeps through the next step (the solver would leave it as it is), so a resting crowd costs
// Box2D no islands; while it and its object stay where they are, the step passes its collider
// by before the solver and its body after it. The crowd is kept in a table of its own, walked
// without visiting its colliders or bodies, and its row keeps its order from step to step; each
// collider with a fixture remembers, sorted, which crowd colliders it touched at the last step.
//
// A caller that asks many queries of one layer mask between steps (a crowd choosing targets)
// may instead collect the colliders once per version() and test them with Overlaps(): the same
// answers, without walking the shared tree or copying a hit list each time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.h"

class b2Body;

namespace gh {

class Scene;
class GameObject;
class Transform;
class Collider2D;
class Rigidbody2D;
class PhysicsWorld;
class LaneIndex;

// A collider and the x extent of its shape where the world has it now; for a crowd collider
// also its circle in the world, which decides an overlap as Overlaps() does. What a caller needs
// of the collider and its object comes along, so that it need not read either.
struct ColliderExtent {
  Collider2D* collider;
  uint64_t serial;
  const Transform* transform;  // of the collider's object
  float lowX, highX;
  bool circle = false;  // a crowd collider
  Vec2 centre;
  float radius = 0;
  // Its place among the crowd colliders (circle) or among the others while it stays in the
  // world: a caller may remember something of it there.
  uint32_t slot = 0;
};

class Physics2D {
 public:
  explicit Physics2D(Scene& scene);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // One fixed step: transforms into bodies, simulate, bodies into transforms, trigger callbacks.
  void Step(float dt);

  // Every active collider whose shape overlaps the circle and whose object is now on a layer of
  // `layerMask`, triggers included, in the order the colliders were created. The pointers stay
  // valid until the end of the frame; keep a Ref to hold one longer.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius,
                                            uint32_t layerMask = 0xFFFFFFFFu) const;
  // The first collider OverlapCircleAll would return, or null.
  Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = 0xFFFFFFFFu) const;

  // Appends every collider OverlapCircleAll(..., layerMask) would test, in no particular
  // order. The pointers stay valid while version() stays the same.
  void CollectOnLayers(uint32_t layerMask, std::vector<ColliderExtent>& out) const;
  // The scene's row for `layerMask`, made on first use, kept up to date by its searches.
  LaneIndex& Lane(uint32_t layerMask);
  // Whether the collider's shape overlaps the circle, exactly as OverlapCircleAll decides it.
  // False for a collider not in the world.
  bool Overlaps(const Collider2D& collider, Vec2 centre, float radius) const;
  // Changes whenever a query could see something else: a step, a collider joining or leaving
  // the world, a changed layer or shape.
  uint64_t version() const { return anyChange_; }
  // The same for the queries of `layerMask` alone: a collider joining or leaving another layer
  // leaves it as it was.
  uint64_t version(uint32_t layerMask) const;

  // Colliders on the layer may stay out of the broad phase (see above). Two crowd colliders never
  // touch each other, so crowd layers must ignore each other and themselves. Applies to
  // colliders that join the world afterwards.
  void SetCrowdLayer(int layer);
  bool IsCrowdLayer(int layer) const;

  // Whether colliders on the two layers touch at all (contacts and triggers). All pairs do
  // unless told otherwise; a change applies to existing colliders at once.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  // An object changed its parent: the colliders look for their body again at the next step.
  void HierarchyChanged() { ++bodyLinks_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class ContactRelay;
  // A trigger contact that began: its colliders in the order of their serials, which are noted
  // where they are at hand (a crowd's thousands of colliders are not read again to sort them).
  struct TriggerContact {
    uint64_t first, second;
    Collider2D *a, *b;
    static TriggerContact Of(Collider2D* a, uint64_t serialA, Collider2D* b, uint64_t serialB) {
      if (serialB < serialA) return {serialB, serialA, b, a};
      return {serialA, serialB, a, b};
    }
  };

  PhysicsWorld& world() { return *world_; }
  // Calls OnTriggerEnter2D(other) on the behaviours of `self`'s object that are running now.
  static void NotifyTrigger(Collider2D& self, Collider2D& other);
  uint64_t NextColliderSerial() { return nextColliderSerial_++; }
  // Something of the colliders on `layer` changed; of all of them without one.
  void Changed(int layer = -1);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  // The nearest Rigidbody2D with a body on the collider's object or its ancestors.
  Rigidbody2D* FindBodyFor(const Collider2D& c) const;
  bool LayersCollide(int layer1, int layer2) const;

  void PushTransforms();
  void SyncColliders();
  // The collider was let go of its body: the next step looks at it again.
  void Unfollow(const Collider2D& c);
  // Starts the position steps of MovePosition and lets a crowd body that stands still, where a
  // step left it, sleep through the step: the solver would leave it exactly as it is, in an
  // island of its own. Wakes the others.
  void BeginMoves(float dt);
  // Notes where the step left the crowd bodies, gives the moved bodies their velocity back and
  // moves the transforms the simulation moved.
  void EndMoves();
  void DispatchTriggers();
  // The trigger contacts of crowd colliders that begin in this step, found where Box2D would
  // look for the others: before it simulates.
  void FindCrowdContacts();
  // The crowd in a row sorted by the low x of its boxes, where the step found it; gives the
  // widest box.
  float SortCrowd();
  // Notes where the crowd's circles are in the world now that the bodies moved.
  struct CrowdEntry;
  void PlaceCrowd();
  static void PlaceInCrowd(CrowdEntry& e);
  // The collider's pairs end: at the next sweep it begins its contacts afresh.
  void ForgetCrowdContacts(const Collider2D& c);
  // The registries of crowd colliders and of colliders with a fixture, kept as they bind.
  void JoinCrowd(Collider2D& c);
  void ReshapeCrowd(const Collider2D& c);
  void LeaveCrowd(Collider2D& c);
  void AddFixtured(Collider2D& c);
  void RemoveFixtured(Collider2D& c);
  void RefilterLayer(int layer);

  Scene& scene_;
  std::unique_ptr<PhysicsWorld> world_;
  std::unique_ptr<ContactRelay> relay_;
  std::array<uint32_t, 32> collides_;   // row per layer, one bit per layer it touches
  std::vector<Collider2D*> colliders_;  // the active ones
  // Per active collider, the body on its own object that it follows, once a step has looked at
  // it since it was bound; else null. SyncColliders passes it by while that body is settled.
  std::vector<const Rigidbody2D*> follows_;
  std::vector<Rigidbody2D*> bodies_;  // the ones with a body
  std::vector<bool> sleeping_;        // per body, put to sleep for this step by BeginMoves
  std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;
  std::vector<TriggerContact> began_;
  std::vector<TriggerContact> dispatched_, dispatchRoom_;  // kept for their room
  uint64_t nextColliderSerial_ = 1;
  uint64_t anyChange_ = 0;
  uint64_t allLayers_ = 0;
  std::array<uint64_t, 32> layerChanges_{};
  std::vector<std::unique_ptr<LaneIndex>> lanes_;
  uint32_t crowdLayers_ = 0;
  // Changes whenever a collider's body could be another one: a body came or went, an object
  // changed its parent.
  uint64_t bodyLinks_ = 0;
  // What a sweep needs of a crowd collider, side by side for all of them: the crowd is walked
  // from here, not through its colliders and bodies.
  struct CrowdEntry {
    Collider2D* collider;
    const b2Body* body;
    const Transform* transform;  // of the collider's object
    uint64_t serial;
    Vec2 centre;  // of the circle, in body space
    float radius;
    int layer;
    uint32_t rank;  // place in the last sorted row
    Vec2 at;        // the circle's centre in the world, where the body is now
    bool asleep;    // through this step, which leaves it where it was
  };
  std::vector<CrowdEntry> crowdTable_;
  std::vector<Collider2D*> fixtured_;  // the active colliders with a fixture
  // Per collider with a fixture, the serials of the crowd colliders it touched at the last
  // sweep: a run of touching_ (Collider2D::touchBegin_, touchCount_), sorted when the next sweep
  // reads it. Most long runs belong to shots that hit and are gone before then.
  std::vector<uint64_t> touching_;
  uint64_t sweeps_ = 0;
  // Colliders that left the world since the last sweep: their pairs begin afresh at the next.
  std::vector<uint64_t> forgotten_;
  // Kept from step to step so that the sweep allocates nothing.
  struct CrowdMember;
  std::vector<CrowdMember> crowd_, crowdFresh_;
  std::vector<uint8_t> crowdKept_;  // which places of the last row are still held
  std::vector<uint64_t> touchingNow_;
};

}  // namespace gh

// The colliders of one layer mask in a row sorted by their objects' x, for the many circle
// searches a crowd makes between two steps. Each search gives exactly what the same circle
// query of Physics2D would lead to, visiting only the colliders near the centre instead of
// every one in the circle's box.
//
// The row is brought up to date on the first search after its layers changed
// (Physics2D::version()), so about once per fixed step: the colliders it had keep their order,
// which a step disturbs only a little, and are sorted again in place; newcomers are merged in. It
// relies on what holds between steps: an object with a collider moves only with its body, in the
// step, or right after it joined the world.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/physics.h"

namespace gh {

class LaneIndex {
 public:
  LaneIndex(const Physics2D& physics, uint32_t layerMask);

  uint32_t layerMask() const { return mask_; }
  // Rebuilds the row if the world changed since the last search.
  void Refresh();

  // The circle of these two lies about `at` (its x and y); distances are measured from `at`.
  // Of the colliders overlapping the circle, the one whose object is nearest to `at`
  // (Vec3::Distance between object positions); among equals the earlier-created. Null if none.
  Collider2D* NearestOverlapping(Vec3 at, float radius);
  // Whether a collider overlapping the circle has its object within `distance` of `at`.
  bool AnyOverlappingWithin(Vec3 at, float radius, float distance);
  // The earliest-created collider overlapping the circle: what OverlapCircle returns.
  Collider2D* FirstOverlapping(Vec2 centre, float radius);

 private:
  // What a search needs of a collider, copied when the row is built, so that a search in a
  // dense crowd reads the row alone. Nothing of it changes before the row is built again.
  struct Entry {
    float lowX, highX;
    uint64_t serial;
    Collider2D* collider;
    Vec3 position;  // of the object
    float radius;
    Vec2 centre;
    uint32_t slot;  // ColliderExtent::slot when the row was built
    bool circle;    // a crowd circle at `centre` in the world; else the collider decides
  };
  static bool Before(const Entry& p, const Entry& q) {
    if (p.position.x != q.position.x) return p.position.x < q.position.x;
    return p.serial < q.serial;
  }
  // The colliders whose shape may reach the circle lie within this of its centre in x.
  float Window(Vec2 centre, float radius) const;
  bool Overlaps(const Entry& e, Vec2 centre, float radius, float margin) const;
  // Visits the entries in the window by growing |x - centre.x|, both sides merged, until
  // `visit` returns false or the next one lies farther than `*limit` (which `visit` may lower).
  template <class Visit>
  void ScanOutwards(Vec2 centre, float radius, float* limit, Visit visit) const;
  // Where the row had the colliders of each slot, crowd (true) and others, when last built.
  std::vector<uint32_t>& Places(bool circle) { return circle ? crowdPlaces_ : otherPlaces_; }

  const Physics2D& physics_;
  uint32_t mask_;
  uint64_t builtAt_;
  std::vector<uint32_t> crowdPlaces_, otherPlaces_;
  std::vector<ColliderExtent> scratch_;
  std::vector<Entry> row_, fresh_;
  std::vector<uint8_t> kept_;  // which places of the last row are still held
  float reach_ = 0;            // how far a shape extends from its object's x, at most
};

}  // namespace gh

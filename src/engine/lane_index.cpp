#include "engine/lane_index.h"

#include <algorithm>
#include <cmath>

#include "engine/nearly_sorted.h"
#include "engine/transform.h"

namespace gh {

namespace {

// Room for float rounding between a shape's box and the exact test (which also counts shapes a
// hair apart as touching): a search looks this much farther than it strictly needs to.
float MarginAt(float x) {
  return 1e-3f + 1e-5f * std::fabs(x);
}

float QueryRadius(float radius) {
  return radius > 0 ? radius : 0;
}

}  // namespace

LaneIndex::LaneIndex(const Physics2D& physics, uint32_t layerMask)
    : physics_(physics), mask_(layerMask), builtAt_(physics.version(layerMask) - 1) {}

void LaneIndex::Refresh() {
  const uint64_t now = physics_.version(mask_);
  if (builtAt_ == now) return;
  builtAt_ = now;
  scratch_.clear();
  physics_.CollectOnLayers(mask_, scratch_);
  // The colliders of the last row go back to their places in it (a collider gone since leaves
  // a hole; only its address and serial are compared, never read through), newcomers after.
  // The row comes out the same whichever were kept: the order is total.
  kept_.assign(row_.size(), 0);
  fresh_.clear();
  reach_ = 0;
  for (const ColliderExtent& c : scratch_) {
    const Vec3 position = c.transform->position();
    const Entry e{c.lowX,   c.highX,  c.serial, c.collider, position,
                  c.radius, c.centre, c.slot,   c.circle};
    reach_ = std::max({reach_, position.x - c.lowX, c.highX - position.x});
    const std::vector<uint32_t>& places = Places(c.circle);
    const uint32_t was = c.slot < places.size() ? places[c.slot] : UINT32_MAX;
    if (was < row_.size() && row_[was].collider == e.collider && row_[was].serial == e.serial &&
        !kept_[was]) {
      row_[was] = e;
      kept_[was] = 1;
    } else {
      fresh_.push_back(e);
    }
  }
  // A step moves each collider a little: the kept ones are nearly in order already.
  RebuildRow(row_, kept_, fresh_, Before);
  for (size_t i = 0; i < row_.size(); ++i) {
    std::vector<uint32_t>& places = Places(row_[i].circle);
    if (row_[i].slot >= places.size()) places.resize(row_[i].slot + size_t(1), UINT32_MAX);
    places[row_[i].slot] = uint32_t(i);
  }
}

float LaneIndex::Window(Vec2 centre, float radius) const {
  return QueryRadius(radius) + reach_ + MarginAt(centre.x);
}

bool LaneIndex::Overlaps(const Entry& e, Vec2 centre, float radius, float margin) const {
  const float r = QueryRadius(radius);
  if (e.lowX > centre.x + r + margin || e.highX < centre.x - r - margin) return false;
  if (e.circle) {
    // Physics2D::Overlaps's test of two circles, on the same numbers.
    const float reach = r + e.radius;
    const float dx = e.centre.x - centre.x, dy = e.centre.y - centre.y;
    return dx * dx + dy * dy <= reach * reach;
  }
  return physics_.Overlaps(*e.collider, centre, radius);
}

template <class Visit>
void LaneIndex::ScanOutwards(Vec2 centre, float radius, float* limit, Visit visit) const {
  *limit = std::min(*limit, Window(centre, radius));
  auto right = std::lower_bound(row_.begin(), row_.end(), centre.x,
                                [](const Entry& e, float x) { return e.position.x < x; });
  auto left = right;  // the next on the left is left[-1]
  for (;;) {
    // The gap as Vec3::Distance computes it, so that no entry past the limit can come nearer.
    const float toRight = right != row_.end() ? std::fabs(right->position.x - centre.x) : INFINITY;
    const float toLeft =
        left != row_.begin() ? std::fabs(left[-1].position.x - centre.x) : INFINITY;
    if (right == row_.end() && left == row_.begin()) return;
    const bool goRight = toRight <= toLeft;
    if ((goRight ? toRight : toLeft) > *limit) return;
    const Entry& e = goRight ? *right++ : *--left;
    if (!visit(e)) return;
  }
}

Collider2D* LaneIndex::NearestOverlapping(Vec3 at, float radius) {
  Refresh();
  const Vec2 centre = at.xy();
  const float margin = MarginAt(centre.x);
  const Entry* best = nullptr;
  float bestDistance = INFINITY;
  float limit = INFINITY;
  ScanOutwards(centre, radius, &limit, [&](const Entry& e) {
    if (!Overlaps(e, centre, radius, margin)) return true;
    const float d = Vec3::Distance(e.position, at);
    if (d < bestDistance || (d == bestDistance && e.serial < best->serial)) {
      best = &e;
      bestDistance = d;
      // Farther entries cannot come nearer than their gap in x; equal ones may tie.
      limit = std::min(limit, d);
    }
    return true;
  });
  return best ? best->collider : nullptr;
}

bool LaneIndex::AnyOverlappingWithin(Vec3 at, float radius, float distance) {
  Refresh();
  const Vec2 centre = at.xy();
  const float margin = MarginAt(centre.x);
  bool found = false;
  float limit = distance;
  ScanOutwards(centre, radius, &limit, [&](const Entry& e) {
    found = Overlaps(e, centre, radius, margin) && Vec3::Distance(e.position, at) <= distance;
    return !found;
  });
  return found;
}

Collider2D* LaneIndex::FirstOverlapping(Vec2 centre, float radius) {
  Refresh();
  const float margin = MarginAt(centre.x);
  const Entry* first = nullptr;
  for (const Entry& e : row_)
    if ((!first || e.serial < first->serial) && Overlaps(e, centre, radius, margin)) first = &e;
  return first ? first->collider : nullptr;
}

}  // namespace gh

#include "game/controllers/hp_number_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/game_object.h"
#include "engine/prefetch.h"
#include "engine/radix_sort.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_anchor.h"
#include "engine/render/text_mesh.h"
#include "game/controllers/hp_bar.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/pool_manager.h"

namespace gh {

namespace {

// For a line of height h the font's block is 1.17 h tall, its digits (and the K, M, B, T of large
// numbers) stand from 0.2 h to 1.0 h above the block's bottom, and a bold digit is 0.62 h wide.
constexpr float kBlock = 1.17f;
constexpr float kGlyphsFrom = 0.2f;
constexpr float kGlyphsTo = 1.0f;
constexpr float kCharWidth = 0.62f;
// Around the glyphs, for their outline.
constexpr float kRoom = 0.03f;

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Bars whose pictures are asked for ahead of measuring.
constexpr size_t kLookAhead = 4;

// World units of one strip of x: about a bar's width.
constexpr float kStrip = 0.5f;
constexpr int kMaxStrips = 4096;

// Widens [lo, hi] by the picture's corners r placed by the world matrix: TransformPoint's own
// sums, term by term in its order (so bit for bit its x and y), but the matrix looked up once, z
// left out and the products that corners share made once.
void Spread(const Mat4& world, const Rect& r, Vec2& lo, Vec2& hi) {
  const float* m = world.m;
  const float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  const float ax[2] = {m[0] * x0, m[0] * x1}, bx[2] = {m[4] * y0, m[4] * y1};
  const float ay[2] = {m[1] * x0, m[1] * x1}, by[2] = {m[5] * y0, m[5] * y1};
  const float zx = m[8] * 0.0f, zy = m[9] * 0.0f;
  // The corners in the order they were always met: min, max, top left, bottom right.
  for (const auto& [i, j] : {std::pair{0, 0}, {1, 1}, {0, 1}, {1, 0}}) {
    const float px = ax[i] + bx[j] + zx + m[12];
    const float py = ay[i] + by[j] + zy + m[13];
    lo = {std::min(lo.x, px), std::min(lo.y, py)};
    hi = {std::max(hi.x, px), std::max(hi.y, py)};
  }
}

}  // namespace

Rect HpNumberLayout::NumberBox(const TextMesh& text) {
  const Transform& t = text.transform();
  const float h = text.lineHeight() * std::fabs(t.lossyScale().y);
  const float w = float(std::max<size_t>(1, text.text.size())) * kCharWidth * h;
  const Vec3 at = t.position();
  const float bottom = at.y - AnchorY(text.anchor) * kBlock * h;
  return {at.x - AnchorX(text.anchor) * w - kRoom, bottom + kGlyphsFrom * h - kRoom, w + 2 * kRoom,
          (kGlyphsTo - kGlyphsFrom) * h + 2 * kRoom};
}

Rect HpNumberLayout::BarBox(const HPBar& bar) {
  if (!bar.OnShow()) return {};
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  // The pictures on show: those whose objects are active.
  for (const SpriteRenderer* piece : bar.Pieces()) {
    if (!piece->sprite || !piece->objectActive()) continue;
    Spread(piece->transform().localToWorld(), piece->sprite->LocalBounds(), lo, hi);
  }
  if (!(lo.x <= hi.x)) return {};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Only the bars on show are taken, in a short first pass, so that the reads of many objects
// overlap; their boxes follow in a second.
void HpNumberLayout::Add(HPBar* bar, int rank) {
  if (bar && bar->OnShow()) bars_.push_back({bar, nullptr, {}, {}, rank});
}

void HpNumberLayout::Measure(Entry& e) const {
  e.text = e.bar->hpTxt.get();
  if (e.rank > 0 && e.text && e.text->enabled()) e.rank = 1;
  e.box = BarBox(*e.bar);
  if (e.text) e.number = NumberBox(*e.text);
}

// Strips hold the boxes whose x range reaches into them; a number meets the boxes of the strips
// it spans. Boxes that would fill too many strips, or are not finite, go on a list every number
// meets, so the answer is always that of testing every box.
void HpNumberLayout::File(const Rect& box, const HPBar* bar) {
  const auto index = uint32_t(boxes_.size());
  boxes_.push_back({box, bar});
  const float from = (box.xMin() - stripsFrom_) / kStrip, to = (box.xMax() - stripsFrom_) / kStrip;
  if (!(from >= 0 && to >= from && to < float(kMaxStrips))) {
    unfiled_.push_back(index);
    return;
  }
  const auto last = size_t(to);
  if (strips_.size() <= last) strips_.resize(last + 1);
  for (size_t i = size_t(from); i <= last; ++i) strips_[i].push_back(index);
}

bool HpNumberLayout::Free(const Entry& e, const Rect& number) const {
  auto hits = [&](uint32_t i) {
    const Boxed& b = boxes_[i];
    // A number is not kept off its own bar; a bar with no pictures covers nothing.
    if (b.bar && (b.bar == e.bar || !(b.box.width > 0))) return false;
    return Overlap(b.box, number);
  };
  for (uint32_t i : unfiled_)
    if (hits(i)) return false;
  const float from = (number.xMin() - stripsFrom_) / kStrip;
  const float to = (number.xMax() - stripsFrom_) / kStrip;
  if (!(from >= 0 && to >= from && to < float(kMaxStrips))) {
    for (uint32_t i = 0; i < boxes_.size(); ++i)
      if (hits(i)) return false;
    return true;
  }
  for (size_t s = size_t(from), last = std::min(size_t(to), strips_.size() - 1);
       s <= last && s < strips_.size(); ++s)
    for (uint32_t i : strips_[s])
      if (hits(i)) return false;
  return true;
}

// A crowd's bars are radix sorted by one key that orders as the comparison does: the rank above a
// descending image of the height, the two zeros made one. A short list, or one with a height that
// is not a number (which orders nothing), is sorted by comparison.
void HpNumberLayout::SortOrder(std::vector<Order>& order, std::vector<Order>& scratch) {
  constexpr size_t kRadixFrom = 256;
  const bool numbers =
      std::none_of(order.begin(), order.end(), [](const Order& o) { return std::isnan(o.top); });
  if (order.size() < kRadixFrom || !numbers) {
    std::stable_sort(order.begin(), order.end(), [](const Order& a, const Order& b) {
      if (a.rank != b.rank) return a.rank < b.rank;
      return a.top > b.top;
    });
    return;
  }
  RadixSortBy(order, scratch, [](const Order& o) {
    const auto bits = std::bit_cast<uint32_t>(o.top == 0 ? 0.0f : o.top);
    // Rising with the height: negatives turned over, positives above them.
    const uint32_t rising = bits >> 31 ? ~bits : bits | 0x80000000u;
    return uint64_t(uint32_t(o.rank)) << 32 | ~rising;
  });
}

// Units lie all over the heap, and a bar is two reads away from its unit: each read is asked
// for a few units ahead of the one that needs it, so that the waits of a dozen units overlap.
template <class Owner>
void HpNumberLayout::Take(const std::vector<Ref<Owner>>& list, int rank) {
  // Taking a bar is quick once its objects are in: the reads are asked for further ahead here.
  constexpr size_t kStage = kPrefetchAhead;
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 2 * kStage < n) list[i + 2 * kStage].Prefetch(&Owner::hpBar);
    if (i + kStage < n)
      if (const Owner* owner = list[i + kStage].get()) owner->hpBar.Prefetch();
    if (const Owner* owner = list[i].get()) Add(owner->hpBar.get(), rank);
  }
}

void HpNumberLayout::Update() {
  if (!pool) return;
  bars_.clear();
  Take(pool->towerList, 0);
  Take(pool->warriorList.items(), 2);
  Take(pool->enemyList.items(), 2);
  for (size_t i = 0; i < bars_.size(); ++i) {
    if (i + 3 * kLookAhead < bars_.size()) {
      const HPBar* ahead = bars_[i + 3 * kLookAhead].bar;
      // Measuring reads a bar's parts through: a hint for the first lines of each alone left the
      // rest to wait for.
      PrefetchWhole(ahead);
      ahead->hpTxt.Prefetch();
    }
    if (i + 2 * kLookAhead < bars_.size()) {
      const HPBar& ahead = *bars_[i + 2 * kLookAhead].bar;
      for (const SpriteRenderer* piece : ahead.Pieces()) PrefetchWhole(piece);
      if (const TextMesh* text = ahead.hpTxt.get()) PrefetchWhole(text);
      // The parent of the pictures that moved.
      if (const Transform* root = ahead.hpBackgroundValue.get()) PrefetchWhole(root);
    }
    if (i + kLookAhead < bars_.size()) {
      const HPBar& ahead = *bars_[i + kLookAhead].bar;
      for (const SpriteRenderer* piece : ahead.Pieces()) PrefetchWhole(&piece->transform());
      if (const TextMesh* text = ahead.hpTxt.get()) PrefetchWhole(&text->transform());
    }
    Measure(bars_[i]);
  }
  // The keys alone are sorted, a few bytes each, rather than whole entries moved about.
  order_.clear();
  for (uint32_t i = 0; i < bars_.size(); ++i)
    order_.push_back({bars_[i].rank, bars_[i].box.yMax(), i});
  SortOrder(order_, orderRoom_);
  boxes_.clear();
  unfiled_.clear();
  for (auto& strip : strips_) strip.clear();
  // The strips start a little left of the leftmost bar, where the numbers start too.
  stripsFrom_ = INFINITY;
  for (const Entry& e : bars_)
    if (e.box.width > 0) stripsFrom_ = std::min(stripsFrom_, e.box.xMin() - 4 * kStrip);
  if (!std::isfinite(stripsFrom_)) stripsFrom_ = 0;
  for (const Order& o : order_)
    if (const Entry& e = bars_[o.entry]; e.box.width > 0) File(e.box, e.bar);
  for (const Order& o : order_) {
    const Entry& e = bars_[o.entry];
    if (!e.text) continue;
    const bool free = Free(e, e.number);
    e.text->SetEnabled(free);
    if (free) File(e.number, nullptr);
  }
}

}  // namespace gh

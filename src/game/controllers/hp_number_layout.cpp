#include "game/controllers/hp_number_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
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

bool OnShow(const HPBar* bar) {
  const Transform* root = bar ? bar->hpBackgroundValue.get() : nullptr;
  return root && root->gameObject().activeInHierarchy();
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
  std::vector<SpriteRenderer*> pieces;
  if (const Transform* root = bar.hpBackgroundValue.get())
    root->gameObject().GetComponentsInChildren<SpriteRenderer>(pieces, false);
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (const SpriteRenderer* piece : pieces) {
    if (!piece->sprite) continue;
    const Rect r = piece->sprite->LocalBounds();
    for (Vec2 corner : {r.min(), r.max(), Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMin()}}) {
      const Vec3 p = piece->transform().TransformPoint({corner.x, corner.y, 0});
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  if (!(lo.x <= hi.x)) return {};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void HpNumberLayout::Add(HPBar* bar, int rank) {
  if (!OnShow(bar)) return;
  if (rank > 0 && bar->hpTxt && bar->hpTxt->enabled()) rank = 1;
  bars_.push_back({bar, BarBox(*bar), rank});
}

bool HpNumberLayout::Free(const Entry& e, const Rect& number) const {
  for (const Rect& r : placed_)
    if (Overlap(r, number)) return false;
  for (const Entry& other : bars_)
    if (other.bar != e.bar && other.box.width > 0 && Overlap(other.box, number)) return false;
  return true;
}

void HpNumberLayout::Update() {
  if (!pool) return;
  bars_.clear();
  placed_.clear();
  for (const auto& tower : pool->towerList)
    if (tower) Add(tower->hpBar.get(), 0);
  for (const auto* list : {&pool->warriorList, &pool->enemyList})
    for (const auto& unit : *list)
      if (unit) Add(unit->hpBar.get(), 2);
  std::stable_sort(bars_.begin(), bars_.end(), [](const Entry& a, const Entry& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.box.yMax() > b.box.yMax();
  });
  for (const Entry& e : bars_) {
    TextMesh* text = e.bar->hpTxt.get();
    if (!text) continue;
    const Rect number = NumberBox(*text);
    const bool free = Free(e, number);
    text->SetEnabled(free);
    if (free) placed_.push_back(number);
  }
}

}  // namespace gh

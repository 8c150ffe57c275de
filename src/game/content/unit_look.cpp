/*
 * Picks the routine that draws a unit's look, and composes a finished look into one still
 * portrait. The portrait chains each part's rest offset and turn through its parent, measures the
 * box around the placed sprites, fits a pen to it and draws the parts in ascending order.
 */
#include "game/content/unit_look.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gh::content {

UnitLook DrawUnit(const UnitKind& kind, SpriteBook& book) {
  if (IsCreature(kind.key)) return DrawCreature(kind, book);
  return DrawHumanoid(kind, book);
}

namespace {

// A part's rest placement in the unit's frame, in design units.
struct Placed {
  Vec2 origin;
  float degrees = 0;
};

Vec2 Turn(Vec2 v, float degrees) {
  float r = degrees * kPi / 180.0f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// Works in one pass, so a parent must come before its children; one not yet placed counts as the
// root. A child 0.5 along x under a parent turned 90 degrees lands 50 units along y from it.
std::map<std::string, Placed> RestPlacements(const UnitLook& look) {
  std::map<std::string, Placed> placed;
  for (const UnitPart& part : look.parts) {
    Placed parent;
    if (auto it = placed.find(part.parent); !part.parent.empty() && it != placed.end())
      parent = it->second;
    Vec2 local = part.position * 100.0f;
    placed[part.name] = {parent.origin + Turn(local, parent.degrees),
                         parent.degrees + part.degrees};
  }
  return placed;
}

}  // namespace

void DrawUnitPortrait(const UnitLook& look, const SpriteBook& book, Pen& pen, Color bodyTint,
                      Vec2 size) {
  auto placed = RestPlacements(look);
  // The union of the parts' boxes at rest fits the frame; what is held in the hand may reach
  // past it.
  Vec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
  for (const UnitPart& part : look.parts) {
    const SpriteArt* art = book.Find(part.sprite);
    // Direct children of Shoulder are left out of the measuring only; the drawing loop still
    // paints them.
    if (!art || part.parent == "Shoulder") continue;
    const Placed& p = placed[part.name];
    for (Vec2 corner :
         {art->min, art->max, Vec2(art->min.x, art->max.y), Vec2(art->max.x, art->min.y)}) {
      Vec2 q = p.origin + Turn(corner, p.degrees);
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
  }
  // If no sprite was measured, lo is still above hi and nothing is drawn.
  if (!(hi.x > lo.x) || !(hi.y > lo.y)) return;
  // Sprite boxes hold margins; the picture itself stands from the feet to the look's height.
  lo.y = 0;
  hi.y = std::min(hi.y, look.height * 100.0f);
  // The width may overrun by a fifth: a 150 by 100 picture in a 100 by 100 box gets min(0.8, 1) =
  // 0.8 and comes out 120 wide.
  float k = std::min(size.x * 1.2f / (hi.x - lo.x), size.y / (hi.y - lo.y));
  Vec2 centre = (lo + hi) * 0.5f;
  Pen fitted = pen.Scaled(k).Moved(centre * -1.0f);

  std::vector<const UnitPart*> order;
  for (const UnitPart& part : look.parts)
    if (!part.sprite.empty()) order.push_back(&part);
  // Stable, so parts of equal order keep their sequence in the look.
  std::stable_sort(order.begin(), order.end(),
                   [](const UnitPart* a, const UnitPart* b) { return a->order < b->order; });
  for (const UnitPart* part : order) {
    const SpriteArt* art = book.Find(part->sprite);
    if (!art) continue;
    const Placed& p = placed[part->name];
    Pen partPen = fitted.Moved(p.origin).Turned(p.degrees);
    if (part->tint == PartTint::Body) partPen = partPen.Tinted(bodyTint);
    art->draw(partPen);
  }
}

}  // namespace gh::content

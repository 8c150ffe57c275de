#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"

namespace gh {
namespace {

bool Mirrors(const Mat4& m) {
  return m.m[0] * m.m[5] - m.m[1] * m.m[4] < 0;
}

// The levels of the enabled sorting groups on the object and above it, outermost first,
// leaving room for the drawable's own.
SortKey GroupLevels(const GameObject& o, const SortingLayers& layers) {
  std::vector<SortLevel> inward;
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    const GameObject& g = t->gameObject();
    if (auto* group = g.GetComponent<SortingGroup>(); group && group->enabled())
      inward.push_back(
          {layers.SortIndex(group->sortingLayerName), group->sortingOrder, g.serial()});
  }
  SortKey key;
  for (auto it = inward.rbegin(); it != inward.rend() && key.depth < SortKey::kMaxLevels - 1; ++it)
    key.Push(*it);
  return key;
}

// Builds the items of one object, looking its sorting groups up only if it draws anything.
class ObjectItems {
 public:
  ObjectItems(const GameObject& o, const SortingLayers& layers, DrawList& out)
      : object_(o), layers_(layers), out_(out) {}

  void Add(const Component& c) {
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&c)) return AddSprite(*sr);
    if (auto* tm = dynamic_cast<const TextMesh*>(&c)) return AddText(*tm);
    if (auto* ps = dynamic_cast<const ParticleSystem*>(&c)) return AddParticles(*ps);
  }

 private:
  SortKey Key(const std::string& layer, int order) {
    if (!groupsLooked_) {
      groups_ = GroupLevels(object_, layers_);
      groupsLooked_ = true;
    }
    SortKey key = groups_;
    key.Push({layers_.SortIndex(layer), order, object_.serial()});
    return key;
  }

  void AddSprite(const SpriteRenderer& sr) {
    if (!sr.isVisible() || !sr.sprite || !(sr.color.a > 0)) return;
    DrawItem item;
    item.kind = DrawItem::Kind::kSprite;
    Mat4 flip =
        Mat4::TRS({}, Quat::Identity(), {sr.flipX ? -1.0f : 1.0f, sr.flipY ? -1.0f : 1.0f, 1});
    item.world = object_.transform().localToWorld() * flip;
    item.local = sr.sprite->LocalBounds();
    item.color = sr.color;
    item.sprite = sr.sprite.get();
    item.mirrored = Mirrors(item.world);
    item.key = Key(sr.sortingLayerName, sr.sortingOrder);
    out_.push_back(std::move(item));
  }

  void AddText(const TextMesh& tm) {
    if (!tm.isVisible() || tm.text.empty() || !(tm.color.a > 0)) return;
    DrawItem item;
    item.kind = DrawItem::Kind::kText;
    item.world = object_.transform().localToWorld();
    item.color = tm.color;
    item.text = &tm;
    item.mirrored = Mirrors(item.world);
    item.key = Key(tm.sortingLayerName, tm.sortingOrder);
    out_.push_back(std::move(item));
  }

  void AddParticles(const ParticleSystem& ps) {
    if (!ps.enabled() || ps.particles().empty()) return;
    SortKey key = Key(ps.sortingLayerName, ps.sortingOrder);
    for (const Particle& p : ps.particles()) {
      if (!(p.color.a > 0) || !(p.size > 0)) continue;
      DrawItem item;
      item.kind = DrawItem::Kind::kParticle;
      item.world = Mat4::TRS(p.position, Quat::Identity(), {p.size, p.size, 1});
      item.local = {-0.5f, -0.5f, 1, 1};
      item.color = p.color;
      item.sprite = ps.sprite.get();
      item.key = key;
      out_.push_back(std::move(item));
    }
  }

  const GameObject& object_;
  const SortingLayers& layers_;
  DrawList& out_;
  SortKey groups_;
  bool groupsLooked_ = false;
};

}  // namespace

DrawList CollectSprites(const Scene& scene, const SortingLayers& layers) {
  DrawList out;
  for (auto& o : scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    ObjectItems items(*o, layers, out);
    for (auto& c : o->components()) items.Add(*c);
  }
  // Stable, so the particles of one emitter and the drawables of one object keep their order.
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  return out;
}

}  // namespace gh

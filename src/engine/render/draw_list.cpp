#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <typeinfo>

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

// The object's first sorting group, if any. The class is final, so its exact type finds it:
// this runs for every ancestor of every drawing object each frame, far too often for a cast
// through each component.
static_assert(std::is_final_v<SortingGroup>);
const SortingGroup* GroupOf(const GameObject& o) {
  for (const auto& c : o.components())
    if (typeid(*c) == typeid(SortingGroup)) return static_cast<const SortingGroup*>(c.get());
  return nullptr;
}

// The levels of the enabled sorting groups on the object and above it, outermost first,
// leaving room for the drawable's own.
SortKey GroupLevels(const GameObject& o, const SortingLayers& layers) {
  // Found innermost first; only the outermost ones fit in a key.
  std::array<SortLevel, SortKey::kMaxLevels - 1> outer;
  size_t found = 0;
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    const GameObject& g = t->gameObject();
    const SortingGroup* group = GroupOf(g);
    if (!group || !group->enabled()) continue;
    if (found == outer.size()) std::shift_left(outer.begin(), outer.end(), 1);
    outer[std::min(found, outer.size() - 1)] = {layers.SortIndex(group->sortingLayerName),
                                                group->sortingOrder, g.serial()};
    found = std::min(found + 1, outer.size());
  }
  SortKey key;
  for (size_t i = found; i-- > 0;) key.Push(outer[i]);
  return key;
}

// A layer's index by name; most drawables in a row share their layer, so the last answer is
// kept.
class LayerIndex {
 public:
  explicit LayerIndex(const SortingLayers& layers) : layers_(layers) {}
  int operator()(const std::string& name) {
    if (name != last_) {
      last_ = name;
      index_ = layers_.SortIndex(name);
    }
    return index_;
  }
  const SortingLayers& layers() const { return layers_; }

 private:
  const SortingLayers& layers_;
  std::string last_ = "\n";  // no layer is named so
  int index_ = 0;
};

// Builds the items of one object, looking its sorting groups up only if it draws anything.
class ObjectItems {
 public:
  ObjectItems(const GameObject& o, LayerIndex& layers, DrawList& out)
      : object_(o), layers_(layers), out_(out) {}

  // The drawables are final classes, so their exact type tells them apart, far cheaper than a
  // cast for each of the scene's many components.
  void Add(const Component& c) {
    const std::type_info& type = typeid(c);
    if (type == typeid(SpriteRenderer)) return AddSprite(static_cast<const SpriteRenderer&>(c));
    if (type == typeid(TextMesh)) return AddText(static_cast<const TextMesh&>(c));
    if (type == typeid(ParticleSystem)) return AddParticles(static_cast<const ParticleSystem&>(c));
  }

 private:
  SortKey Key(const std::string& layer, int order) {
    if (!groupsLooked_) {
      groups_ = GroupLevels(object_, layers_.layers());
      groupsLooked_ = true;
    }
    SortKey key = groups_;
    key.Push({layers_(layer), order, object_.serial()});
    return key;
  }

  void AddSprite(const SpriteRenderer& sr) {
    if (!sr.isVisible() || !sr.sprite || !(sr.color.a > 0)) return;
    DrawItem item;
    item.kind = DrawItem::Kind::kSprite;
    item.world = object_.transform().localToWorld();
    if (sr.flipX || sr.flipY)
      item.world = item.world * Mat4::TRS({}, Quat::Identity(),
                                          {sr.flipX ? -1.0f : 1.0f, sr.flipY ? -1.0f : 1.0f, 1});
    item.local = sr.sprite->LocalBounds();
    item.color = sr.color;
    item.sprite = sr.sprite.get();
    item.mirrored = Mirrors(item.world);
    item.isStatic = sr.isStatic;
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
  LayerIndex& layers_;
  DrawList& out_;
  SortKey groups_;
  bool groupsLooked_ = false;
};

}  // namespace

DrawList CollectSprites(const Scene& scene, const SortingLayers& layers) {
  DrawList found;
  LayerIndex layerIndex(layers);
  for (auto& o : scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    ObjectItems items(*o, layerIndex, found);
    for (auto& c : o->components()) items.Add(*c);
  }
  // Stable, so the particles of one emitter and the drawables of one object keep their order.
  // The items are large: their places are sorted, then they are moved once.
  std::vector<uint32_t> order(found.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&found](uint32_t a, uint32_t b) { return found[a].key < found[b].key; });
  DrawList out;
  out.reserve(found.size());
  for (uint32_t i : order) out.push_back(std::move(found[i]));
  return out;
}

}  // namespace gh

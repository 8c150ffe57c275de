#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/prefetch.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"
#include "engine/type_memo.h"

namespace gh {
namespace {

bool Mirrors(const Mat4& m) {
  return m.m[0] * m.m[5] - m.m[1] * m.m[4] < 0;
}

// The object's first sorting group, if any. This runs for every ancestor of every drawing
// object each frame, far too often for a cast through each component: only an object that
// holds a group is looked through (the components of the others lie cold on the heap). The
// class is final, so its exact type finds it.
static_assert(std::is_final_v<SortingGroup>);
const SortingGroup* GroupOf(const GameObject& o, TypeMemo<bool>& isGroup) {
  if (!o.hasSortingGroup()) return nullptr;
  for (const auto& c : o.components())
    if (isGroup.Get(*c, [](const Component& x) { return typeid(x) == typeid(SortingGroup); }))
      return static_cast<const SortingGroup*>(c.get());
  return nullptr;
}

// The levels of the enabled sorting groups on an object and above it, outermost first, leaving
// room for the drawable's own. An object without a group of its own has the levels of the
// nearest object above it that has one, so only objects holding a group are worked out. Drawables
// come mostly in the order their objects went live, a unit's parts together, so the answers for
// the last few such objects are kept: a part's unit has usually just been asked about.
class GroupLevels {
 public:
  GroupLevels(const SortingLayers& layers, TypeMemo<bool>& isGroup)
      : layers_(layers), isGroup_(isGroup) {}

  const SortKey& Of(const GameObject& o) {
    const GameObject* holder = &o;
    while (!holder->hasSortingGroup()) {
      const Transform* parent = holder->transform().parent();
      if (!parent) return none_;
      holder = &parent->gameObject();
    }
    return OfHolder(*holder);
  }

 private:
  const SortKey& OfHolder(const GameObject& o) {
    for (const Entry& e : recent_)
      if (e.object == &o) return e.levels;
    const Transform* parent = o.transform().parent();
    // Only the outermost groups fit in a key: the parent's levels, then this object's own.
    SortKey levels = parent ? Of(parent->gameObject()) : SortKey{};
    const SortingGroup* group = GroupOf(o, isGroup_);
    if (group && group->enabled() && levels.depth < SortKey::kMaxLevels - 1)
      levels.Push({layers_.SortIndex(group->sortingLayerName), group->sortingOrder, o.serial()});
    Entry& kept = recent_[next_++ % recent_.size()];
    kept = {&o, levels};
    return kept.levels;
  }

  struct Entry {
    const GameObject* object = nullptr;
    SortKey levels;
  };
  const SortingLayers& layers_;
  TypeMemo<bool>& isGroup_;
  std::array<Entry, 8> recent_{};
  size_t next_ = 0;
  const SortKey none_{};
};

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

// Builds the items of the scene's drawables, looking an object's sorting groups up only if it
// draws anything, and once for drawables of one object listed in a row.
class ItemBuilder {
 public:
  ItemBuilder(const SortingLayers& layers, DrawList& out, std::vector<const Component*>& sources)
      : layers_(layers), out_(out), sources_(sources) {}

  void Add(const Component& c) {
    if (!c.objectActive()) return;
    const GameObject& o = c.gameObject();
    if (&o != object_) {
      object_ = &o;
      groupsLooked_ = false;
    }
    switch (kinds_.Get(c, KindOf)) {
      case Kind::kSprite:
        AddSprite(static_cast<const SpriteRenderer&>(c));
        break;
      case Kind::kText:
        AddText(static_cast<const TextMesh&>(c));
        break;
      case Kind::kParticles:
        AddParticles(static_cast<const ParticleSystem&>(c));
        break;
      case Kind::kNone:
        break;
    }
    sources_.resize(out_.size(), &c);
  }

 private:
  enum class Kind : uint8_t { kNone, kSprite, kText, kParticles };
  // The drawables are final classes, so their exact type tells them apart.
  static_assert(std::is_final_v<SpriteRenderer> && std::is_final_v<TextMesh> &&
                std::is_final_v<ParticleSystem>);
  static Kind KindOf(const Component& c) {
    const std::type_info& type = typeid(c);
    if (type == typeid(SpriteRenderer)) return Kind::kSprite;
    if (type == typeid(TextMesh)) return Kind::kText;
    if (type == typeid(ParticleSystem)) return Kind::kParticles;
    return Kind::kNone;
  }

  SortKey Key(const std::string& layer, int order) {
    if (!groupsLooked_) {
      groups_ = groupLevels_.Of(*object_);
      groupsLooked_ = true;
    }
    SortKey key = groups_;
    key.Push({layers_(layer), order, object_->serial()});
    return key;
  }

  void AddSprite(const SpriteRenderer& sr) {
    if (!sr.enabled() || !sr.sprite || !(sr.color.a > 0)) return;
    DrawItem& item = out_.emplace_back();
    item.kind = DrawItem::Kind::kSprite;
    item.world = object_->transform().localToWorld();
    if (sr.flipX || sr.flipY)
      item.world = item.world * Mat4::TRS({}, Quat::Identity(),
                                          {sr.flipX ? -1.0f : 1.0f, sr.flipY ? -1.0f : 1.0f, 1});
    item.local = sr.sprite->LocalBounds();
    item.color = sr.color;
    item.sprite = sr.sprite.get();
    item.mirrored = Mirrors(item.world);
    item.isStatic = sr.isStatic;
    item.key = Key(sr.sortingLayerName, sr.sortingOrder);
  }

  void AddText(const TextMesh& tm) {
    if (!tm.enabled() || tm.text.empty() || !(tm.color.a > 0)) return;
    DrawItem& item = out_.emplace_back();
    item.kind = DrawItem::Kind::kText;
    item.world = object_->transform().localToWorld();
    item.color = tm.color;
    item.text = &tm;
    item.mirrored = Mirrors(item.world);
    item.key = Key(tm.sortingLayerName, tm.sortingOrder);
  }

  void AddParticles(const ParticleSystem& ps) {
    if (!ps.enabled() || ps.particles().empty()) return;
    SortKey key = Key(ps.sortingLayerName, ps.sortingOrder);
    for (const Particle& p : ps.particles()) {
      if (!(p.color.a > 0) || !(p.size > 0)) continue;
      DrawItem& item = out_.emplace_back();
      item.kind = DrawItem::Kind::kParticle;
      item.world = Mat4::TRS(p.position, Quat::Identity(), {p.size, p.size, 1});
      item.local = {-0.5f, -0.5f, 1, 1};
      item.color = p.color;
      item.sprite = ps.sprite.get();
      item.key = key;
    }
  }

  LayerIndex layers_;
  DrawList& out_;
  std::vector<const Component*>& sources_;  // the drawable of each item
  TypeMemo<Kind> kinds_;
  TypeMemo<bool> isGroup_;
  GroupLevels groupLevels_{layers_.layers(), isGroup_};
  const GameObject* object_ = nullptr;
  SortKey groups_;
  bool groupsLooked_ = false;
};

// Where the component stands among its object's components.
uint32_t PlaceOnObject(const Component& c) {
  const auto& all = c.gameObject().components();
  return uint32_t(std::find_if(all.begin(), all.end(), [&c](auto& p) { return p.get() == &c; }) -
                  all.begin());
}

}  // namespace

DrawList CollectSprites(const Scene& scene, const SortingLayers& layers) {
  DrawList found;
  found.reserve(scene.drawables().size());
  std::vector<const Component*> sources;
  sources.reserve(scene.drawables().size());
  ItemBuilder builder(layers, found, sources);
  // The drawables lie all over the heap, and the battle has moved on since they were last
  // read: each is asked for a few ahead of its turn, and its object once it has come in.
  const std::vector<Component*>& drawables = scene.drawables();
  constexpr size_t kObjectAhead = 4, kComponentAhead = 8;
  for (size_t i = 0; i < drawables.size(); ++i) {
    if (i + kComponentAhead < drawables.size()) PrefetchLines(drawables[i + kComponentAhead], 2);
    if (i + kObjectAhead < drawables.size()) Prefetch(&drawables[i + kObjectAhead]->gameObject());
    builder.Add(*drawables[i]);
  }
  // Keys differ between objects (the serial), so the order the drawables are listed in cannot
  // change the result: items of one object that tie keep their components' order, and the
  // particles of one emitter theirs (the sort is stable). The items are large: their places are
  // sorted, then they are moved once.
  std::vector<uint32_t> order(found.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // Ties are few (drawables of one object on one layer and order), and an object's components
  // are rarely in the cache by now: an item's place on its object is found the first time it
  // ties, and kept.
  constexpr uint32_t kUnknown = std::numeric_limits<uint32_t>::max();
  std::vector<uint32_t> places(found.size(), kUnknown);
  auto place = [&](uint32_t i) {
    if (places[i] == kUnknown) places[i] = PlaceOnObject(*sources[i]);
    return places[i];
  };
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (auto c = found[a].key <=> found[b].key; c != 0) return c < 0;
    return sources[a] != sources[b] && place(a) < place(b);
  });
  DrawList out;
  out.reserve(found.size());
  for (uint32_t i : order) out.push_back(std::move(found[i]));
  return out;
}

}  // namespace gh

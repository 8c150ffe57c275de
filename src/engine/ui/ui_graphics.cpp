/*
 * Gathers the graphics and buttons below each root canvas in one recursive walk. CollectUiTree
 * drives a canvas before walking it, and the walkers append to one shared result, so the order of
 * the visits is the order of the lists. The group state goes down by value: a group affects its
 * own object and what is below it, but not its siblings.
 */
#include "engine/ui/ui_graphics.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene.h"
#include "engine/type_memo.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace gh {
namespace {

// What a component is to the walk, by its type.
enum UiRole : uint8_t { kGroup = 1, kGrid = 2, kButton = 4, kGraphic = 8 };

// The answer depends only on the component's dynamic type, so it can be remembered per type.
uint8_t RoleOf(const Component& c) {
  uint8_t role = 0;
  if (dynamic_cast<const CanvasGroup*>(&c)) role |= kGroup;
  if (dynamic_cast<const GridLayoutGroup*>(&c)) role |= kGrid;
  if (dynamic_cast<const Button*>(&c)) role |= kButton;
  if (dynamic_cast<const Graphic*>(&c)) role |= kGraphic;
  return role;
}

class Walker {
 public:
  Walker(const Canvas& canvas, UiTree& out, TypeMemo<uint8_t>& roles)
      : canvas_(canvas), out_(out), roles_(roles) {}

  void Visit(const Transform& t, CanvasGroup::Combined groups) {
    const GameObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    // Groups get a pass of their own, so one listed after a graphic on the same object still
    // counts for it. Nested alphas multiply: 0.5 under 0.5 gives 0.25.
    for (auto& c : o.components()) {
      if (Role(*c) & kGroup) {
        auto* g = static_cast<CanvasGroup*>(c.get());
        groups.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        groups.interactable = groups.interactable && g->interactable;
        groups.blocksRaycasts = groups.blocksRaycasts && g->blocksRaycasts;
      }
    }
    for (auto& c : o.components()) {
      const uint8_t role = Role(*c);
      if (role & kGrid) static_cast<GridLayoutGroup*>(c.get())->Rebuild();
      if (role & kButton) out_.buttons.push_back(static_cast<Button*>(c.get()));
      if (role & kGraphic) {
        auto* g = static_cast<Graphic*>(c.get());
        // A disabled graphic is left out, but its children are still visited.
        if (g->enabled() && g->rectTransform()) out_.graphics.push_back({g, &canvas_, groups});
      }
    }
    for (size_t i = 0; i < t.children().size(); ++i) Visit(*t.children()[i], groups);
  }

 private:
  uint8_t Role(const Component& c) { return roles_.Get(c, RoleOf); }

  const Canvas& canvas_;
  UiTree& out_;
  TypeMemo<uint8_t>& roles_;
};

}  // namespace

UiTree CollectUiTree(Scene& scene) {
  UiTree out;
  TypeMemo<uint8_t> roles;
  for (Canvas* canvas : Canvas::RootCanvases(scene)) {
    canvas->Drive();
    Walker(*canvas, out, roles).Visit(canvas->transform(), {});
  }
  return out;
}

}  // namespace gh

#include "engine/ui/ui_graphics.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace gh {
namespace {

class Walker {
 public:
  Walker(const Canvas& canvas, UiTree& out) : canvas_(canvas), out_(out) {}

  void Visit(const Transform& t, CanvasGroup::Combined groups) {
    const GameObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
        groups.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        groups.interactable = groups.interactable && g->interactable;
        groups.blocksRaycasts = groups.blocksRaycasts && g->blocksRaycasts;
      }
    }
    for (auto& c : o.components()) {
      if (auto* grid = dynamic_cast<GridLayoutGroup*>(c.get())) grid->Rebuild();
      if (auto* b = dynamic_cast<Button*>(c.get())) out_.buttons.push_back(b);
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->rectTransform())
        out_.graphics.push_back({g, &canvas_, groups});
    }
    for (size_t i = 0; i < t.children().size(); ++i) Visit(*t.children()[i], groups);
  }

 private:
  const Canvas& canvas_;
  UiTree& out_;
};

}  // namespace

UiTree CollectUiTree(Scene& scene) {
  UiTree out;
  for (Canvas* canvas : Canvas::RootCanvases(scene)) {
    canvas->Drive();
    Walker(*canvas, out).Visit(canvas->transform(), {});
  }
  return out;
}

}  // namespace gh

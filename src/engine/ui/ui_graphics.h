// Walks the interface in draw order: canvases by sort order (then creation), each tree depth
// first, parents before children, siblings in order. Drawing and tapping both read this one
// order, so the graphic drawn last is the one a tap lands on first.
#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"

namespace gh {

class Scene;
class Canvas;
class Graphic;
class Button;

struct UiGraphic {
  Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  CanvasGroup::Combined groups;  // of every group on the graphic's object and above it
};

struct UiTree {
  std::vector<UiGraphic> graphics;  // active, enabled, with a rectangle; in draw order
  std::vector<Button*> buttons;     // on active objects
};

// Lays the canvases and their grids out first, so what it returns is where things are now.
UiTree CollectUiTree(Scene& scene);

}  // namespace gh

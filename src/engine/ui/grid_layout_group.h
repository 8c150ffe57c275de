// Places the active children of its object in a grid of equal cells, in sibling order, row by
// row from the top left. Inactive children keep no place, so hidden cards close ranks. The
// interface's draw list and event system lay grids out before they look; call Rebuild when code
// needs the places sooner.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/text_anchor.h"

namespace gh {

class GridLayoutGroup : public Component {
 public:
  enum class Constraint { kFlexible, kFixedColumnCount };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Padding padding;
  Constraint constraint = Constraint::kFixedColumnCount;
  int constraintCount = 2;  // columns, with the fixed column count
  // Where the block of cells sits in the rectangle when it does not fill it.
  TextAnchor childAlignment = TextAnchor::kUpperLeft;

  // Columns the grid uses now: the fixed count, or as many as fit the width.
  int columns() const;
  void Rebuild();
};

}  // namespace gh

/*
 * Lays out the active children as equal cells by writing their size and local position. Rebuild
 * counts columns and rows, sizes the whole block, shares out the spare room by the alignment, then
 * steps from the block's top left corner.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace gh {

int GridLayoutGroup::columns() const {
  if (constraint == Constraint::kFixedColumnCount) return std::max(1, constraintCount);
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  float width = rt ? rt->rect().width - padding.left - padding.right : 0;
  float step = cellSize.x + spacing.x;
  if (!(step > 0)) return 1;
  // n cells have n - 1 gaps, so one spacing is added to the width first: 320 wide with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3.
  return std::max(1, int(std::floor((width + spacing.x) / step)));
}

void GridLayoutGroup::Rebuild() {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (!own) return;
  std::vector<RectTransform*> cells;
  for (Transform* c : transform().children())
    if (c->gameObject().activeSelf())
      if (auto* rt = c->gameObject().GetComponent<RectTransform>()) cells.push_back(rt);
  // Without cells cols would be 0, and the row count divides by it.
  if (cells.empty()) return;

  const int cols = std::min(columns(), int(cells.size()));
  // Rounded up: 5 cells in 2 columns take (5 + 1) / 2 = 3 rows.
  const int rows = (int(cells.size()) + cols - 1) / cols;
  const Rect r = own->rect();
  const Vec2 block{cols * cellSize.x + (cols - 1) * spacing.x,
                   rows * cellSize.y + (rows - 1) * spacing.y};
  const float spareX = r.width - padding.left - padding.right - block.x;
  const float spareY = r.height - padding.top - padding.bottom - block.y;
  const float left = r.xMin() + padding.left + spareX * AnchorX(childAlignment);
  const float top = r.yMax() - padding.top - spareY * (1 - AnchorY(childAlignment));

  for (size_t i = 0; i < cells.size(); ++i) {
    RectTransform& cell = *cells[i];
    const int col = int(i) % cols, row = int(i) / cols;
    const float x0 = left + col * (cellSize.x + spacing.x);
    const float y1 = top - row * (cellSize.y + spacing.y);
    cell.anchorMin = cell.anchorMax = {0, 1};
    cell.sizeDelta = cellSize;
    // x0 and y1 are the cell's top left corner; the pivot is measured from there.
    Vec3 at{x0 + cell.pivot.x * cellSize.x, y1 - (1 - cell.pivot.y) * cellSize.y,
            cell.transform().localPosition().z};
    if (!(cell.transform().localPosition() == at)) cell.transform().SetLocalPosition(at);
  }
}

}  // namespace gh

#include "game/managers/unit_list.h"

#include "game/controllers/unit_controller.h"

namespace gh {

void UnitList::Remove(const UnitController* unit) {
  // Entries taken out earlier still refer to their own units, none of them `unit`: a unit is
  // taken out in the step it dies, and its object lasts until the frame ends.
  if (!unit) return;  // an empty entry is never taken out
  const Entry* entries = items_.data();
  for (size_t i = 0, n = items_.size(); i < n; ++i)
    if (entries[i] == unit) leaving_.push_back(i);
}

void UnitList::Settle() const {
  if (leaving_.empty()) return;
  std::sort(leaving_.begin(), leaving_.end());
  auto gone = leaving_.begin();
  size_t out = leaving_.front();
  for (size_t in = out; in < items_.size(); ++in) {
    while (gone != leaving_.end() && *gone < in) ++gone;
    if (gone != leaving_.end() && *gone == in) continue;
    items_[out++] = std::move(items_[in]);
  }
  items_.resize(out);
  leaving_.clear();
}

}  // namespace gh

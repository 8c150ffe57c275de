#include "game/managers/unit_list.h"

#include "engine/sorted_erase.h"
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
  EraseByRisingKeys(items_, leaving_, [](const Entry&, size_t place) { return place; });
}

}  // namespace gh

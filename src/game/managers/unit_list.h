// One side's units in the order they joined the battle. A unit taken out is gone from the list
// at once for whoever reads it; the list closes the gaps only when it is next read, in one pass
// for all the units taken out since: hundreds can fall in one step, and closing each gap at once
// shifts the rest of the list every time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ref.h"

namespace gh {

class UnitController;

class UnitList {
 public:
  using Entry = Ref<UnitController>;

  // The entries in order, those taken out left behind.
  const std::vector<Entry>& items() const {
    Settle();
    return items_;
  }
  std::vector<Entry>& items() {
    Settle();
    return items_;
  }
  size_t size() const { return items().size(); }
  bool empty() const { return items().empty(); }
  const Entry& operator[](size_t i) const { return items()[i]; }
  Entry& operator[](size_t i) { return items()[i]; }
  const Entry& back() const { return items().back(); }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  auto begin() { return items().begin(); }
  auto end() { return items().end(); }

  // The places of the entries taken out stay where they are: no need to close the gaps first.
  void push_back(Entry unit) { items_.push_back(std::move(unit)); }
  void clear() {
    items_.clear();
    leaving_.clear();
  }
  template <class Pred>
  void EraseIf(Pred pred) {
    std::erase_if(items(), pred);
  }
  // Takes out every entry that refers to `unit` now (a destroyed unit's entry reads empty and
  // stays, as std::erase_if with the entry's comparison would leave it).
  void Remove(const UnitController* unit);

 private:
  void Settle() const;

  mutable std::vector<Entry> items_;
  mutable std::vector<size_t> leaving_;  // places in items_ of the entries taken out
};

}  // namespace gh

// Hit-point numbers that a crowd would pile into an unreadable stack give way: every frame the
// numbers of the bars on show are laid out in turn, and a number that would cover another number
// or another bar is not drawn. The bases come first; then the numbers drawn last frame, so that a
// number does not flicker between two units side by side; then the rest, the higher bar first,
// so that a stack of bars is topped by one number. Every bar stays in full view; only the numbers
// that could not be read, or would hide a bar, are left out.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/rect.h"

namespace gh {

class HPBar;
class PoolManager;
class TextMesh;

class HpNumberLayout : public Behaviour {
 public:
  PoolManager* pool = nullptr;  // the battle's units and bases

  void Update() override;

  // The part of the world a number covers, with a little room around it.
  static Rect NumberBox(const TextMesh& text);
  // The part of the world a bar's pictures cover.
  static Rect BarBox(const HPBar& bar);

  // Where a bar goes in the order the numbers are laid out in.
  struct Order {
    int rank;   // 0 .. 2, see Entry
    float top;  // the bar's
    uint32_t entry;
  };
  // Rank first, then the higher bar first; bars that tie keep the order they were taken in.
  static void SortOrder(std::vector<Order>& order, std::vector<Order>& scratch);

 private:
  struct Entry {
    HPBar* bar;
    TextMesh* text;  // may be null
    Rect box;        // the bar's
    Rect number;     // the number's, if it has one
    int rank;        // 0 a base, 1 a number drawn last frame, 2 any other
  };
  // A box in the strips of x it spans, so that a number meets only the boxes near it.
  struct Boxed {
    Rect box;
    const HPBar* bar;  // null for a number
  };
  template <class Owner>
  void Take(const std::vector<Ref<Owner>>& list, int rank);
  void Add(HPBar* bar, int rank);
  void Measure(Entry& e) const;
  void File(const Rect& box, const HPBar* bar);
  bool Free(const Entry& e, const Rect& number) const;

  std::vector<Entry> bars_;  // reused from frame to frame
  std::vector<Order> order_, orderRoom_;
  std::vector<Boxed> boxes_;
  std::vector<std::vector<uint32_t>> strips_;  // indices into boxes_, per strip of x
  std::vector<uint32_t> unfiled_;              // boxes too odd for a strip, met by every number
  float stripsFrom_ = 0;
};

}  // namespace gh

// Answers a question about a component's exact type once per type. A dynamic_cast, or a
// type_info comparison between different types (a string comparison with this compiler), costs
// far more than finding the type among the few a scene holds; walks that ask it of many
// components each frame keep their answers here.
#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/component.h"

namespace gh {

template <class Answer>
class TypeMemo {
 public:
  // `ask(component)` gives the answer for the component's type; it is asked again only when
  // the memo is full.
  template <class Ask>
  Answer Get(const Component& c, Ask&& ask) {
    const std::type_info* type = &typeid(c);
    size_t slot = (reinterpret_cast<uintptr_t>(type) >> 4) % kSlots;
    for (size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) % kSlots) {
      Entry& e = entries_[slot];
      if (e.type == type) return e.answer;
      if (!e.type) {
        // Past three quarters full, a probe may run long: leave the rest unkept.
        if (used_ * 4 >= kSlots * 3) break;
        ++used_;
        e = {type, ask(c)};
        return e.answer;
      }
    }
    return ask(c);
  }

 private:
  static constexpr size_t kSlots = 128;
  struct Entry {
    const std::type_info* type = nullptr;
    Answer answer{};
  };
  std::array<Entry, kSlots> entries_{};
  size_t used_ = 0;
};

}  // namespace gh

// Names of the values of the game's data enumerations, as the data file writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace gh {

struct EnumName {
  std::string_view name;
  int32_t value;
};

// Specialised next to each enumeration.
template <class E>
std::span<const EnumName> EnumNames();

// The value's name, or an empty text for a value without one.
template <class E>
std::string_view ToString(E e) {
  for (const EnumName& n : EnumNames<E>())
    if (n.value == static_cast<int32_t>(e)) return n.name;
  return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumName& n : EnumNames<E>())
    if (n.name == name) return static_cast<E>(n.value);
  return std::nullopt;
}

}  // namespace gh

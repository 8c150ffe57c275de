/*
 * Maps layer names to draw positions by searching the list from the back, so a repeated name
 * counts at its first place.
 */
#include "engine/render/sorting_layers.h"

namespace gh {

SortingLayers::SortingLayers()
    : names_{"Default", "Background", "Battle", "BattleForeground", "Effects"} {}

SortingLayers::SortingLayers(std::vector<std::string> backToFront)
    : names_(std::move(backToFront)) {}

int SortingLayers::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return int(i);
  return -1;
}

int SortingLayers::SortIndex(std::string_view name) const {
  int i = IndexOf(name);
  if (i >= 0) return i;
  // With no "Default" in the list either, the result is 0, even for an empty list.
  int fallback = IndexOf("Default");
  return fallback >= 0 ? fallback : 0;
}

const SortingLayers& SortingLayers::Defaults() {
  static const SortingLayers defaults;
  return defaults;
}

}  // namespace gh

/*
 * Keeps 32 names in a fixed table and answers lookups by scanning it; masks and renaming rest on
 * the same scan.
 */
#include "engine/layers.h"

namespace gh {

LayerNames::LayerNames() {
  names_[0] = "Default";
}

template <class Range>
uint32_t LayerNames::MaskOf(const Range& names) const {
  uint32_t mask = 0;
  // An unknown name gives -1 and is skipped, as shifting by it would be undefined. Names of layers
  // 0 and 3 give 1 | 8 = 9.
  for (const auto& name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

int LayerNames::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[size_t(i)] == name) return i;
  return -1;
}

const std::string& LayerNames::LayerToName(int layer) const {
  static const std::string kNone;
  if (layer < 0 || layer >= kLayerCount) return kNone;
  return names_[size_t(layer)];
}

uint32_t LayerNames::GetMask(std::initializer_list<std::string_view> names) const {
  return MaskOf(names);
}

uint32_t LayerNames::GetMask(const std::vector<std::string>& names) const {
  return MaskOf(names);
}

bool LayerNames::SetLayerName(int layer, std::string name, std::string* error) {
  auto refuse = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (layer < 0 || layer >= kLayerCount)
    return refuse("layer " + std::to_string(layer) + " is outside 0..31");
  // An empty name finds no holder, so several layers can be cleared; a layer may also be given its
  // own name again.
  int holder = NameToLayer(name);
  if (holder >= 0 && holder != layer)
    return refuse("layer name \"" + name + "\" is already used by layer " + std::to_string(holder));
  names_[size_t(layer)] = std::move(name);
  return true;
}

}  // namespace gh

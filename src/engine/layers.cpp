#include "engine/layers.h"

#include <array>

namespace gh {

namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable DefaultNames() {
  NameTable names;
  names[0] = "Default";
  return names;
}

NameTable& Names() {
  static NameTable names = DefaultNames();
  return names;
}

template <class Range>
uint32_t MaskOf(const Range& names) {
  uint32_t mask = 0;
  for (const auto& name : names)
    if (int layer = LayerMask::NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const NameTable& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[size_t(i)] == name) return i;
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string kNone;
  if (layer < 0 || layer >= kLayerCount) return kNone;
  return Names()[size_t(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return MaskOf(names);
}

uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
  return MaskOf(names);
}

bool LayerMask::SetLayerName(int layer, std::string name, std::string* error) {
  auto refuse = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (layer < 0 || layer >= kLayerCount)
    return refuse("layer " + std::to_string(layer) + " is outside 0..31");
  int holder = NameToLayer(name);
  if (holder >= 0 && holder != layer)
    return refuse("layer name \"" + name + "\" is already used by layer " + std::to_string(holder));
  Names()[size_t(layer)] = std::move(name);
  return true;
}

void LayerMask::ResetLayerNames() {
  Names() = DefaultNames();
}

}  // namespace gh

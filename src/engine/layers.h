// Named physics layers. A scene object sits on one of 32 layers; queries and the collision matrix
// work on 32-bit masks with one bit per layer. Each scene has its own table of names, filled when
// the scene is built (the game names its layers from the data file).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

class LayerNames {
 public:
  static constexpr int kLayerCount = 32;

  // Only layer 0, "Default", is named.
  LayerNames();

  // The layer's index, or -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // The layer's name; empty for an unnamed layer or an index outside 0..31.
  const std::string& LayerToName(int layer) const;
  // One bit per named layer; names no layer has are left out.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;
  uint32_t GetMask(const std::vector<std::string>& names) const;

  // Names a layer (an empty name clears it). Refused, with the reason in `error`, for an index
  // outside 0..31 or a name another layer already has.
  bool SetLayerName(int layer, std::string name, std::string* error = nullptr);

 private:
  template <class Range>
  uint32_t MaskOf(const Range& names) const;

  std::array<std::string, kLayerCount> names_;
};

}  // namespace gh

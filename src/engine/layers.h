// Named physics layers. A scene object sits on one of 32 layers; queries and the collision matrix
// work on 32-bit masks with one bit per layer. The name table is shared by every scene, like a
// project setting: the game registers its layer names once at start-up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  // The layer's index, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The layer's name; empty for an unnamed layer or an index outside 0..31.
  static const std::string& LayerToName(int layer);
  // One bit per named layer; names no layer has are left out.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static uint32_t GetMask(const std::vector<std::string>& names);

  // Names a layer (an empty name clears it). Refused, with the reason in `error`, for an index
  // outside 0..31 or a name another layer already has.
  static bool SetLayerName(int layer, std::string name, std::string* error = nullptr);
  // Back to the defaults: only layer 0, "Default", is named.
  static void ResetLayerNames();
};

}  // namespace gh

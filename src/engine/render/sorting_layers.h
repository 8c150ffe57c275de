// Sorting layers, back to front. A renderer names its layer; the draw list turns the name into
// the layer's place in this list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gh {

class SortingLayers {
 public:
  // The game's layers: "Default", "Background", "Battle", "BattleForeground", "Effects".
  SortingLayers();
  explicit SortingLayers(std::vector<std::string> backToFront);

  const std::vector<std::string>& names() const { return names_; }
  // -1 for a name that is not in the list.
  int IndexOf(std::string_view name) const;
  // The index a renderer on `name` sorts by: an unknown name sorts as "Default" (or the first).
  int SortIndex(std::string_view name) const;

  static const SortingLayers& Defaults();

 private:
  std::vector<std::string> names_;
};

}  // namespace gh

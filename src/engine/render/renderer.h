// What every world-space drawable shares: a sorting layer by name, an order inside it, and an
// enabled flag. A switched-off renderer draws nothing but its object keeps running.
#pragma once

#include <string>

#include "engine/component.h"

namespace gh {

class Renderer : public Component {
 public:
  Renderer() { MarkDrawable(); }

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  // Enabled and on an object that is active in the hierarchy.
  bool isVisible() const;

 private:
  bool enabled_ = true;
};

}  // namespace gh

// Interface colours of the tab buttons and of the buy buttons.
#pragma once

#include "engine/math.h"

namespace gh {

struct ColorConfig {
  Color ButtonActive{0, 0, 0, 0};
  Color UiBackground{0, 0, 0, 0};
  Color UiBackgroundHighlight{0, 0, 0, 0};
};

struct UIColorConfigs {
  ColorConfig bottomTabItemColor;
  ColorConfig upgradeButtonColor;
};

}  // namespace gh

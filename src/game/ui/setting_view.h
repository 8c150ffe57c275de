// The settings screen behind the settings tab: the music, sound and vibration switches and the
// three link buttons.
#pragma once

#include "game/ui/base_view.h"

namespace gh {

class SettingView : public BaseView {
 public:
  void InitView() override;
};

}  // namespace gh

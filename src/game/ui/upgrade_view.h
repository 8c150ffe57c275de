// The upgrade screen behind the "Upgrade" tab: the food and base upgrades, the unit slots and
// the power panel on one sub-tab, the evolution to the next age on the other.
#pragma once

#include "game/ui/base_view.h"

namespace gh {

class UpgradeView : public BaseView {
 public:
  void InitView() override;
  void RefreshUpgrade();
  void RefreshUnitView();
  void UpdatePowerBar();
  void ShowArrow();
  void HideArrow();
};

}  // namespace gh

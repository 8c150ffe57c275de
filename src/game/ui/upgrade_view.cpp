/*
 * The methods have empty bodies, so calling them in any order changes nothing.
 */
#include "game/ui/upgrade_view.h"

namespace gh {

void UpgradeView::InitView() {}
void UpgradeView::RefreshUpgrade() {}
void UpgradeView::RefreshUnitView() {}
void UpgradeView::UpdatePowerBar() {}
void UpgradeView::ShowArrow() {}
void UpgradeView::HideArrow() {}

}  // namespace gh

/*
 * Accepts the view and the assets and leaves both untouched.
 */
#include "game/ui/upgrade_view_layout.h"

#include "game/ui/upgrade_view.h"

namespace gh {

void BuildUpgradeView(UpgradeView& view, const Assets& assets) {
  (void)view;
  (void)assets;
}

}  // namespace gh

/*
 * Leaves the view untouched; the casts just quiet unused-parameter warnings.
 */
#include "game/ui/setting_view_layout.h"

#include "game/ui/setting_view.h"

namespace gh {

void BuildSettingView(SettingView& view, const Assets& assets) {
  (void)view;
  (void)assets;
}

}  // namespace gh

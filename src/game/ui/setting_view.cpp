#include "game/ui/setting_view.h"

namespace gh {

void SettingView::InitView() {}

}  // namespace gh

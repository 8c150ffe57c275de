// The battle interface's layout, built into the view object the scene made (it covers the canvas
// and carries the view's canvas group): the battle lane (canvas pixels about 816 to 1320 from the
// bottom) stays clear but for the wave banner; the controls sit below it.
#pragma once

#include "game/configs/stage_config.h"

namespace gh {

class Assets;
class BattleView;

void BuildBattleView(BattleView& view, const Assets& assets);

}  // namespace gh

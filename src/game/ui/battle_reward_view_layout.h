// The reward screen's layout, built into the view object the scene made: a card over the dimmed
// battle with the coins collected and the two ways to take them.
#pragma once

namespace gh {

class Assets;
class BattleRewardView;

void BuildBattleRewardView(BattleRewardView& view, const Assets& assets);

}  // namespace gh

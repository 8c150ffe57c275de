// The card that a screen behind a tab of the tab bar is drawn on: the canvas's width less a
// margin, from just under the top bar down to the room kept for the tab bar.
#pragma once

#include "game/ui/bottom_view_layout.h"

namespace gh {

class Assets;
class GameObject;

inline constexpr float kTabScreenCardWidth = 1020;

GameObject& TabScreenCard(const Assets& assets, GameObject& screen);

}  // namespace gh

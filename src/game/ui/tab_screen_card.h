// The card that a screen behind a tab of the tab bar is drawn on: as wide as the canvas allows,
// from just under the top bar down to the room the tab bar keeps at the bottom.
#pragma once

namespace gh {

class Assets;
class GameObject;

// Canvas pixels at the bottom of the screen that the tab bar keeps for itself.
inline constexpr float kTabBarRoom = 250;
inline constexpr float kTabScreenCardWidth = 1020;

GameObject& TabScreenCard(const Assets& assets, GameObject& root);

}  // namespace gh

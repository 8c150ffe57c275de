// The card that a screen behind a tab of the tab bar is drawn on: as wide as the canvas allows,
// from just under the top bar down to the room the tab bar keeps at the bottom (kTabBarRoom).
#pragma once

namespace gh {

class Assets;
class GameObject;

inline constexpr float kTabScreenCardWidth = 1020;

GameObject& TabScreenCard(const Assets& assets, GameObject& root);

}  // namespace gh

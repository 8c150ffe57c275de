// The overlay shown when a rewarded ad is asked for and none is ready: a short message over a
// shade that keeps taps off the screen below, and two ways to close it. It has a canvas of its
// own, drawn over every screen, and starts switched off.
#pragma once

namespace gh {

class Assets;
class Button;
class GameObject;

inline constexpr const char* kNoAdsMessage = "No video available right now. Try again later.";

// Made under `parent` (not under another canvas, so that it draws on top).
GameObject& BuildNoAdsOverlay(GameObject& parent, const Assets& assets);

// The overlay's OK button, where a tap closes it (for the headless player); null on an object
// not built here.
Button* NoAdsOkButton(const GameObject& overlay);

}  // namespace gh

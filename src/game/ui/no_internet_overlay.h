// The overlay shown while the device has no network: a message over a shade that keeps every tap
// off the game below. It has no control of its own; it goes when the network comes back. It has
// a canvas of its own, over everything else, and starts switched off.
#pragma once

namespace gh {

class Assets;
class GameObject;

inline constexpr const char* kNoInternetTitle = "No internet connection";
inline constexpr const char* kNoInternetMessage =
    "Gravelhorn needs a network connection. The game carries on as soon as you are back online.";

// Made under `parent` (not under another canvas, so that it draws on top).
GameObject& BuildNoInternetOverlay(GameObject& parent, const Assets& assets);

}  // namespace gh

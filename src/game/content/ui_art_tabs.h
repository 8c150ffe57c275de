// The pictures of the tab bar and the settings screen: the five tab icons, the padlock of a locked
// tab, the icons of the music, sound and vibration rows and of the three links, and the two faces
// of an on/off switch. Part of the interface art (BuildUiArt adds them).
#pragma once

namespace gh::content {
class SpriteBook;
}

namespace gh::ui_art {

// Square icons in full colour, like the others of ui_art.h.
inline constexpr const char* kTabSetting = "ui.tab.setting";  // a cog
inline constexpr const char* kTabUpgrade = "ui.tab.upgrade";  // a rising arrow over bars
inline constexpr const char* kTabCard = "ui.tab.card";        // a fan of three cards
inline constexpr const char* kTabShop = "ui.tab.shop";        // a shopping bag with a coin
inline constexpr const char* kLock = "ui.lock";
inline constexpr const char* kMusic = "ui.music";
inline constexpr const char* kSound = "ui.sound";
inline constexpr const char* kVibration = "ui.vibration";
inline constexpr const char* kShield = "ui.shield";  // the privacy policy
inline constexpr const char* kForum = "ui.forum";    // two speech bubbles
// The switch faces are 2:1 (width to height), in their own colours: on is a green track with the
// knob at the right, off a grey one with the knob at the left, so they differ at a glance even
// without their words.
inline constexpr const char* kSwitchOn = "ui.switch.on";
inline constexpr const char* kSwitchOff = "ui.switch.off";

void AddTabAndSettingArt(content::SpriteBook& book);

}  // namespace gh::ui_art

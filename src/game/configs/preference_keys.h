// The fixed preference keys of the game. The data file's key texts must stay clear of them.
#pragma once

#include <array>
#include <string_view>

namespace gh::prefkeys {

inline constexpr std::string_view kTutorial = "Tutorial";
inline constexpr std::string_view kCurrentDailyTask = "CurrentDailyTask";
// Followed by a card index or a mission number in decimal.
inline constexpr std::string_view kUnlockCard = "UnlockCard";
inline constexpr std::string_view kCardLevel = "CardLevel";
inline constexpr std::string_view kCardProgress = "CardProgress";
inline constexpr std::string_view kTaskProgress = "TaskProgress";

// Keys that are exactly these texts.
inline constexpr std::array<std::string_view, 13> kFixedKeys = {
    kTutorial,
    kCurrentDailyTask,
    "Music",
    "Sound",
    "Haptic",
    "MaxFreeAds",
    "FreeAdsNumber",
    "FreeAdsRecoveryTime",
    "CausingtInterstitialOn",
    "CausingtInterstitialOffsetMin",
    "CausingtInterstitialOffsetMax",
    "CausingtInterstitialShowCount",
    "user_rated",
};

// Prefixes of the numbered keys.
inline constexpr std::array<std::string_view, 4> kNumberedPrefixes = {kUnlockCard, kCardLevel,
                                                                      kCardProgress, kTaskProgress};

}  // namespace gh::prefkeys

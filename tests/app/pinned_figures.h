// The figures the headless driver prints for one fixed run, pinned so that any drift in the
// balance, the physics, the battle's rules or the order of random draws fails the end-to-end
// test instead of passing unseen.
//
// When to update: only when a change is meant to alter the battle (the balance retuned in the
// data file, new targeting, a new rule). Run the line below, make sure the change explains every
// figure that moved, paste the new figures here and give the reason in the commit message. A
// figure that moves while nothing was meant to change is a fault to find, not a number to update.
//
//   build/gravelhorn_sim --battles 5 --seed 1 --data-dir "$(mktemp -d)"
//
// Only the figures named here are compared; a figure the driver adds later is pinned by adding it.
#pragma once

namespace gh::testing {

inline constexpr const char* kPinnedRunArguments = "--battles 5 --seed 1";

inline constexpr const char* kPinnedRunFigures = R"({
  "battles": 5,
  "wins": 1,
  "losses": 4,
  "sim_seconds": 469.983,
  "units_spawned": 136,
  "enemies_spawned": 69,
  "enemies_killed": 37,
  "max_alive_units": 14,
  "playerStage": 0,
  "enemyStage": 1,
  "coinCache": 2981,
  "gems": 40,
  "tutorialStep": 5,
  "foodProduceStage": 4,
  "baseHPStage": 4,
  "unlockedSlots": 2,
  "cardsOwned": 0,
  "cardLevels": 0,
  "evolutions": 0,
  "ageReachedAt": [0],
  "longestLossStreak": 4,
  "longestEasyWinStreak": [1],
  "adsShown": 7,
  "adsRewarded": 7,
  "freeAdsNumber": 2,
  "gemsFromAds": 30
})";

}  // namespace gh::testing

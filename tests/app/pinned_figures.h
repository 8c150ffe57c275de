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
  "wins": 3,
  "losses": 2,
  "sim_seconds": 468.867,
  "units_spawned": 145,
  "enemies_spawned": 67,
  "enemies_killed": 50,
  "max_alive_units": 23,
  "playerStage": 1,
  "enemyStage": 1,
  "coinCache": 550,
  "gems": 47,
  "tutorialStep": 5,
  "foodProduceStage": 0,
  "baseHPStage": 0,
  "unlockedSlots": 1,
  "cardsOwned": 0,
  "cardLevels": 0,
  "evolutions": 1,
  "ageReachedAt": [0,4],
  "longestLossStreak": 2,
  "longestEasyWinStreak": [1,1],
  "adsShown": 7,
  "adsRewarded": 7,
  "freeAdsNumber": 2,
  "gemsFromAds": 30
})";

}  // namespace gh::testing

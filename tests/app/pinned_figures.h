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
  "sim_seconds": 252.167,
  "units_spawned": 59,
  "enemies_spawned": 45,
  "enemies_killed": 21,
  "max_alive_units": 12,
  "playerStage": 0,
  "enemyStage": 1,
  "coinCache": 1386,
  "gems": 10,
  "tutorialStep": 2,
  "adsShown": 1,
  "adsRewarded": 1,
  "freeAdsNumber": 5
})";

}  // namespace gh::testing

// The cost of a battle frame with many units alive and fighting (physics, targeting, strikes,
// projectiles, effects; no drawing), the frames that spike (a crowd arriving, hundreds falling at
// once), and how fast the headless driver plays.
//
// Each frame is timed on its own, so a benchmark reports the worst frame ("worst_ms") beside the
// mean; the iteration counts are fixed, so the figures do not depend on how long the library
// chooses to run.
#include <benchmark/benchmark.h>

#include "app/battle_bot.h"
#include "app/playable_game.h"
#include "battle_crowd.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "game/configs/config_loader.h"
#include "game/managers/game_manager.h"

namespace gh {
namespace {

constexpr float kFrame = 1.0f / 60;

const GameData& Data() {
  static GameDataLoad load = LoadGameData(std::string(GRAVELHORN_SOURCE_DIR) + "/data/game.json");
  return *load.data;
}

struct BootedGame {
  MemoryPreferenceStore prefs;
  PlayableGame game{Data(), prefs, 3};
  BootedGame() {
    Log::SetStderr(false);
    game.Boot();
    game.FinishLoading(kFrame);
  }
};

// Frames run with the crowd refilled after each, untimed.
void Settle(PlayableGame& game, SteadyCrowd& crowd, int frames) {
  for (int i = 0; i < frames; ++i) {
    game.scene().Frame(kFrame);
    crowd.Refill();
  }
}

void Report(benchmark::State& state, const FrameTimes& times, int units) {
  state.counters["units"] = units;
  state.counters["mean_ms"] = times.meanMs();
  state.counters["worst_ms"] = times.worstMs();
}

// A battle held at `count` units for the whole measurement: after the crowd has met (one second
// of play), every frame runs with the same number of units alive.
void BM_BattleFrame(benchmark::State& state) {
  BootedGame booted;
  PlayableGame& game = booted.game;
  const int count = int(state.range(0));
  SteadyCrowd crowd(game, count);
  Settle(game, crowd, 60);
  FrameTimes times;
  for (auto _ : state) {
    const auto start = FrameTimes::Clock::now();
    game.scene().Frame(kFrame);
    const double seconds = FrameTimes::Since(start);
    state.SetIterationTime(seconds);
    times.Add(seconds);
    crowd.Refill();
  }
  Report(state, times, count);
}
BENCHMARK(BM_BattleFrame)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A crowd of `count` arriving at once: its units made and their first frame run.
void BM_BattleFrameCrowdSpawns(benchmark::State& state) {
  BootedGame booted;
  PlayableGame& game = booted.game;
  const int count = int(state.range(0));
  FrameTimes times;
  for (auto _ : state) {
    const auto start = FrameTimes::Clock::now();
    SteadyCrowd crowd(game, count);
    game.scene().Frame(kFrame);
    const double seconds = FrameTimes::Since(start);
    state.SetIterationTime(seconds);
    times.Add(seconds);
    game.refs().gameManager->BackToHome();
    game.scene().Frame(kFrame);
  }
  Report(state, times, count);
}
BENCHMARK(BM_BattleFrameCrowdSpawns)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 400 of 2,000 units killed in one frame: their deaths, blood, coins and the frame that clears
// them away.
void BM_BattleFrameHundredsDie(benchmark::State& state) {
  BootedGame booted;
  PlayableGame& game = booted.game;
  const int count = 2000, killed = int(state.range(0));
  SteadyCrowd crowd(game, count);
  Settle(game, crowd, 30);
  FrameTimes times;
  for (auto _ : state) {
    const auto start = FrameTimes::Clock::now();
    crowd.Kill(killed);
    game.scene().Frame(kFrame);
    const double seconds = FrameTimes::Since(start);
    state.SetIterationTime(seconds);
    times.Add(seconds);
    Settle(game, crowd, 10);
  }
  Report(state, times, count);
  state.counters["killed"] = killed;
}
BENCHMARK(BM_BattleFrameHundredsDie)
    ->Arg(400)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_HeadlessBattles(benchmark::State& state) {
  Log::SetStderr(false);
  double sim = 0;
  MemoryPreferenceStore prefs;
  PlayableGame game(Data(), prefs, 5);
  BattleBot bot(game.scene(), game.refs(), "steady", 60);
  game.Boot();
  game.FinishLoading(kFrame);
  for (auto _ : state) {
    double before = bot.simSeconds();
    bot.PlayBattle();
    sim += bot.simSeconds() - before;
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(sim, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBattles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh

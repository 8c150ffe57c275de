// gravelhorn_sim: the game without a window, on a simulated clock, played by a bot. It prints one
// JSON object of figures as its last line; with a fixed seed two runs print the same figures
// (wall time aside).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/battle_bot.h"
#include "app/game_setup.h"
#include "app/playable_game.h"
#include "engine/culture.h"
#include "engine/log.h"
#include "game/managers/battle_stats.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/save_notice.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_screenshot.h"

namespace gh {
namespace {

constexpr CliSpec kSpec{"gravelhorn_sim", true};

// JSON has no NaN or infinity: such a number is written as null, so the line stays JSON.
std::string JsonNumber(double value, const char* format) {
  if (!std::isfinite(value)) return "null";
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

struct SaveFigures {
  size_t unsaved = 0;
  bool noticeSeen = false;
};

std::string FiguresJson(const BotFigures& bot, const BattleStats& stats, const DataManager& dm,
                        double simSeconds, double wallSeconds, const SaveFigures& save) {
  char buf[1024];
  std::snprintf(buf, sizeof buf,
                "{\"battles\":%d,\"wins\":%lld,\"losses\":%lld,\"sim_seconds\":%s,"
                "\"wall_seconds\":%s,\"units_spawned\":%lld,\"enemies_spawned\":%lld,"
                "\"enemies_killed\":%lld,\"max_alive_units\":%zu,\"playerStage\":%d,"
                "\"enemyStage\":%d,\"coinCache\":%s,\"gems\":%d,\"tutorialStep\":%d,"
                "\"unsavedValues\":%zu,\"saveNoticeSeen\":%s}",
                bot.battles, (long long)stats.wins, (long long)stats.losses,
                JsonNumber(simSeconds, "%.3f").c_str(), JsonNumber(wallSeconds, "%.3f").c_str(),
                (long long)stats.unitsSpawned, (long long)stats.enemiesSpawned,
                (long long)stats.enemiesKilled, bot.maxAliveUnits, dm.playerStage, dm.enemyStage,
                JsonNumber(dm.coinCache, "%.17g").c_str(), dm.gems, dm.tutorialStep, save.unsaved,
                save.noticeSeen ? "true" : "false");
  return buf;
}

int Run(int argc, char** argv) {
  CliOptions options;
  if (int status = HandleCommandLine(kSpec, argc, argv, options); status >= 0) return status;
  GameSetup setup;
  if (int status = PrepareGame(options, kSpec.program, setup); status != kExitOk) return status;
  Culture::SetCurrent(Culture::FromEnvironment());
  auto wallStart = std::chrono::steady_clock::now();

  std::unique_ptr<PlayableGame> built;
  try {
    built = std::make_unique<PlayableGame>(*setup.data, *setup.prefs, options.seed,
                                           setup.events.get(), setup.events.get());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", kSpec.program, e.what());
    return kExitFailure;
  }
  PlayableGame& game = *built;
  const GameSceneRefs& refs = game.refs();

  BattleBot bot(game.scene(), refs, options.policy, options.fps);
  game.Boot();
  if (!game.FinishLoading(1.0f / float(options.fps))) {
    std::fprintf(stderr, "%s: the loading screen never finished\n", kSpec.program);
    return kExitFailure;
  }
  bool shot = options.screenshot.empty();
  std::string shotError;
  bot.onBattleFrame = [&](double battleSeconds) {
    if (shot || battleSeconds + 1e-9 < options.screenshotAt) return;
    shot = true;
    if (!sdl::SaveScreenshotPng(game.scene(), sdl::TexturesFromMap(game.textures()),
                                options.screenshot, &shotError))
      shotError = shotError.empty() ? "could not write " + options.screenshot : shotError;
  };
  for (int i = 0; i < options.battles; ++i) {
    if (!bot.PlayBattle()) {
      std::fprintf(stderr, "%s: battle %d: %s\n", kSpec.program, i + 1, bot.failure().c_str());
      return kExitFailure;
    }
  }
  if (!shotError.empty()) {
    std::fprintf(stderr, "%s: %s\n", kSpec.program, shotError.c_str());
    return kExitFailure;
  }
  if (!shot) {
    std::fprintf(stderr, "%s: the first battle ended before %.2f s; no screenshot taken\n",
                 kSpec.program, options.screenshotAt);
    return kExitFailure;
  }
  const int status = FinalFlush(*setup.prefs, kSpec.program);
  SaveFigures save{setup.prefs->UnsavedCount(), refs.saveNotice && refs.saveNotice->everShown()};
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::puts(
      FiguresJson(bot.figures(), game.stats(), *refs.dataManager, bot.simSeconds(), wall, save)
          .c_str());
  return status;
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
  return gh::Run(argc, argv);
}

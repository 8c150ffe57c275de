// gravelhorn_sim: the game without a window, on a simulated clock, played by a bot. It prints one
// JSON object of figures as its last line; with a fixed seed two runs print the same figures
// (wall time aside).
#include <chrono>
#include <cstdio>
#include <string>

#include "app/battle_bot.h"
#include "app/game_setup.h"
#include "engine/culture.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/content/content.h"
#include "game/content/game_scene.h"
#include "game/managers/battle_stats.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "platform/services/haptics.h"

namespace gh {
namespace {

constexpr CliSpec kSpec{"gravelhorn_sim", true};

std::string FiguresJson(const BotFigures& bot, const BattleStats& stats, const DataManager& dm,
                        double simSeconds, double wallSeconds) {
  char buf[1024];
  std::snprintf(buf, sizeof buf,
                "{\"battles\":%d,\"wins\":%lld,\"losses\":%lld,\"sim_seconds\":%.3f,"
                "\"wall_seconds\":%.3f,\"units_spawned\":%lld,\"enemies_spawned\":%lld,"
                "\"enemies_killed\":%lld,\"max_alive_units\":%zu,\"playerStage\":%d,"
                "\"enemyStage\":%d,\"coinCache\":%.17g,\"gems\":%d,\"tutorialStep\":%d}",
                bot.battles, (long long)stats.wins, (long long)stats.losses, simSeconds,
                wallSeconds, (long long)stats.unitsSpawned, (long long)stats.enemiesSpawned,
                (long long)stats.enemiesKilled, bot.maxAliveUnits, dm.playerStage, dm.enemyStage,
                dm.coinCache, dm.gems, dm.tutorialStep);
  return buf;
}

int Run(int argc, char** argv) {
  CliOptions options;
  if (int status = HandleCommandLine(kSpec, argc, argv, options); status >= 0) return status;
  GameSetup setup;
  if (int status = PrepareGame(options, kSpec.program, setup); status != kExitOk) return status;
  Culture::SetCurrent(Culture::FromEnvironment());
  auto wallStart = std::chrono::steady_clock::now();

  Assets assets;
  ContentTextures textures;
  BuildContent(*setup.data, 1.0f, assets, textures);

  NoHaptics haptics;
  BattleStats stats;
  GameServices services{setup.events.get(), setup.events.get(), &haptics};
  Scene scene(options.seed);
  GameSceneRefs refs = BuildGameScene(scene, *setup.data, *setup.prefs, assets, services);
  refs.gameManager->stats = &stats;

  BattleBot bot(scene, refs, options.policy, options.fps);
  bot.Run(0);
  refs.gameManager->LoadGame();
  bot.Run(0.5);
  for (int i = 0; i < options.battles; ++i) {
    if (!bot.PlayBattle()) {
      std::fprintf(stderr, "%s: battle %d did not end within an hour of play\n", kSpec.program,
                   i + 1);
      return kExitFailure;
    }
  }
  setup.prefs->Flush();
  double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::puts(FiguresJson(bot.figures(), stats, *refs.dataManager, bot.simSeconds(), wall).c_str());
  return kExitOk;
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) { return gh::Run(argc, argv); }

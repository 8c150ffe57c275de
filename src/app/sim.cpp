// gravelhorn_sim: the game without a window, on a simulated clock, played by a bot. It prints one
// JSON object of figures as its last line; with a fixed seed two runs print the same figures
// (wall time aside).
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/battle_bot.h"
#include "app/desktop_online_services.h"
#include "app/game_setup.h"
#include "app/playable_game.h"
#include "engine/culture.h"
#include "engine/log.h"
#include "game/managers/battle_stats.h"
#include "game/managers/data_manager.h"
#include "game/managers/free_ads_timer.h"
#include "game/managers/game_manager.h"
#include "game/managers/internet_detector.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_screenshot.h"

namespace gh {
namespace {

constexpr CliSpec kSpec{"gravelhorn_sim", true};

// The rewarded ads the player saw and was paid for, as the ad service told the game.
struct AdFigures {
  int64_t shown = 0;
  int64_t rewarded = 0;
};

// What the connectivity watch left at the end of the run.
struct EndState {
  bool offline = false;  // the no-internet overlay is up
  float timeScale = 1;
};

EndState EndStateOf(PlayableGame& game) {
  EndState e;
  const InternetDetector* watch = game.refs().internetDetector;
  if (watch)
    if (const GameObject* overlay = watch->NoInternetUI.get()) e.offline = overlay->activeSelf();
  e.timeScale = game.scene().time().timeScale;
  return e;
}

std::string FiguresJson(const BotFigures& bot, const BattleStats& stats, const DataManager& dm,
                        const AdFigures& ads, int32_t freeAds, double simSeconds,
                        double wallSeconds, const EndState& end) {
  char buf[1280];
  std::snprintf(buf, sizeof buf,
                "{\"battles\":%d,\"wins\":%lld,\"losses\":%lld,\"sim_seconds\":%.3f,"
                "\"wall_seconds\":%.3f,\"units_spawned\":%lld,\"enemies_spawned\":%lld,"
                "\"enemies_killed\":%lld,\"max_alive_units\":%zu,\"playerStage\":%d,"
                "\"enemyStage\":%d,\"coinCache\":%.17g,\"gems\":%d,\"tutorialStep\":%d,"
                "\"adsShown\":%lld,\"adsRewarded\":%lld,\"freeAdsNumber\":%d,\"gemsFromAds\":%lld,"
                "\"offline\":%s,\"timeScale\":%.9g}",
                bot.battles, (long long)stats.wins, (long long)stats.losses, simSeconds,
                wallSeconds, (long long)stats.unitsSpawned, (long long)stats.enemiesSpawned,
                (long long)stats.enemiesKilled, bot.maxAliveUnits, dm.playerStage, dm.enemyStage,
                dm.coinCache, dm.gems, dm.tutorialStep, (long long)ads.shown,
                (long long)ads.rewarded, freeAds, (long long)stats.gemsFromAds,
                end.offline ? "true" : "false", double(end.timeScale));
  return buf;
}

int Run(int argc, char** argv) {
  CliOptions options;
  if (int status = HandleCommandLine(kSpec, argc, argv, options); status >= 0) return status;
  GameSetup setup;
  if (int status = PrepareGame(options, kSpec.program, setup); status != kExitOk) return status;
  Culture::SetCurrent(Culture::FromEnvironment());
  auto wallStart = std::chrono::steady_clock::now();

  std::unique_ptr<DesktopOnlineServices> online;
  std::unique_ptr<PlayableGame> built;
  try {
    online = std::make_unique<DesktopOnlineServices>(
        *setup.data,
        DesktopOnlineOptions{false, options.offline, setup.dataFile.parent_path().string()});
    built =
        std::make_unique<PlayableGame>(*setup.data, *setup.prefs, options.seed, setup.events.get(),
                                       setup.events.get(), 1.0f, nullptr, online->services());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", kSpec.program, e.what());
    return kExitFailure;
  }
  PlayableGame& game = *built;
  const GameSceneRefs& refs = game.refs();

  AdFigures ads;
  game.adNetwork().onRewardedAdDisplayed.Subscribe(
      [&ads](const std::string&, const AdInfo&) { ++ads.shown; });
  game.adNetwork().onRewardedAdReceivedReward.Subscribe(
      [&ads](const std::string&, const AdReward&, const AdInfo&) { ++ads.rewarded; });

  BattleBot bot(game.scene(), refs, options.policy, options.fps);
  bot.SetTimeLimit(options.seconds);
  game.Boot();
  if (!game.FinishLoading(1.0f / float(options.fps), options.seconds) && !bot.timeUp()) {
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
  for (int i = 0; i < options.battles && !bot.timeUp(); ++i) {
    if (!bot.PlayBattle()) {
      if (bot.timeUp()) break;
      std::fprintf(stderr, "%s: battle %d: %s\n", kSpec.program, i + 1, bot.failure().c_str());
      return kExitFailure;
    }
  }
  if (!shotError.empty()) {
    std::fprintf(stderr, "%s: %s\n", kSpec.program, shotError.c_str());
    return kExitFailure;
  }
  if (!shot && !bot.timeUp()) {
    std::fprintf(stderr, "%s: the first battle ended before %.2f s; no screenshot taken\n",
                 kSpec.program, options.screenshotAt);
    return kExitFailure;
  }
  setup.prefs->Flush();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const int32_t freeAds = refs.freeAdsTimer ? refs.freeAdsTimer->freeAdsNumber : 0;
  std::puts(FiguresJson(bot.figures(), game.stats(), *refs.dataManager, ads, freeAds,
                        game.scene().time().unscaledTime, wall, EndStateOf(game))
                .c_str());
  return kExitOk;
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
  return gh::Run(argc, argv);
}

// gravelhorn_sim: the game without a window, on a simulated clock, played by a bot. It prints one
// JSON object of figures as its last line; with a fixed seed two runs print the same figures
// (wall time aside).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/battle_bot.h"
#include "app/desktop_online_services.h"
#include "app/game_setup.h"
#include "app/json_line.h"
#include "app/playable_game.h"
#include "engine/culture.h"
#include "engine/log.h"
#include "game/managers/battle_stats.h"
#include "game/managers/data_manager.h"
#include "game/managers/free_ads_timer.h"
#include "game/managers/game_manager.h"
#include "game/managers/internet_detector.h"
#include "game/ui/save_notice.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_screenshot.h"

namespace gh {
namespace {

// Run prepares the setup from the command line, builds the services and then the game on them,
// subscribes the ad counters and boots. It then has the bot play until the asked number of battles
// or the time limit is reached. Reaching the limit is a normal end, while any other failure goes
// to stderr and returns before the figures are printed. The figures come from the bot, the battle
// stats, the data manager and an EndState taken after the final flush.
constexpr CliProgram kSimProgram{"gravelhorn_sim", true};

// The rewarded ads the player saw and was paid for, as the ad service told the game.
struct AdFigures {
  int64_t shown = 0;
  int64_t rewarded = 0;
};

// What the run left at its end besides the bot's and the battles' own figures.
struct EndState {
  AdFigures ads;
  int32_t freeAds = 0;
  bool offline = false;  // the no-internet overlay is up
  float timeScale = 1;
  size_t unsaved = 0;
  bool saveNoticeSeen = false;
};

// A manager the scene does not have leaves its figure at the default: no free ads, not offline, no
// notice seen.
EndState EndStateOf(PlayableGame& game, const AdFigures& ads, const PreferenceStore& prefs) {
  const GameSceneRefs& refs = game.refs();
  EndState e;
  e.ads = ads;
  e.freeAds = refs.freeAdsTimer ? refs.freeAdsTimer->freeAdsNumber : 0;
  if (const InternetDetector* watch = refs.internetDetector)
    if (const GameObject* overlay = watch->NoInternetUI.get()) e.offline = overlay->activeSelf();
  e.timeScale = game.scene().time().timeScale;
  // Run calls this after FinalFlush, so the count is what the flush could not clear.
  e.unsaved = prefs.UnsavedCount();
  e.saveNoticeSeen = refs.saveNotice && refs.saveNotice->everShown();
  return e;
}

int64_t CardsOwned(const DataManager& dm) {
  return std::count_if(dm.cardDataCollection.begin(), dm.cardDataCollection.end(),
                       [](const CardDataItem& card) { return card.cardUnlock != 0; });
}

// The sum of the owned cards' levels (a card never owned is at level 0).
int64_t CardLevels(const DataManager& dm) {
  // Cards unlocked at levels 3 and 1 beside a locked one give 4; the locked card is skipped
  // whatever level it holds.
  int64_t sum = 0;
  for (const CardDataItem& card : dm.cardDataCollection)
    if (card.cardUnlock != 0) sum += card.cardLevel;
  return sum;
}

// Wins and losses come from the battle stats, but battles and evolutions from the bot's own count.
// Card figures take any nonzero unlock value as owned, while unlockedSlots counts only entries
// equal to 1.
std::string FiguresJson(const BotFigures& bot, const BattleStats& stats, const DataManager& dm,
                        double simSeconds, double wallSeconds, const EndState& end) {
  return JsonLine()
      .Int("battles", bot.battles)
      .Int("wins", stats.wins)
      .Int("losses", stats.losses)
      .Fixed("sim_seconds", simSeconds, 3)
      .Fixed("wall_seconds", wallSeconds, 3)
      .Int("units_spawned", stats.unitsSpawned)
      .Int("enemies_spawned", stats.enemiesSpawned)
      .Int("enemies_killed", stats.enemiesKilled)
      .Int("max_alive_units", int64_t(bot.maxAliveUnits))
      .Int("playerStage", dm.playerStage)
      .Int("enemyStage", dm.enemyStage)
      .Number("coinCache", dm.coinCache)
      .Int("gems", dm.gems)
      .Int("tutorialStep", dm.tutorialStep)
      .Int("foodProduceStage", dm.foodProduceStage)
      .Int("baseHPStage", dm.baseHPStage)
      .Int("unlockedSlots", int64_t(std::count(dm.unlockUnit.begin(), dm.unlockUnit.end(), 1)))
      .Int("cardsOwned", CardsOwned(dm))
      .Int("cardLevels", CardLevels(dm))
      .Int("evolutions", bot.evolutions)
      .IntList("ageReachedAt", bot.ageReachedAt)
      .Int("longestLossStreak", bot.longestLossStreak)
      .IntList("longestEasyWinStreak", bot.longestEasyWinStreak)
      .Int("adsShown", end.ads.shown)
      .Int("adsRewarded", end.ads.rewarded)
      .Int("freeAdsNumber", end.freeAds)
      .Int("gemsFromAds", stats.gemsFromAds)
      .Bool("offline", end.offline)
      .Number("timeScale", end.timeScale, 9)
      .Int("unsavedValues", int64_t(end.unsaved))
      .Bool("saveNoticeSeen", end.saveNoticeSeen)
      .str();
}

int Run(int argc, char** argv) {
  CliOptions options;
  // Here a negative status means carry on; zero or more is an exit code that ends the run.
  if (int status = HandleCommandLine(kSimProgram, argc, argv, options); status >= 0) return status;
  GameSetup setup;
  if (int status = PrepareGame(options, kSimProgram.name, setup); status != kExitOk) return status;
  Culture::SetCurrent(Culture::FromEnvironment());
  // Wall time leaves out the setup above but takes in building, loading, the battles and the final
  // flush.
  auto wallStart = std::chrono::steady_clock::now();

  // Declared before the game so that it is destroyed after it: the game uses these services for
  // its whole life.
  std::unique_ptr<DesktopOnlineServices> online;
  std::unique_ptr<PlayableGame> built;
  try {
    online = std::make_unique<DesktopOnlineServices>(
        *setup.data,
        DesktopOnlineOptions{false, options.offline, setup.dataFile.parent_path().string()});
    // The event log serves as both analytics and attribution. No clock is passed, so trusted time
    // advances with the simulated frames.
    built =
        std::make_unique<PlayableGame>(*setup.data, *setup.prefs, options.seed, setup.events.get(),
                                       setup.events.get(), 1.0f, nullptr, online->services());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", kSimProgram.name, e.what());
    return kExitFailure;
  }
  PlayableGame& game = *built;
  const GameSceneRefs& refs = game.refs();

  AdFigures ads;
  // Subscribed before Boot, so an ad shown from the first frame on is counted.
  game.adNetwork().onRewardedAdDisplayed.Subscribe(
      [&ads](const std::string&, const AdInfo&) { ++ads.shown; });
  game.adNetwork().onRewardedAdReceivedReward.Subscribe(
      [&ads](const std::string&, const AdReward&, const AdInfo&) { ++ads.rewarded; });

  BattleBot bot(game.scene(), refs, options.policy, options.fps);
  bot.SetTimeLimit(options.seconds);
  game.Boot();
  // Loading steps by one frame, 1/60 s at 60 fps. If the bot's time limit ran out meanwhile this
  // is no error: the battle loop is skipped and the figures are still printed.
  if (!game.FinishLoading(1.0f / float(options.fps), options.seconds) && !bot.timeUp()) {
    std::fprintf(stderr, "%s: the loading screen never finished\n", kSimProgram.name);
    return kExitFailure;
  }
  // With no screenshot asked for, this starts true, which turns off both the callback and the
  // check after the battles.
  bool shot = options.screenshot.empty();
  std::string shotError;
  bot.onBattleFrame = [&](double battleSeconds) {
    // The small allowance absorbs rounding in summed frame times: 1.9999999999 s still counts as 2
    // s.
    if (shot || battleSeconds + 1e-9 < options.screenshotAt) return;
    // Set before saving, so a failed save is not tried again on every later frame; its error is
    // kept until the battles are over.
    shot = true;
    if (!sdl::SaveScreenshotPng(
            game.scene(),
            {.find = [&game](const std::string& key) { return game.Texture(key); },
             .uploaded = {},
             .letGo = {}},
            options.screenshot, &shotError))
      shotError = shotError.empty() ? "could not write " + options.screenshot : shotError;
  };
  for (int i = 0; i < options.battles && !bot.timeUp(); ++i) {
    if (!bot.PlayBattle()) {
      // A battle cut off by the time limit also returns false, so the limit is checked before
      // calling it a failure.
      if (bot.timeUp()) break;
      std::fprintf(stderr, "%s: battle %d: %s\n", kSimProgram.name, i + 1, bot.failure().c_str());
      return kExitFailure;
    }
  }
  if (!shotError.empty()) {
    std::fprintf(stderr, "%s: %s\n", kSimProgram.name, shotError.c_str());
    return kExitFailure;
  }
  if (!shot && !bot.timeUp()) {
    std::fprintf(stderr, "%s: the first battle ended before %.2f s; no screenshot taken\n",
                 kSimProgram.name, options.screenshotAt);
    return kExitFailure;
  }
  // A failed flush does not stop the figures from being printed; its status becomes the exit code
  // afterwards.
  const int status = FinalFlush(*setup.prefs, kSimProgram.name);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::puts(FiguresJson(bot.figures(), game.stats(), *refs.dataManager,
                        game.scene().time().unscaledTime, wall, EndStateOf(game, ads, *setup.prefs))
                .c_str());
  return status;
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
  return gh::Run(argc, argv);
}

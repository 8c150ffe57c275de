// The cost of a battle frame with many units alive and fighting (physics, targeting, strikes,
// projectiles, effects; no drawing), and how fast the headless driver plays.
#include <benchmark/benchmark.h>

#include "app/battle_bot.h"
#include "app/playable_game.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "game/configs/config_loader.h"
#include "game/content/assets.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/managers/wave_manager.h"

namespace gh {
namespace {

const GameData& Data() {
  static GameDataLoad load = LoadGameData(std::string(GRAVELHORN_SOURCE_DIR) + "/data/game.json");
  return *load.data;
}

// A battle with `count` units, half on each side, spread over the lane, every slot mixed in.
void Crowd(PlayableGame& game, int count) {
  const GameSceneRefs& refs = game.refs();
  GameManager& gm = *refs.gameManager;
  DataManager& dm = *refs.dataManager;
  gm.currentGameState = GameManager::GAME_STATE::IN_BATTLE;
  dm.InitData();
  gm.CreateScene();
  const StageConfig& age = dm.stageConfig[0];
  Scene& scene = game.scene();
  for (int i = 0; i < count; ++i) {
    bool enemy = i % 2 == 1;
    const auto& units = enemy ? age.EnemyUnits : age.Units;
    const Prefab* prefab = game.assets().Template(units[size_t(i / 2) % units.size()]->unitPrefab);
    GameObject& copy = scene.Instantiate(*prefab);
    float x = scene.random().Range(-3.5f, 3.5f);
    copy.transform().SetPosition({x, scene.random().Range(-0.4f, 0.1f), 0});
    auto* unit = copy.GetComponent<UnitController>();
    unit->currentUnitType =
        enemy ? BaseController::UNIT_TYPE::ENEMY : BaseController::UNIT_TYPE::WARRIOR;
    unit->InitUnit();
    (enemy ? refs.poolManager->enemyList : refs.poolManager->warriorList).push_back(unit);
  }
}

void BM_BattleFrame(benchmark::State& state) {
  Log::SetStderr(false);
  const int count = int(state.range(0));
  MemoryPreferenceStore prefs;
  PlayableGame game(Data(), prefs, 3);
  game.Boot();
  game.FinishLoading(1.0f / 60);
  int frames = 0;
  for (auto _ : state) {
    if (frames % 30 == 0) {  // a fresh crowd every half second of play, before too many fall
      state.PauseTiming();
      game.refs().gameManager->BackToHome();
      game.scene().Frame(1.0f / 60);
      Crowd(game, count);
      game.scene().Frame(1.0f / 60);
      state.ResumeTiming();
    }
    game.scene().Frame(1.0f / 60);
    ++frames;
  }
  state.counters["units"] = count;
}
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HeadlessBattles(benchmark::State& state) {
  Log::SetStderr(false);
  double sim = 0;
  MemoryPreferenceStore prefs;
  PlayableGame game(Data(), prefs, 5);
  BattleBot bot(game.scene(), game.refs(), "steady", 60);
  game.Boot();
  game.FinishLoading(1.0f / 60);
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

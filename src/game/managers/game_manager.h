// The hub of the game: the game state, the start of play, a battle's set-up and end, and the
// return home. Every behaviour reaches the managers and screens through `instance` (see
// current.h).
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "game/managers/scene_current.h"

namespace gh {

class DataManager;
class PoolManager;
class GameScreens;
class WaveManager;
class FreeAdsTimer;
class RateController;
class Assets;
class Analytics;
class Attribution;
class Haptics;
struct BattleStats;

class GameManager : public Behaviour {
 public:
  enum class GAME_STATE : int32_t { HOME = 0, IN_BATTLE = 1, LOSE = 2, WIN = 3 };

  DataManager* dataManager = nullptr;
  PoolManager* poolManager = nullptr;
  GameScreens* uiManager = nullptr;  // the interface manager
  WaveManager* waveManager = nullptr;
  FreeAdsTimer* freeAdsTimer = nullptr;
  RateController* rateController = nullptr;
  static SceneCurrent<GameManager> instance;
  Ref<Transform> unitSpawnPoint;
  GAME_STATE currentGameState = GAME_STATE::HOME;

  // The built templates, sprites and clips, and the services the battle's end reports to and
  // the bases shake the controller with. Set by the scene before the manager wakes.
  const Assets* assets = nullptr;
  Analytics* analytics = nullptr;
  Attribution* attribution = nullptr;
  Haptics* haptics = nullptr;
  BattleStats* stats = nullptr;  // counted when set

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void LoadGame();
  void LoadMap();
  void RefreshMap();
  void CreateScene();
  void SpawnUnits(int unitIndex);
  void Win();
  void Lose();
  void BackToHome();

  bool InBattleEnd() const {
    return currentGameState == GAME_STATE::LOSE || currentGameState == GAME_STATE::WIN;
  }

 private:
  void ShowHome();
  Sequence WinIE();
  Sequence LoseIE();
};

}  // namespace gh

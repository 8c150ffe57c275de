/*
 * Looks up the scene's managers afresh on each call and keeps no pointer between calls. The screen
 * parts are reached in two steps, through Screens() and then the screens object, and a template
 * through GameAssets(); a null on the way comes out as null, or as false from the two battle
 * tests. The audio and remote-configuration managers have instances of their own, so they can be
 * found even when there is no game manager.
 */
#include "game/managers/current.h"

#include "game/content/assets.h"
#include "game/managers/audio_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/game_screens.h"
#include "game/managers/remote_config_control.h"

namespace gh::current {

GameManager* Game() {
  return GameManager::instance;
}

DataManager* Data() {
  GameManager* gm = Game();
  return gm ? gm->dataManager : nullptr;
}

PoolManager* Pool() {
  GameManager* gm = Game();
  return gm ? gm->poolManager : nullptr;
}

WaveManager* Waves() {
  GameManager* gm = Game();
  return gm ? gm->waveManager : nullptr;
}

FreeAdsTimer* FreeAds() {
  GameManager* gm = Game();
  return gm ? gm->freeAdsTimer : nullptr;
}

AudioManager* Audio() {
  return AudioManager::instance;
}

RemoteConfigControl* RemoteConfig() {
  return RemoteConfigControl::instance;
}

GameScreens* Screens() {
  GameManager* gm = Game();
  return gm ? gm->uiManager : nullptr;
}

IBattleScreen* BattleScreen() {
  GameScreens* screens = Screens();
  return screens ? screens->BattleScreen() : nullptr;
}

IMissionPanel* MissionPanel() {
  GameScreens* screens = Screens();
  return screens ? screens->MissionPanel() : nullptr;
}

ITopBar* TopBar() {
  GameScreens* screens = Screens();
  return screens ? screens->TopBar() : nullptr;
}

const Assets* GameAssets() {
  GameManager* gm = Game();
  return gm ? gm->assets : nullptr;
}

const Prefab* Template(const TemplateRef& id) {
  const Assets* assets = GameAssets();
  return assets ? assets->Template(id) : nullptr;
}

Haptics* GameHaptics() {
  GameManager* gm = Game();
  return gm ? gm->haptics : nullptr;
}

BattleStats* Stats() {
  GameManager* gm = Game();
  return gm ? gm->stats : nullptr;
}

// False also when there is no game manager, as is BattleOver, so a false here does not mean that a
// battle has ended.
bool InBattle() {
  GameManager* gm = Game();
  return gm && gm->currentGameState == GameManager::GAME_STATE::IN_BATTLE;
}

bool BattleOver() {
  GameManager* gm = Game();
  return gm && gm->InBattleEnd();
}

}  // namespace gh::current

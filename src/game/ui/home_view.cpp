#include "game/ui/home_view.h"

#include "engine/game_object.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/wave_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"

namespace gh {

void HomeView::InitView() {
  if (const DataManager* dm = current::Data(); dm && dm->tutorialStep == 0) ShowArrow();
}

void HomeView::ShowArrow() {
  if (GameObject* arrow = arrowObj.get()) arrow->SetActive(true);
}

void HomeView::HideArrow() {
  if (GameObject* arrow = arrowObj.get()) arrow->SetActive(false);
}

// The state is IN_BATTLE before the per-battle values are reset and before the bases exist, and
// the bases exist before the waves start: the wave schedule spawns at the enemy base. The screen
// still takes taps while it fades out; a battle starts once, from home.
void HomeView::GoBattle() {
  GameManager* gm = current::Game();
  UIManager* screens = current::Ui();
  if (!gm || !screens || gm->currentGameState != GameManager::GAME_STATE::HOME) return;
  DataManager& dm = *gm->dataManager;
  UIManager& ui = *screens;
  gm->currentGameState = GameManager::GAME_STATE::IN_BATTLE;
  dm.InitData();
  HideView();
  ui.bottomView->HideView();
  ui.dailyTaskView->ShowView();
  ui.battleView->InitView();
  ui.battleView->ShowView();
  gm->CreateScene();
  if (WaveManager* waves = current::Waves()) waves->InitWave();
  if (dm.tutorialStep == 0) {
    HideArrow();
    dm.NextTutorial();
  }
}

}  // namespace gh

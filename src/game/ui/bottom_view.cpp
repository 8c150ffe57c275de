#include "game/ui/bottom_view.h"

#include "engine/ui/text.h"
#include "game/managers/game_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"

namespace gh {

void BottomView::InitView() {
  ShowBattleNoSound();
}

void BottomView::ShowBattleNoSound() {
  if (currentTab == TAB_STATE::BATTLE) return;
  currentTab = TAB_STATE::BATTLE;
  UIManager& ui = *GameManager::instance->uiManager;
  ui.homeView->InitView();
  ui.homeView->ShowView();
  ui.dailyTaskView->ShowView();
  if (Text* title = ui.topView->titleTxt.get()) title->text = "Battle";
}

}  // namespace gh

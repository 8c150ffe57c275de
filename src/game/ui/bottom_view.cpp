/*
 * Opens the battle tab by showing its screens and titling the top bar.
 */
#include "game/ui/bottom_view.h"

#include "engine/ui/text.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"

namespace gh {

void BottomView::InitView() {
  ShowBattleNoSound();
}

void BottomView::ShowBattleNoSound() {
  if (currentTab == TAB_STATE::BATTLE) return;
  UIManager* screens = current::Ui();
  if (!screens) return;
  // Set only once the UI manager is found, so a call that came too early can be repeated.
  currentTab = TAB_STATE::BATTLE;
  UIManager& ui = *screens;
  ui.homeView->InitView();
  ui.homeView->ShowView();
  ui.dailyTaskView->ShowView();
  if (Text* title = ui.topView->titleTxt.get()) title->text = "Battle";
}

}  // namespace gh

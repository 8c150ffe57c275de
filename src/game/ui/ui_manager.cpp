#include "game/ui/ui_manager.h"

#include "game/managers/current.h"
#include "game/managers/game_manager.h"
#include "game/ui/views.h"

namespace gh {

IScreen* UIManager::HomeScreen() const {
  return homeView;
}
IBottomBar* UIManager::TabBar() const {
  return bottomView;
}
IBattleScreen* UIManager::BattleScreen() const {
  return battleView;
}
IMissionPanel* UIManager::MissionPanel() const {
  return dailyTaskView;
}
IScreen* UIManager::RewardScreen() const {
  return battleRewardView;
}
ITopBar* UIManager::TopBar() const {
  return topView;
}

UIManager* current::Ui() {
  // The game manager holds the interface manager as the game core sees it.
  return dynamic_cast<UIManager*>(current::Screens());
}

}  // namespace gh

// The holder of every view, popup and overlay; no logic of its own. A screen that the game does
// not have yet is left empty. The game core reaches the screens through it as GameScreens.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "game/managers/game_screens.h"

namespace gh {

class HomeView;
class BottomView;
class BattleView;
class DailyTaskView;
class BattleRewardView;
class UpgradeView;
class CardCollectionView;
class TopView;
class CardDetailsView;
class CardOpenListView;
class ShopView;
class SettingView;

class UIManager : public Behaviour, public GameScreens {
 public:
  HomeView* homeView = nullptr;
  BottomView* bottomView = nullptr;
  BattleView* battleView = nullptr;
  DailyTaskView* dailyTaskView = nullptr;
  BattleRewardView* battleRewardView = nullptr;
  UpgradeView* upgradeView = nullptr;
  CardCollectionView* cardCollectionView = nullptr;
  TopView* topView = nullptr;
  CardDetailsView* cardDetailsView = nullptr;
  CardOpenListView* cardOpenListView = nullptr;
  ShopView* shopView = nullptr;
  SettingView* settingView = nullptr;
  // ratingPopup and NoAdsAvailableUI come with GameScreens.

  IScreen* HomeScreen() const override;
  IBottomBar* TabBar() const override;
  IBattleScreen* BattleScreen() const override;
  IMissionPanel* MissionPanel() const override;
  IScreen* RewardScreen() const override;
  ITopBar* TopBar() const override;
};

namespace current {
// The scene's interface manager, the game manager's `uiManager`; null without one.
UIManager* Ui();
}  // namespace current

}  // namespace gh

// The holder of every view, popup and overlay; no logic of its own. A screen that the game does
// not have yet is left empty.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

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

class UIManager : public Behaviour {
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
  Ref<GameObject> ratingPopup;
  Ref<GameObject> NoAdsAvailableUI;
};

}  // namespace gh

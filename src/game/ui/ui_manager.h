// The holder of every view, popup and overlay; no logic of its own.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class HomeView;
class BottomView;
class BattleView;
class DailyTaskView;
class BattleRewardView;
class TopView;

class UIManager : public Behaviour {
 public:
  HomeView* homeView = nullptr;
  BottomView* bottomView = nullptr;
  BattleView* battleView = nullptr;
  DailyTaskView* dailyTaskView = nullptr;
  BattleRewardView* battleRewardView = nullptr;
  TopView* topView = nullptr;
  Ref<GameObject> ratingPopup;
  Ref<GameObject> NoAdsAvailableUI;
};

}  // namespace gh

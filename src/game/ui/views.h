// The screens the battle talks to. Their layouts and behaviour are built with the interface;
// until then each offers the operations the game core calls, and they do nothing.
#pragma once

#include "engine/math.h"
#include "game/ui/base_view.h"
#include "game/ui/top_bar.h"

namespace gh {

class TopView : public BaseView, public ITopBar {
 public:
  void InitView() override {}
  void UpdateCoinTxt() override {}
  void UpdateGemTxt() override {}
  void UpdateCoinPanelVfx() override {}
  void UpdateGemPanelVfx() override {}
};

class BottomView : public BaseView {
 public:
  void InitView() override {}
  virtual void TutorialStep1() {}
  virtual void TutorialStep2() {}
};

class HomeView : public BaseView {
 public:
  void InitView() override {}
};

class BattleView : public BaseView {
 public:
  void InitView() override {}
  virtual void HideArrow() {}
  virtual void FadeWavePanel(int waveIndex) {}
  virtual void SpawnCoin(Vec3 worldPosition, double coinValue) {}
};

class BattleRewardView : public BaseView {
 public:
  void InitView() override {}
};

class DailyTaskView : public BaseView {
 public:
  void InitView() override {}
  virtual void Refresh() {}
  virtual void RefreshRWTask() {}
};

}  // namespace gh

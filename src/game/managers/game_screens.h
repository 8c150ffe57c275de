// The screens as the game core drives them. The views implement these interfaces and the
// interface manager hands them out, so the managers show, fill and refresh every screen without
// knowing a view's own type.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"

namespace gh {

class GameObject;

// Every screen: InitView fills it from the progress, ShowView fades it in, HideView out.
class IScreen {
 public:
  virtual void InitView() = 0;
  virtual void ShowView() = 0;
  virtual void HideView() = 0;

 protected:
  ~IScreen() = default;
};

// The top bar: its two counters and their fly-in effects.
class ITopBar : public virtual IScreen {
 public:
  // The coin counter shows the balance in big-number form.
  virtual void UpdateCoinTxt() = 0;
  // The gem counter shows the gems as a plain integer.
  virtual void UpdateGemTxt() = 0;
  // The fly-ins rewrite their counter themselves when they end.
  virtual void UpdateCoinPanelVfx() = 0;
  virtual void UpdateGemPanelVfx() = 0;

 protected:
  ~ITopBar() = default;
};

// The tab bar with the tutorial's tab locks.
class IBottomBar : public virtual IScreen {
 public:
  virtual void TutorialStep1() = 0;
  virtual void TutorialStep2() = 0;

 protected:
  ~IBottomBar() = default;
};

// The mission panel.
class IMissionPanel : public virtual IScreen {
 public:
  // Redraws the current mission.
  virtual void Refresh() = 0;
  // Back to the chain's first mission, with no progress.
  virtual void RefreshRWTask() = 0;

 protected:
  ~IMissionPanel() = default;
};

// The battle interface.
class IBattleScreen : public virtual IScreen {
 public:
  virtual void HideArrow() = 0;
  // The banner of wave `waveIndex` (from 0).
  virtual void FadeWavePanel(int waveIndex) = 0;
  // A coin of `coinValue` earned at the world point `spawnPos` flies to the battle's counter.
  virtual void SpawnCoin(Vec3 spawnPos, double coinValue) = 0;

 protected:
  ~IBattleScreen() = default;
};

// The interface manager as the game core sees it. A screen the scene leaves out reads as null.
class GameScreens {
 public:
  Ref<GameObject> ratingPopup;
  Ref<GameObject> NoAdsAvailableUI;

  virtual IScreen* HomeScreen() const = 0;
  virtual IBottomBar* TabBar() const = 0;
  virtual IBattleScreen* BattleScreen() const = 0;
  virtual IMissionPanel* MissionPanel() const = 0;
  virtual IScreen* RewardScreen() const = 0;
  virtual ITopBar* TopBar() const = 0;

 protected:
  ~GameScreens() = default;
};

}  // namespace gh

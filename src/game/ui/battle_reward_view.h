// The screen that ends a battle in which coins were collected: whether it was won or lost, the
// coins of the battle, taken as they are or doubled by a rewarded ad. Either way they go to the
// wallet and the game goes home. Both payouts read the battle's coins when they run, not the
// amount shown, and a battle's reward is paid once.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class Button;
class Image;
class Text;

class BattleRewardView : public BaseView {
 public:
  Ref<Text> rewardTxt;
  // The card's heading says how the battle went, in words and in the colour of its band.
  Ref<Text> titleTxt;
  Ref<Image> titleBand;
  std::string wonTitle, lostTitle;
  Color wonColor, lostColor;
  // The two ways out, for the headless player to find (the buttons call Close and WatchAds).
  Ref<Button> closeBtn;
  Ref<Button> watchAdsBtn;

  void InitView() override;
  void Close();
  void WatchAds();
  void GetX2Reward();
  void EarnRW();

  // Where a tap presses the button, in canvas pixels.
  Vec2 CloseButtonCenter() const;
  Vec2 WatchAdsButtonCenter() const;

 private:
  void GetNormalReward();
  void BackToHome();
  // True once per opening of the screen: the first payout takes the reward.
  bool TakeReward();

  bool rewardPending_ = false;
};

}  // namespace gh

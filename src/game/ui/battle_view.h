// The battle interface laid over the battlefield: the food and the bar towards the next food,
// the coins of this battle, one button per unlocked unit slot, the bonus-food button, the wave
// banner and the tutorial pointer. The battle's food is produced here, one food each time the
// food interval has passed while the battle runs. Coins earned in the battle fly here from where
// they were earned and count when they land on the coin counter.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class Button;
class Camera;
class Canvas;
class Image;
class RectTransform;
class Text;
class UnitGameView;

class BattleView : public BaseView, public IBattleScreen {
 public:
  // Element i serves unit slot i.
  std::vector<Ref<UnitGameView>> unitGameViewArr;
  Ref<Text> foodTxt;
  Ref<Text> coinInGameTxt;
  Ref<Image> foodProductionProgress;
  Ref<Text> foodRewardTxt;
  Ref<Button> foodRewardBtn;
  Ref<GameObject> arrowObj;
  Ref<Image> wavePanel;
  Ref<Text> waveTxt;
  Color normalWaveColor;  // alpha ignored
  Color finalWaveColor;   // alpha ignored
  // The flying coin: an interface object with a RectTransform, an Image and a FlyingCoin.
  Prefab coinPrefab;
  // The landing place; a child of coinRootPanel, as the path mixes their local positions.
  Ref<RectTransform> targetRoot;
  Ref<RectTransform> coinRootPanel;
  Ref<RectTransform> coinImage;
  float delayGetCoin = 0;

  float foodProduceInterval = 0;
  float foodProduceTimer = 0;
  int32_t foodRewardAmount = 0;
  std::vector<Vec3> coinPathPoints;
  Vec3 coinPathMidPoint;
  Ref<RectTransform> spawnedCoinRect;

  void Update() override;

  void InitView() override;
  void UpdateFoodTxt();
  void UpdateCoinTxt();
  void RefreshUnlockUnits();
  virtual void ShowArrow();
  void HideArrow() override;
  void FadeWavePanel(int waveIndex) override;
  void WatchAds();
  void ClaimFoodReward();
  void EarnRW();

  // Flying coins (battle_view_coins.cpp).
  void SpawnCoin(Vec3 spawnPos, double coinValue) override;
  // The screen point of `worldPosition` seen by `camera`, in canvas pixels; the canvas and its
  // rectangle are not needed, as the canvas's world units are canvas pixels already.
  static Vec2 WorldToCanvasPosition(const Canvas* canvas, const RectTransform* canvasRect,
                                    const Camera& camera, Vec3 worldPosition);
  // The point at fraction t of an arc from start to end that bows by `height` at its middle,
  // worked in 32-bit floats throughout.
  static Vec3 SampleParabola(Vec3 start, Vec3 end, float height, float t);

  // Where a tap presses the bonus-food button, in canvas pixels (for the headless player).
  Vec2 FoodRewardButtonCenter() const;

 private:
  void OnWatchAdsRewarded();
  void ProduceFood();
  void DrawFoodReward();
};

}  // namespace gh

// The strip at the top of the screen: the coin and gem balances and the selected tab's title.
// A credit flies a few coin or gem sprites into the counter, bumps its icon and only then
// rewrites the counter; spending rewrites it at once. Space and G replay the two fly-ins.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class RectTransform;
class Text;

class TopView : public BaseView, public ITopBar {
 public:
  Ref<Text> coinCacheTxt;
  Ref<Text> gemCacheTxt;
  Ref<Text> titleTxt;
  Ref<RectTransform> coinVfx1, coinVfx2, coinVfx3, coinVfx4, coinVfx5;
  Ref<RectTransform> gemVfx1, gemVfx2;
  Ref<RectTransform> targetTrs;
  Ref<RectTransform> targetGemTrs;
  Ref<RectTransform> coinImage;
  Ref<RectTransform> gemImage;

  // World positions of the sprites when the bar first became active; each flight ends there.
  Vec3 coinVfx1HomePos, coinVfx2HomePos, coinVfx3HomePos, coinVfx4HomePos, coinVfx5HomePos;
  Vec3 gemVfx1HomePos, gemVfx2HomePos;

  static constexpr int kCoinSprites = 5;
  static constexpr int kGemSprites = 2;

  void Start() override;
  void Update() override;

  void InitView() override;
  void UpdateCoinTxt() override;
  void UpdateGemTxt() override;
  void UpdateCoinPanelVfx() override;
  void UpdateGemPanelVfx() override;

 private:
  // k counts from 0.
  RectTransform* CoinSprite(int k) const;
  RectTransform* GemSprite(int k) const;
  Vec3& CoinHome(int k);
  Vec3& GemHome(int k);
  // Scales the icon up to 1.5 and back with a bounce; `atTop` runs when it is at its largest.
  void Bump(RectTransform* icon, void (TopView::*atTop)());
  void CoinBumpTop();
  void GemBumpTop();
};

}  // namespace gh

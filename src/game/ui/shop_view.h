// The shop: three coin packs for gems, with the coin amounts of the player's age as they stood
// when the shop was last opened, and free gems for a rewarded ad while the free-ad counter has
// ads left. The counter's two labels follow its events, even while the shop is hidden.
//
// The shop tab opens it with Open (InitView, then ShowView) and leaves it with HideView.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class Button;
class Text;

class ShopView : public BaseView {
 public:
  static constexpr int32_t kFreeCoinGems = 10;

  // One entry per pack (at least three), refilled at every opening.
  std::vector<double> coinValue;
  std::vector<Ref<Text>> coinValueTxt;
  Ref<Text> freeAdsValueTxt;
  Ref<Text> freeAdsTimerTxt;
  // The controls, for the headless player and the tests (the buttons call the operations).
  std::vector<Ref<Button>> packButtons;
  Ref<Button> freeCoinBtn;

  void InitView() override;
  // What the shop tab does on every selection.
  void Open();

  void PurchaseCoins(int32_t index);
  void FreeCoin();
  void EarnFreeCoin();
  void UpdateFreeAdsTxt();
  void UpdateFreeAdsTimerTxt();

  // The gem price of pack `index`; 0 for an index that is no pack.
  static int32_t PackPrice(int32_t index);

 private:
  void LoadCoinValue();
};

}  // namespace gh

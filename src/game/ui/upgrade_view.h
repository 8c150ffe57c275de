// The upgrade screen behind the "Upgrade" tab, where coins are spent between battles. Two
// sub-tabs, one shown at a time: the upgrades (the food-production and base-health levels with
// their values, prices and buy keys, the unit slots, and the power the cards give the units)
// and the evolution (the age now and the one evolving leads to, its price and the evolve key).
//
// Every value belongs to the progress store; the screen shows it, tints a buy key by whether
// the coins pay its price (a tint only: every buy checks the price again), and calls the
// store's operations. Each opening (InitView) shows fresh values on the upgrades sub-tab.
#pragma once

#include <vector>

#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class Button;
class CanvasGroup;
class DataManager;
class Image;
class Text;
class UnlockUnitView;

class UpgradeView : public BaseView {
 public:
  Ref<Text> foodProductionSpeedTxt;
  Ref<Text> foodProductionUpgradePriceTxt;
  Ref<Text> baseHealthSpeedTxt;
  Ref<Text> baseHealthUpgradePriceTxt;
  Ref<Image> foodProductionBtn;  // the buy keys' faces, tinted by affordability
  Ref<Image> baseHealthBtn;
  // Element i shows unit slot i.
  std::vector<Ref<UnlockUnitView>> unitViewArr;
  Ref<CanvasGroup> upgradesTab;
  Ref<CanvasGroup> evolutionTab;
  Ref<GameObject> upgradesActiveBtn;
  Ref<GameObject> upgradesInactiveBtn;
  Ref<GameObject> evolutionActiveBtn;
  Ref<GameObject> evolutionInactiveBtn;
  Ref<Image> currentAgeIcon;
  Ref<Text> currentAgeName;
  Ref<Image> nextAgeIcon;
  Ref<Text> nextAgeName;
  Ref<Text> priceUpgradeAgeTxt;
  Ref<Button> evolutionBtn;
  Ref<Text> damageValueTxt;
  Ref<Text> healthValueTxt;
  Ref<GameObject> arrowObj;  // the tutorial's pointer at the food-production key

  // The keys that select the sub-tabs (for the headless player and the tests).
  Ref<Button> upgradesTabBtn;
  Ref<Button> evolutionTabBtn;

  void InitView() override;
  void RefreshUpgrade();
  void RefreshUnitView();
  void RefreshEvolution();
  void RefreshEvolutionBtn();
  void UpdatePowerBar();

  void SelectUpgradeTab();
  void SelectEvolutionTab();
  void SelectUpgradeTabNoSound();

  void UpgradeFoodProduction();
  void UpgradeBaseHealth();
  void Evolute();

  void ShowArrow();
  void HideArrow();

  // The buy keys themselves, on their faces' objects.
  Button* FoodProductionButton() const;
  Button* BaseHealthButton() const;

 private:
  void SelectTab(bool upgrades);
  // Buys a level when the coins cover `price`, with its sound and the redraw; false otherwise.
  bool BuyLevel(double (DataManager::*price)() const, bool (DataManager::*buy)());
  void Tint(const Ref<Image>& key, double price) const;
};

}  // namespace gh

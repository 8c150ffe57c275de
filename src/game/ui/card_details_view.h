// The card details popup, opened from a card of the grid: the card in full (picture, name,
// rarity, description, level and copies, the stat it raises with its icon, its factor now and
// after the next level) and its level-up, usable once the copies are full. The level-up is free.
#pragma once

#include <cstdint>

#include "engine/ref.h"
#include "game/ui/base_popup.h"

namespace gh {

class Button;
class Image;
class Text;
struct CardDataConfig;

class CardDetailsView : public BasePopup {
 public:
  Ref<Text> cardLevelTxt;
  Ref<Text> cardProgressTxt;
  Ref<Image> cardProgressBar;
  Ref<Image> upgradeArrow;
  Ref<Text> cardNameTxt;
  Ref<Text> cardRareTxt;
  Ref<Text> cardDescriptionTxt;
  Ref<Image> cardIcon;
  Ref<Image> cardFactorIcon;
  Ref<Text> cardFactorDescriotionTxt;
  Ref<Text> currentFactor;
  Ref<Text> nextFactor;
  Ref<Button> upgradeBtn;
  int32_t currentCardIndex = 0;
  // The close control, for the headless player and the tests.
  Ref<Button> closeBtn;

  using BasePopup::ShowView;
  void InitView() override {}
  // Selects the card to show and redraws the popup; ShowView then opens it.
  void InitView(int32_t selectedIndex);
  void ShowView() override;
  // Closes the popup, with the button sound.
  void HideView() override;
  // The level-up button.
  void NextLevelCard();

 private:
  void Refresh();
  void RefreshStat(const CardDataConfig& card);
};

}  // namespace gh

// One cell of the card grid: the card's picture, its level, its copies towards the next level
// with a bar, and a sign once the card can be levelled up. The whole cell is a button that
// opens the card's details.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Image;
class Text;

class CardView : public Behaviour {
 public:
  int32_t cardViewIndex = 0;
  Ref<Image> cardIcon;
  Ref<Text> cardLevel;
  Ref<Image> cardProgressImage;
  Ref<Text> cardProgressText;
  Ref<Image> upgradeArrow;

  // Binds the cell to card `currentCardIndex` and redraws it.
  void ShowView(int32_t currentCardIndex);
  void Refresh();
  // The cell's button: the details popup for this card.
  void ShowDetailCard();
};

}  // namespace gh

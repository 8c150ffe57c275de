// The card details popup, opened from a card of the grid: the card in full and its level-up.
#pragma once

#include "game/ui/base_popup.h"

namespace gh {

class CardDetailsView : public BasePopup {
 public:
  void InitView() override;
};

}  // namespace gh

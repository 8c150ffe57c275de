// The card screen behind the "Card" tab: the grid of owned cards and the one- and ten-card buys.
#pragma once

#include "game/ui/base_view.h"

namespace gh {

class CardCollectionView : public BaseView {
 public:
  void InitView() override;
};

}  // namespace gh

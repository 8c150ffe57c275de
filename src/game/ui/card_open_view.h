// One tile of the card-opening result: a card's picture and how often it came up ("X2"), and
// the record of one drawn card with its count.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Image;
class Text;

class CardOpenView : public Behaviour {
 public:
  Ref<Image> cardIcon;
  Ref<Text> totalTxt;
};

struct CardOpenViewData {
  CardOpenViewData(int32_t dataIndex, int32_t dataTotal)
      : cardIndex(dataIndex), cardTotal(dataTotal) {}

  int32_t cardIndex;
  int32_t cardTotal;

  bool operator==(const CardOpenViewData&) const = default;
};

}  // namespace gh

// The player's state of one card next to its definition; its place in the card list is the
// card index of its saved keys.
#pragma once

#include <cstdint>
#include <memory>

#include "game/configs/card_data_config.h"

namespace gh {

struct CardDataItem {
  std::shared_ptr<const CardDataConfig> cardData;
  int32_t cardUnlock = 0;         // 1 when owned
  int32_t cardLevel = 0;          // 0 while never owned
  int32_t cardProgressValue = 0;  // copies towards the next level, up to cardLevel + 1
};

}  // namespace gh

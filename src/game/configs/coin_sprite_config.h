// Coin and food pictures kept with the data; nothing in the game refers to this record.
#pragma once

#include "game/configs/asset_ref.h"

namespace gh {

struct CoinSpriteConfig {
  SpriteRef WorldCoin;
  SpriteRef Coin;
  SpriteRef CoinS;
  SpriteRef CoinM;
  SpriteRef CoinL;
  SpriteRef CoinXL;
  SpriteRef CoinXXL;
  SpriteRef Food;
};

}  // namespace gh

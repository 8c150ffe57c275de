// The stat icons of the card details.
#pragma once

#include "game/configs/asset_ref.h"

namespace gh {

struct IconConfig {
  SpriteRef healthIcon;
  SpriteRef damageIcon;
  SpriteRef foodIcon;
};

}  // namespace gh

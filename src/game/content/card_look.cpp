/*
 * Turns a rarity into the two colours of a frame; Common and values outside the enum share the
 * grey pair after the switch.
 */
#include "game/content/card_look.h"

#include "game/content/palette.h"

namespace gh::content {

RarityLook LookOfRarity(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare:
      return {Hex(0x8ac8ff), Hex(0x2a64c0)};
    case Rarity::Epic:
      return {Hex(0xd0a0ff), Hex(0x6a2ab0)};
    case Rarity::Legendary:
      return {Hex(0xffe08a), Hex(0xc07a10)};
    case Rarity::Common:
      break;
  }
  return {Hex(0xb8c4d0), Hex(0x6a7a8a)};
}

}  // namespace gh::content

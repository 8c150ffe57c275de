// One unit slot on the upgrade screen. Locked, it shows the unit's picture, the price of the slot
// and the key that buys it; unlocked, the picture, the unit's name, damage and hit points. Slot 0
// is always open; any other slot is bought once with coins, in any order, and stays open until
// the next evolution. An open slot has its unit button in the battle from the next battle on.
//
// The widget keeps nothing but what it shows: the upgrade screen tells it which look to draw,
// and it reads its unit, picture and price from the player's age under its own `unitIndex`.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Button;
class Image;
class RawImage;
class Text;

class UnlockUnitView : public Behaviour {
 public:
  Ref<Image> lockFrame;
  Ref<Image> unlockFrame;
  Ref<Text> unitName;
  Ref<Text> unlockPrice;
  Ref<Text> damageTxt;  // its parent object is the damage row
  Ref<Text> hpTxt;      // its parent object is the hit-point row
  Ref<RawImage> unitIcon;
  Ref<Image> unlockBtn;  // the unlock key's face, tinted by whether the coins pay the slot
  // The slot shown; equal to the widget's place in the upgrade screen's row of slots.
  int32_t unitIndex = 0;

  void UnlockView();
  void LockView();
  // The unlock key.
  void UnlockItem();

  // The unlock key itself, on the face's object (for the headless player and the tests).
  Button* UnlockButton() const;

 private:
  void ShowUnitIcon();
};

}  // namespace gh

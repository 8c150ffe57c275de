// One unit button of the battle: the slot's picture, its food cost, and a grey cover while the
// food does not cover the cost. A press spends the food and sends the slot's unit out.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace gh {

class Text;
class Image;

class UnitGameView : public Behaviour {
 public:
  Ref<GameObject> maskItem;
  Ref<Text> foodTxt;
  Ref<Image> unitIcon;
  int32_t unitIndex = 0;

  void InitItem();
  void RefreshUnitView();
  void EnableUnit();
  void DisableUnit();
  void GenerateUnit();

  // The button's centre in canvas pixels, where a tap presses it.
  Vec2 ButtonCenter() const;

 private:
  // Read anew at every use: the player's age can change between battles.
  int32_t Cost() const;
};

}  // namespace gh

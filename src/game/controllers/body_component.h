// Side colours of a unit and the blink of its sprites when hit.
#pragma once

#include <vector>

#include "engine/ref.h"
#include "game/controllers/base_controller.h"

namespace gh {

class SpriteRenderer;

class BodyComponent : public Behaviour {
 public:
  std::vector<Ref<SpriteRenderer>> spriteArr;
  Ref<SpriteRenderer> bodyPart;
  Ref<SpriteRenderer> weapon;
  std::vector<bool> isBlinking;

  void Start() override;
  // 0: the fade blink of units; any other value: the red flash of bases.
  void Blink(int blinkType);
  void BlinkSpr(SpriteRenderer& bodySpr, int spriteIndex, int blinkMode);
  void InitColor(BaseController::UNIT_TYPE side);
};

}  // namespace gh

// Side colours of a unit and the blink of its sprites when hit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "game/controllers/base_controller.h"

namespace gh {

class SpriteRenderer;

class BodyComponent : public Behaviour {
 public:
  // The unit's own pictures, all of them parts of its object.
  std::vector<Ref<SpriteRenderer>> spriteArr;
  Ref<SpriteRenderer> bodyPart;
  Ref<SpriteRenderer> weapon;
  std::vector<bool> isBlinking;

  void Start() override;
  // 0: the fade blink of units; any other value: the red flash of bases. Every sprite not
  // already blinking blinks, all of them driven by one tween.
  void Blink(int blinkType);
  void BlinkSpr(SpriteRenderer& bodySpr, int spriteIndex, int blinkMode);
  void InitColor(BaseController::UNIT_TYPE side);

 private:
  // A sprite in a blink: where it blinks to, and what it ends on.
  struct BlinkPart {
    Ref<SpriteRenderer> sprite;
    SpriteRenderer* live;  // while its object is there; null once it is gone
    uint64_t object;       // the serial of the sprite's object
    Color target, original, start;
    int index;
  };
  // Marks the sprite as blinking and adds it to `parts`, unless it blinks already.
  void Join(std::vector<BlinkPart>& parts, SpriteRenderer& sprite, int spriteIndex, int blinkMode);
  void Run(std::vector<BlinkPart> parts);
};

}  // namespace gh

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
  // What a blink reads and writes of one of its sprites in every frame, packed beside the others:
  // a crowd has hundreds of blinks running at once.
  struct BlinkPart {
    Color* colour;    // the sprite's, while its object is there; null once it is gone
    uint64_t object;  // the serial of the sprite's object
    Color start, target;
  };
  // What only the blink's ending and a look after time stood still need of the sprite.
  struct BlinkEnd {
    Ref<SpriteRenderer> sprite;
    Color original;
    int index;
  };
  struct BlinkList {
    std::vector<BlinkPart> parts;
    std::vector<BlinkEnd> ends;  // one for each part, in the same order
  };
  // Marks the sprite as blinking and adds it to `list`, unless it blinks already.
  void Join(BlinkList& list, SpriteRenderer& sprite, int spriteIndex, int blinkMode);
  void Run(BlinkList list);
};

}  // namespace gh

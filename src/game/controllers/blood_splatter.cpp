/*
 * A single delayed tween takes the sprite's alpha down to zero, and its completion destroys the
 * whole object.
 */
#include "game/controllers/blood_splatter.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace gh {

namespace {
constexpr float kStaySeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void BloodSplatter::Start() {
  SpriteRenderer* sprite = bloodSprite.get();
  if (!sprite) return;
  // The completion runs 1.0 + 0.5 = 1.5 s later, so it asks this Ref whether the splatter still
  // exists.
  Ref<BloodSplatter> self(this);
  scene()
      .tweens()
      .AlphaTo(
          sprite->gameObject(), [sprite] { return sprite->color.a; },
          [sprite](float a) { sprite->color.a = a; }, 0, kFadeSeconds)
      .SetEase(Ease::kLinear)
      .SetDelay(kStaySeconds)
      .OnComplete([self] {
        if (BloodSplatter* splatter = self.get()) splatter->scene().Destroy(splatter->gameObject());
      });
}

}  // namespace gh

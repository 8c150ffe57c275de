#include "game/controllers/body_component.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

namespace {
constexpr float kBlinkSeconds = 0.1f;  // one way; five yoyo loops make the 0.5 s blink
constexpr int kBlinkLoops = 5;
}  // namespace

void BodyComponent::Start() {
  isBlinking = std::vector<bool>(spriteArr.size(), false);
}

void BodyComponent::Blink(int blinkType) {
  for (size_t i = 0; i < spriteArr.size(); ++i)
    if (SpriteRenderer* sprite = spriteArr[i].get()) BlinkSpr(*sprite, int(i), blinkType);
}

void BodyComponent::BlinkSpr(SpriteRenderer& bodySpr, int spriteIndex, int blinkMode) {
  if (spriteIndex < 0) return;
  // A unit hit before its first frame has no flags yet.
  if (size_t(spriteIndex) >= isBlinking.size()) isBlinking.resize(size_t(spriteIndex) + 1, false);
  if (isBlinking[size_t(spriteIndex)]) return;
  isBlinking[size_t(spriteIndex)] = true;
  const Color orginalColor = bodySpr.color;
  const Color target = blinkMode == 0 ? bodySpr.color.WithAlpha(0.5f) : Color::Red();
  SpriteRenderer* spr = &bodySpr;
  Ref<BodyComponent> self(this);
  scene()
      .tweens()
      .ColorTo(
          bodySpr.gameObject(), [spr] { return spr->color; }, [spr](Color c) { spr->color = c; },
          target, kBlinkSeconds)
      .SetLoops(kBlinkLoops, LoopType::kYoyo)
      .OnComplete([spr, self, orginalColor, spriteIndex] {
        // Whatever alpha the sprite had, it ends opaque.
        spr->color = orginalColor.WithAlpha(1);
        if (BodyComponent* body = self.get()) body->isBlinking[size_t(spriteIndex)] = false;
      });
}

// The first age's colours serve every age.
void BodyComponent::InitColor(BaseController::UNIT_TYPE side) {
  const DataManager* dm = current::Data();
  if (!dm || dm->stageConfig.empty()) return;
  const auto& stages = dm->stageConfig;
  const StageConfig& first = stages[0];
  if (side == BaseController::UNIT_TYPE::WARRIOR) {
    if (bodyPart) bodyPart->color = first.PlayerUnitColor;
  } else if (side == BaseController::UNIT_TYPE::ENEMY) {
    if (bodyPart) bodyPart->color = first.EnemyUnitColor;
    if (weapon) weapon->color = first.EnemyWeaponColor;
  }
}

}  // namespace gh

#include "game/controllers/body_component.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/prefetch.h"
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
  std::vector<BlinkPart> parts;
  for (size_t i = 0; i < spriteArr.size(); ++i) {
    // A sprite still blinking would not join: hit again in a crowd, it is not even looked at.
    if (i < isBlinking.size() && isBlinking[i]) continue;
    if (SpriteRenderer* sprite = spriteArr[i].get()) {
      // Room for the rest at once: a body has a dozen sprites, and a crowd is hit thousands of
      // times a second.
      if (parts.empty()) parts.reserve(spriteArr.size() - i);
      Join(parts, *sprite, int(i), blinkType);
    }
  }
  Run(std::move(parts));
}

void BodyComponent::BlinkSpr(SpriteRenderer& bodySpr, int spriteIndex, int blinkMode) {
  std::vector<BlinkPart> parts;
  Join(parts, bodySpr, spriteIndex, blinkMode);
  Run(std::move(parts));
}

void BodyComponent::Join(std::vector<BlinkPart>& parts, SpriteRenderer& sprite, int spriteIndex,
                         int blinkMode) {
  if (spriteIndex < 0) return;
  // A unit hit before its first frame has no flags yet.
  if (size_t(spriteIndex) >= isBlinking.size()) isBlinking.resize(size_t(spriteIndex) + 1, false);
  if (isBlinking[size_t(spriteIndex)]) return;
  isBlinking[size_t(spriteIndex)] = true;
  const Color target = blinkMode == 0 ? sprite.color.WithAlpha(0.5f) : Color::Red();
  parts.push_back(
      {&sprite, &sprite, sprite.gameObject().serial(), target, sprite.color, {}, spriteIndex});
}

// One tween for all the sprites: each is eased from the colour it has when the blink begins,
// in the order of the list, exactly as a tween of its own would ease it; a sprite whose object
// is destroyed is left from then on, without its ending.
void BodyComponent::Run(std::vector<BlinkPart> parts) {
  if (parts.empty()) return;
  struct Blinking {
    std::vector<BlinkPart> parts;
    uint64_t looked;  // the tweens' update in which the parts were last looked at
    bool begun = false;
    // Leaves the sprites whose objects are gone. Looked at in the update before, the tweener's
    // list of the objects let go since tells; after updates in which the blink did not move
    // (time standing still), each sprite's reference does. What was let go before the blink
    // was made is none of its sprites.
    void Check(const Tweener& tweens) {
      const uint64_t now = tweens.updateNumber();
      if (now == looked) return;
      const bool everyUpdate = now == looked + 1;
      looked = now;
      for (BlinkPart& p : parts)
        if (p.live && (everyUpdate ? tweens.ReleasedSinceLastUpdate(p.object) : !p.sprite))
          p.live = nullptr;
    }
  };
  Tweener& tweens = scene().tweens();
  // The completion holds the blink, so it lives as long as the tween; the setter, called only
  // while the tween runs, keeps a plain pointer, small enough to sit in the tween itself.
  auto owned = std::make_shared<Blinking>(Blinking{std::move(parts), tweens.updateNumber()});
  Blinking* blink = owned.get();
  tweens
      .Value(gameObject(), 0, 1, kBlinkSeconds,
             [blink, &tweens](float way) {
               blink->Check(tweens);
               for (const BlinkPart& p : blink->parts) Prefetch(p.live);
               for (BlinkPart& p : blink->parts) {
                 if (!p.live) continue;
                 Color& colour = p.live->color;
                 if (!blink->begun) p.start = colour;
                 // Exact at both ends, as every tween is.
                 colour = way == 0   ? p.start
                          : way == 1 ? p.target
                                     : Color::Lerp(p.start, p.target, way);
               }
               blink->begun = true;
             })
      .SetLoops(kBlinkLoops, LoopType::kYoyo)
      .OnComplete([this, blink = std::move(owned), &tweens] {
        blink->Check(tweens);
        for (const BlinkPart& p : blink->parts) {
          if (!p.live) continue;
          // Whatever alpha the sprite had, it ends opaque.
          p.live->color = p.original.WithAlpha(1);
          if (size_t(p.index) < isBlinking.size()) isBlinking[size_t(p.index)] = false;
        }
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

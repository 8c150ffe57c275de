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
  BlinkList list;
  for (size_t i = 0; i < spriteArr.size(); ++i) {
    // A sprite still blinking would not join: hit again in a crowd, it is not even looked at.
    if (i < isBlinking.size() && isBlinking[i]) continue;
    if (SpriteRenderer* sprite = spriteArr[i].get()) {
      // Room for the rest at once: a body has a dozen sprites, and a crowd is hit thousands of
      // times a second.
      if (list.parts.empty()) {
        list.parts.reserve(spriteArr.size() - i);
        list.ends.reserve(spriteArr.size() - i);
      }
      Join(list, *sprite, int(i), blinkType);
    }
  }
  Run(std::move(list));
}

void BodyComponent::BlinkSpr(SpriteRenderer& bodySpr, int spriteIndex, int blinkMode) {
  BlinkList list;
  Join(list, bodySpr, spriteIndex, blinkMode);
  Run(std::move(list));
}

void BodyComponent::Join(BlinkList& list, SpriteRenderer& sprite, int spriteIndex, int blinkMode) {
  if (spriteIndex < 0) return;
  // A unit hit before its first frame has no flags yet.
  if (size_t(spriteIndex) >= isBlinking.size()) isBlinking.resize(size_t(spriteIndex) + 1, false);
  if (isBlinking[size_t(spriteIndex)]) return;
  isBlinking[size_t(spriteIndex)] = true;
  const Color target = blinkMode == 0 ? sprite.color.WithAlpha(0.5f) : Color::Red();
  list.parts.push_back({&sprite.color, sprite.gameObject().serial(), {}, target});
  list.ends.push_back({&sprite, sprite.color, spriteIndex});
}

// One tween for all the sprites: each is eased from the colour it has when the blink begins,
// in the order of the list, exactly as a tween of its own would ease it; a sprite whose object
// is destroyed is left from then on, without its ending.
void BodyComponent::Run(BlinkList list) {
  if (list.parts.empty()) return;
  // What every frame of the blink reads besides its parts, kept in the tween itself.
  struct Frames {
    const BlinkList* list;
    const Tweener* tweens;
    BlinkPart* parts;
    size_t count;
    uint64_t looked;  // the tweens' update in which the parts were last looked at
    bool begun = false;

    // Leaves the sprites whose objects are gone. Looked at in the update before, the tweener's
    // list of the objects let go since tells; after updates in which the blink did not move
    // (time standing still), each sprite's reference does. What was let go before the blink
    // was made is none of its sprites.
    void Check() {
      const uint64_t now = tweens->updateNumber();
      if (now == looked) return;
      const bool everyUpdate = now == looked + 1;
      looked = now;
      for (size_t i = 0; i < count; ++i) {
        BlinkPart& p = parts[i];
        if (p.colour &&
            (everyUpdate ? tweens->ReleasedSinceLastUpdate(p.object) : !list->ends[i].sprite))
          p.colour = nullptr;
      }
    }
    void operator()(float way) {
      Check();
      for (size_t i = 0; i < count; ++i) Prefetch(parts[i].colour);
      for (size_t i = 0; i < count; ++i) {
        BlinkPart& p = parts[i];
        if (!p.colour) continue;
        Color& colour = *p.colour;
        if (!begun) p.start = colour;
        // Exact at both ends, as every tween is.
        colour = way == 0 ? p.start : way == 1 ? p.target : Color::Lerp(p.start, p.target, way);
      }
      begun = true;
    }
  };
  Tweener& tweens = scene().tweens();
  // The completion holds the list, so it lives as long as the tween; its parts stay where they
  // are.
  auto owned = std::make_shared<BlinkList>(std::move(list));
  BlinkPart* parts = owned->parts.data();
  tweens
      .Drive(gameObject(), kBlinkSeconds,
             Frames{owned.get(), &tweens, parts, owned->parts.size(), tweens.updateNumber()}, parts)
      .SetLoops(kBlinkLoops, LoopType::kYoyo)
      // Called right after the last frame's writes, which have looked at the parts in this
      // update.
      .OnComplete([this, blink = std::move(owned)] {
        for (size_t i = 0; i < blink->parts.size(); ++i) {
          Color* colour = blink->parts[i].colour;
          if (!colour) continue;
          const BlinkEnd& end = blink->ends[i];
          // Whatever alpha the sprite had, it ends opaque.
          *colour = end.original.WithAlpha(1);
          if (size_t(end.index) < isBlinking.size()) isBlinking[size_t(end.index)] = false;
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

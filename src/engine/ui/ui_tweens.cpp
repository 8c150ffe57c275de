#include "engine/ui/ui_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace gh {
namespace {

// The tween dies with the target's object, and the component with it, so the pointer it keeps
// is never used after the component is gone.
template <class C>
Tween& ColorOf(C& c, Color to, float duration) {
  C* p = &c;
  return c.scene().tweens().ColorTo(
      c.gameObject(), [p] { return p->color; }, [p](Color v) { p->color = v; }, to, duration);
}

template <class C>
Tween& AlphaOf(C& c, float to, float duration) {
  C* p = &c;
  return c.scene().tweens().AlphaTo(
      c.gameObject(), [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, to, duration);
}

}  // namespace

Tween& TweenColor(SpriteRenderer& sprite, Color to, float duration) {
  return ColorOf(sprite, to, duration);
}

Tween& TweenColor(Graphic& graphic, Color to, float duration) {
  return ColorOf(graphic, to, duration);
}

Tween& TweenAlpha(SpriteRenderer& sprite, float to, float duration) {
  return AlphaOf(sprite, to, duration);
}

Tween& TweenAlpha(Graphic& graphic, float to, float duration) {
  return AlphaOf(graphic, to, duration);
}

Tween& TweenAlpha(CanvasGroup& group, float to, float duration) {
  CanvasGroup* p = &group;
  return group.scene().tweens().AlphaTo(
      group.gameObject(), [p] { return p->alpha; }, [p](float a) { p->alpha = a; }, to, duration);
}

}  // namespace gh

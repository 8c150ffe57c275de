/*
 * Fades a screen's canvas group in and out with tweens that reach the group through a Ref, so one
 * destroyed halfway is skipped. The input flags and isShow change only in the completion
 * callbacks, so isShow trails the call by the length of the fade.
 */
#include "game/ui/base_view.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas_group.h"

namespace gh {

void BaseView::ShowView() {
  CanvasGroup* group = canvasGroup.get();
  if (!group) return;
  // Each opening starts from transparent, even if the view is already visible.
  group->alpha = 0;
  Ref<CanvasGroup> g(group);
  scene()
      .tweens()
      .Value(group->gameObject(), 0, 1, 0.1f,
             [g](float a) {
               if (g) g->alpha = a;
             })
      .SetEase(Ease::kLinear)
      .OnComplete([this, g] {
        if (!g) return;
        g->alpha = 1;
        g->interactable = true;
        g->blocksRaycasts = true;
        isShow = true;
      });
}

void BaseView::HideView() {
  CanvasGroup* group = canvasGroup.get();
  if (!group) return;
  Ref<CanvasGroup> g(group);
  scene()
      .tweens()
      .AlphaTo(
          group->gameObject(), [g] { return g ? g->alpha : 0.0f; },
          [g](float a) {
            if (g) g->alpha = a;
          },
          0, 0.1f)
      .SetEase(Ease::kLinear)
      .OnComplete([this, g] {
        if (!g) return;
        g->alpha = 0;
        g->interactable = false;
        g->blocksRaycasts = false;
        isShow = false;
      });
}

}  // namespace gh

/*
 * Shows and hides a popup through its canvas group and through scale tweens on its body. Opening
 * switches input on before the bounce starts; closing chains two tweens and switches input off
 * when the second completes.
 */
#include "game/ui/base_popup.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas_group.h"

namespace gh {

void BasePopup::ShowView() {
  if (CanvasGroup* g = canvasGroup.get()) {
    g->alpha = 1;
    g->interactable = true;
    g->blocksRaycasts = true;
  }
  isShow = true;
  Transform* body = rootTrans.get();
  if (!body) return;
  body->SetLocalScale({0.55f, 0.55f, 0.55f});
  scene().tweens().Scale(*body, 1, 0.25f).SetEase(Ease::kBounceOut);
}

void BasePopup::HideView() {
  Transform* body = rootTrans.get();
  if (!body) return;
  Ref<Transform> b(body);
  scene().tweens().Scale(*body, 1.15f, 0.05f).SetEase(Ease::kQuartOut).OnComplete([this, b] {
    // The body may be destroyed during the first tween, so the reference is checked again before
    // the second starts.
    if (!b) return;
    scene().tweens().Scale(*b, 0.85f, 0.15f).SetEase(Ease::kLinear).OnComplete([this] {
      if (CanvasGroup* g = canvasGroup.get()) {
        g->alpha = 0;
        g->interactable = false;
        g->blocksRaycasts = false;
      }
      isShow = false;
    });
  });
}

}  // namespace gh

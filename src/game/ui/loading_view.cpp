#include "game/ui/loading_view.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/managers/current.h"
#include "game/managers/game_manager.h"

namespace gh {

void LoadingView::Start() {
  timer = 0;
}

// The timer stops short of the loading time, so from the due frame on every frame opens the game.
void LoadingView::Update() {
  const float dt = scene().time().deltaTime;
  if (timer + dt < timeLoading)
    timer = timer + dt;
  else
    OpenGame();
}

void LoadingView::OpenGame() {
  if (GameManager* gm = current::Game()) gm->LoadGame();
  CanvasGroup* group = canvasGroup.get();
  if (!group) return;
  Ref<GameObject> overlay(gameObject());
  TweenAlpha(*group, 0, 0.25f).SetEase(Ease::kLinear).OnComplete([overlay] {
    if (GameObject* o = overlay.get()) o->SetActive(false);
  });
}

}  // namespace gh

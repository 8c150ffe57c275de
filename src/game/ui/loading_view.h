// The overlay that covers everything as the game starts. Once its loading time has passed it has
// the game loaded, in every frame until its fade-out first completes (each load reaches the same
// state), and then switches itself off.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class CanvasGroup;

class LoadingView : public Behaviour {
 public:
  Ref<CanvasGroup> canvasGroup;
  float timeLoading = 0;
  float timer = 0;

  void Start() override;
  void Update() override;

 private:
  void OpenGame();
};

}  // namespace gh

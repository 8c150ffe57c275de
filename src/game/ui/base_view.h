// Every screen and bar: always in the scene, only shown and hidden. ShowView fades in over
// 0.1 s and accepts input only when the fade ends; HideView fades out and lets input through
// only when it ends. No fade stops another: the one started later decides.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/managers/game_screens.h"

namespace gh {

class CanvasGroup;

class BaseView : public Behaviour, public virtual IScreen {
 public:
  Ref<CanvasGroup> canvasGroup;
  bool isShow = false;

  void InitView() override = 0;
  void ShowView() override;
  virtual void ShowView(const std::string& message) { ShowView(); }
  void HideView() override;
};

}  // namespace gh

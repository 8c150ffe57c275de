// A popup: it appears at once and accepts input at once while its body bounces in from 0.55 of
// its size; closing swells the body to 1.15, shrinks it to 0.85 and only then hides the popup and
// lets input through, so it still reacts during its 0.2 s close.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class CanvasGroup;
class Transform;

class BasePopup : public Behaviour {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Transform> rootTrans;
  bool isShow = false;

  virtual void InitView() = 0;
  virtual void ShowView();
  virtual void ShowView(const std::string& message) { ShowView(); }
  virtual void HideView();
};

}  // namespace gh

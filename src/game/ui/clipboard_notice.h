// A short notice near the bottom of the screen saying that the shared text is on the clipboard.
// It shows for a moment of real time and fades, over every screen and popup, and catches no taps.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Assets;
class CanvasGroup;
class GameObject;

inline constexpr const char* kCopiedNotice = "Invitation copied to the clipboard";

class ClipboardNotice : public Behaviour {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.3f;

  Ref<CanvasGroup> group;

  // Shows the notice afresh; a notice already showing starts its time again.
  void Show();
  void Update() override;

 private:
  float left_ = 0;
};

// Made under `parent` (not under another canvas, so that it draws on top).
ClipboardNotice& BuildClipboardNotice(GameObject& parent, const Assets& assets);

}  // namespace gh

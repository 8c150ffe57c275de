/*
 * Keeps a button's click listeners and derives its state. The tint rests on IsInteractable, which
 * asks the canvas groups again on each call, so there is no stored answer to go stale.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace gh {

int ButtonClickedEvent::AddListener(Listener fn) {
  // Handles count up from 1, so a stale one matches nothing when removed.
  listeners_.emplace_back(next_, std::move(fn));
  return next_++;
}

void ButtonClickedEvent::RemoveListener(int handle) {
  std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

void ButtonClickedEvent::Invoke() {
  // A copy: a listener may add or remove listeners, or destroy the button.
  auto now = listeners_;
  for (auto& l : now)
    if (l.second) l.second();
}

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::Of(transform()).interactable;
}

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().GetComponent<Graphic>();
}

Color Button::tint() const {
  if (!IsInteractable()) return colors.disabled;
  return pressed_ ? colors.pressed : colors.normal;
}

}  // namespace gh

// A tappable control. A tap clicks it once, on release over the same button, and only while it
// and every canvas group above it are interactable. Its target graphic is tinted by its state
// when drawn (the graphic's own colour is left as the game set it).
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace gh {

class Graphic;
class EventSystem;

// Listeners run in the order they were added; one added while the event runs first hears the
// next one.
class ButtonClickedEvent {
 public:
  using Listener = std::function<void()>;
  int AddListener(Listener fn);
  void RemoveListener(int handle);
  void Invoke();
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

class Button : public Component {
 public:
  struct Colors {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable = true;
  ButtonClickedEvent onClick;
  Colors colors;
  // The graphic the state tints; none: the first graphic on the button's own object.
  Ref<Graphic> targetGraphic;

  // Interactable itself and under interactable groups only.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }
  Graphic* target() const;
  // The tint of the current state: disabled, pressed or normal.
  Color tint() const;

 private:
  friend class EventSystem;
  bool pressed_ = false;
};

}  // namespace gh

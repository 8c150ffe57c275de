// Routes the frame's taps to the interface. The scene runs it at the start of every frame, as
// its input stage, while the event system's object exists; put one in a scene.
//
// A press lands on the top-most (last drawn) graphic that is a raycast target, contains the
// point and sits under canvas groups that all block input; groups that do not block let it
// through to what lies below. The nearest button at or above that graphic takes the press if it
// and its groups are interactable; a button that is not stops the tap all the same. Releasing
// over the same button clicks it, once; releasing anywhere else does not.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace gh {

class Button;
class Graphic;

class EventSystem : public Component {
 public:
  // Takes this frame's pointer events from the scene's input and handles them in order.
  void Process();

  // The graphic a tap at this canvas point lands on; none when it falls through everything.
  Graphic* RaycastGraphic(Vec2 canvasPoint);
  // The button such a tap goes to, interactable or not.
  Button* ButtonAt(Vec2 canvasPoint);
  Button* pressedButton() const { return pressed_.get(); }

  void OnAttach() override;
  void OnActivation(bool activeNow) override;
  void OnDetach() override;

 private:
  void PointerDown(Vec2 p);
  void PointerUp(Vec2 p);
  void Release();

  Ref<Button> pressed_;
};

}  // namespace gh

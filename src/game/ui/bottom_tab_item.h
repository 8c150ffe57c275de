// One button of the tab bar: a coloured fill that stands taller and takes the selected colour
// while its tab is selected, its own icon or, while the tutorial locks it, a padlock, and for some
// tabs the tutorial's pointer. A highlight or normal step tweens the fill for 0.1 s, and while one
// runs the item is sliding and takes no other.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Button;
class GameObject;
class Image;

class BottomTabItem : public Behaviour {
 public:
  static constexpr float kHighlightScale = 1.25f;
  static constexpr float kSlideSeconds = 0.1f;

  Ref<Image> rectFill;
  bool isSliding = false;
  Ref<GameObject> lockObj;
  Ref<GameObject> mainIconObj;
  Ref<GameObject> arrowObj;  // may be empty: the item then has no pointer
  bool isLock = false;
  // The key a player presses; its place is the item's, for the headless player and the tests.
  Ref<Button> tabButton;

  void HighlightState();
  void NormalState();
  void Lock();
  void UnLock();
  void ShowArrow();
  void HideArrow();

 private:
  // Tweens the fill's height to `scale` as sliding; `done` runs when it ends.
  void Slide(float scale, void (BottomTabItem::*done)());
  void EndHighlight();
  void EndNormal();
};

}  // namespace gh

// A screen as the scene holds it: an object covering the whole canvas, with the canvas group
// its fades drive, hidden until something shows it.
#pragma once

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace gh {

template <class View>
View& AddHiddenView(GameObject& canvas, const char* name) {
  GameObject& o = canvas.scene().CreateObject(name, &canvas.transform());
  o.AddComponent<RectTransform>().Stretch();
  auto& group = o.AddComponent<CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  group.blocksRaycasts = false;
  View& view = o.AddComponent<View>();
  view.canvasGroup = group;
  return view;
}

}  // namespace gh

/*
 * Turns the scene's pointer events into button clicks. Process passes downs and ups to PointerDown
 * and PointerUp, which share pressed_: the down remembers a button, the up clicks it if the tap
 * still lands there. Detaching or deactivating drops the press without a click.
 */
#include "engine/ui/event_system.h"

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"

namespace gh {
namespace {

bool Takes(const Button& b) {
  return b.gameObject().activeInHierarchy() && b.IsInteractable();
}

}  // namespace

void EventSystem::OnAttach() {
  scene().SetInputStage([this] { Process(); });
}

void EventSystem::OnActivation(bool activeNow) {
  if (!activeNow) Release();
}

void EventSystem::OnDetach() {
  Release();
  // The stage's lambda holds `this`, so it must not outlive the component.
  scene().SetInputStage(nullptr);
}

void EventSystem::Process() {
  // Taken even while switched off, so no stale tap fires when the system comes back.
  auto events = scene().input().TakePointerEvents();
  if (!gameObject().activeInHierarchy()) return;
  for (const PointerEvent& e : events) {
    if (e.kind == PointerEvent::Kind::kDown) PointerDown(e.position);
    if (e.kind == PointerEvent::Kind::kUp) PointerUp(e.position);
  }
}

Graphic* EventSystem::RaycastGraphic(Vec2 p) {
  // Built afresh for every event: a click may open or close a view before the next one.
  UiTree tree = CollectUiTree(scene());
  for (auto it = tree.graphics.rbegin(); it != tree.graphics.rend(); ++it) {
    Graphic& g = *it->graphic;
    if (g.raycastTarget && it->groups.blocksRaycasts && g.rectTransform()->ContainsWorldPoint(p))
      return &g;
  }
  return nullptr;
}

Button* EventSystem::ButtonAt(Vec2 p) {
  Graphic* g = RaycastGraphic(p);
  return g ? g->gameObject().GetComponentInParent<Button>() : nullptr;
}

void EventSystem::PointerDown(Vec2 p) {
  // A second down without an up must not leave the first button looking pressed.
  Release();
  Button* b = ButtonAt(p);
  if (!b || !Takes(*b)) return;
  pressed_.Reset(b);
  b->pressed_ = true;
}

void EventSystem::PointerUp(Vec2 p) {
  Button* b = pressed_.get();
  if (!b) return;
  // Released before the listeners run, so they see the button unpressed and may destroy it.
  Release();
  // Checked again because the button may have stopped being interactable since the press.
  if (ButtonAt(p) == b && Takes(*b)) b->onClick.Invoke();
}

void EventSystem::Release() {
  if (Button* b = pressed_.get()) b->pressed_ = false;
  pressed_.Reset();
}

}  // namespace gh

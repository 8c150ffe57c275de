/*
 * Registers a canvas with its scene, pins its rectangle to the screen and picks the canvases that
 * start a draw tree. Attaching puts a raw pointer in the scene's list, so detaching has to take it
 * out again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/ui/rect_transform.h"

namespace gh {

bool Canvas::isVisible() const {
  return enabled_ && gameObject().activeInHierarchy();
}

RectTransform& Canvas::rectTransform() const {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  return rt ? *rt : gameObject().AddComponent<RectTransform>();
}

void Canvas::OnAttach() {
  scene().canvases().push_back(this);
  Drive();
}

void Canvas::OnDetach() {
  std::erase(scene().canvases(), this);
}

void Canvas::Drive() {
  RectTransform& rt = rectTransform();
  // With both anchors at one point the parent's size drops out, leaving exactly sizeDelta.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = kReferenceResolution;
  Transform& t = transform();
  // Written only when off, so a still canvas does not redo its whole tree's matrices each frame.
  Vec3 centre{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, 0};
  // The pivot is the middle, so standing at (540, 960) puts the bottom left corner at world (0,
  // 0).
  if (!(t.position() == centre)) t.SetPosition(centre);
  if (!(t.rotation() == Quat::Identity())) t.SetRotation(Quat::Identity());
  if (!(t.localScale() == Vec3{1, 1, 1})) t.SetLocalScale({1, 1, 1});
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
  std::vector<Canvas*> out;
  for (Canvas* c : scene.canvases()) {
    const GameObject* o = &c->gameObject();
    // An object's first canvas is the one that counts.
    if (!o->activeInHierarchy() || !c->enabled() || o->GetComponent<Canvas>() != c) continue;
    const Transform* p = o->transform().parent();
    // The search starts at the parent, since from the object itself it would find this canvas.
    if (p && p->gameObject().GetComponentInParent<Canvas>()) continue;
    out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // std::sort does not keep equal items in order, so the serial settles ties.
    return a->gameObject().serial() < b->gameObject().serial();
  });
  return out;
}

}  // namespace gh

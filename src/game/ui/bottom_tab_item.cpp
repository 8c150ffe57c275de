/*
 * Switches a tab button between its highlighted and normal look and toggles its padlock, icon and
 * pointer. Both looks go through Slide, which raises isSliding until the tween's callback lowers
 * it; a request made meanwhile is dropped, not queued.
 */
#include "game/ui/bottom_tab_item.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

namespace {

// The tab colours of the records; none without a data manager.
const ColorConfig* TabColors() {
  const DataManager* dm = current::Data();
  return dm ? &dm->uiColorConfig.bottomTabItemColor : nullptr;
}

// An empty reference is skipped, which lets items without a pointer take ShowArrow and HideArrow.
void SetActive(const Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void BottomTabItem::HighlightState() {
  if (isSliding) return;
  Image* fill = rectFill.get();
  if (!fill) return;
  if (const ColorConfig* colors = TabColors()) fill->color = colors->ButtonActive;
  Slide(kHighlightScale, &BottomTabItem::EndHighlight);
}

// The colour waits for EndNormal, so the fill shrinks in its selected colour, whereas
// HighlightState recolours before it grows.
void BottomTabItem::NormalState() {
  if (isSliding) return;
  if (!rectFill) return;
  Slide(1, &BottomTabItem::EndNormal);
}

void BottomTabItem::Slide(float scale, void (BottomTabItem::*done)()) {
  isSliding = true;
  // The callback holds a Ref rather than this, so it does nothing if the item is gone when the
  // tween ends.
  Ref<BottomTabItem> self(*this);
  scene()
      .tweens()
      .ScaleY(rectFill->transform(), scale, kSlideSeconds)
      .SetEase(Ease::kLinear)
      .OnComplete([self, done] {
        if (BottomTabItem* item = self.get()) (item->*done)();
      });
}

void BottomTabItem::EndHighlight() {
  isSliding = false;
}

void BottomTabItem::EndNormal() {
  isSliding = false;
  if (Image* fill = rectFill.get())
    if (const ColorConfig* colors = TabColors()) fill->color = colors->UiBackground;
}

void BottomTabItem::Lock() {
  isLock = true;
  SetActive(lockObj, true);
  SetActive(mainIconObj, false);
}

void BottomTabItem::UnLock() {
  isLock = false;
  SetActive(lockObj, false);
  SetActive(mainIconObj, true);
}

void BottomTabItem::ShowArrow() {
  SetActive(arrowObj, true);
}

void BottomTabItem::HideArrow() {
  SetActive(arrowObj, false);
}

}  // namespace gh

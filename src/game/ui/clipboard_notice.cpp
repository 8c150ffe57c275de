#include "game/ui/clipboard_notice.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/overlay_canvas.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr int kNoticeCanvasOrder = 55;  // over the rating popup, under the no-internet overlay
constexpr Color kPillColor{0.17f, 0.52f, 0.27f, 0.96f};  // a done thing: green

}  // namespace

void ClipboardNotice::Show() {
  left_ = kShowSeconds + kFadeSeconds;
  gameObject().SetActive(true);
  if (CanvasGroup* g = group.get()) g->alpha = 1;
}

void ClipboardNotice::Update() {
  // Real time: the notice goes even while the game stands still.
  left_ -= scene().time().unscaledDeltaTime;
  if (CanvasGroup* g = group.get()) g->alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
  if (left_ <= 0) gameObject().SetActive(false);
}

ClipboardNotice& BuildClipboardNotice(GameObject& parent, const Assets& assets) {
  GameObject& root = OverlayCanvas(parent, "ClipboardNotice", kNoticeCanvasOrder);
  auto& group = root.AddComponent<CanvasGroup>();
  group.interactable = false;
  group.blocksRaycasts = false;
  auto& notice = root.AddComponent<ClipboardNotice>();
  notice.group = group;

  // Below where the popups end, so it hides none of their controls.
  Image& pill = Panel(assets, root, "Pill",
                      {.anchor = kBottom, .size = {880, 120}, .pos = {0, 250}}, kPillColor);
  pill.raycastTarget = false;
  Label(pill.gameObject(), "Text", {.size = {780, 100}}, kCopiedNotice, {.fontSize = 40});
  root.SetActive(false);
  return notice;
}

}  // namespace gh

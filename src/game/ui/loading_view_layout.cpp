// The loading overlay: the game's name over crossed swords on a dark field, and a bar that fills
// while the loading time runs.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/ui_art.h"
#include "game/ui/home_screens.h"
#include "game/ui/loading_view.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

// Drawn over every other canvas.
constexpr int kLoadingCanvasOrder = 1000;
constexpr Color kField{0.07f, 0.09f, 0.15f, 1};
constexpr Color kTitleColor{1.0f, 0.84f, 0.36f, 1};

// Fills the bar with the share of the loading time that has passed; full once the fade began.
class LoadingBar : public Behaviour {
 public:
  Ref<LoadingView> view;
  Ref<Image> fill;

  void Update() override {
    LoadingView* v = view.get();
    Image* f = fill.get();
    if (!v || !f) return;
    const CanvasGroup* group = v->canvasGroup.get();
    const bool opening = (group && group->alpha < 1) || !(v->timeLoading > 0);
    f->SetFillAmount(opening ? 1.0f : v->timer / v->timeLoading);
  }
};

}  // namespace

LoadingView& BuildLoadingView(GameObject& root, const Assets& assets, float timeLoading) {
  GameObject& overlay = root.scene().CreateObject("LoadingCanvas", &root.transform());
  overlay.AddComponent<Canvas>().sortingOrder = kLoadingCanvasOrder;
  auto& group = overlay.AddComponent<CanvasGroup>();
  auto& view = overlay.AddComponent<LoadingView>();
  view.canvasGroup = group;
  view.timeLoading = timeLoading;

  Image& field = Plain(overlay, "Field", {.size = {1080, 1920}}, kField);
  GameObject& screen = field.gameObject();
  Icon(assets, screen, "Emblem", ui_art::kSwords, {.size = {360, 360}, .pos = {0, 260}});
  Label(screen, "Title", {.size = {1000, 160}, .pos = {0, -20}}, "Gravelhorn",
        {.fontSize = 132, .color = kTitleColor});
  Label(screen, "Loading", {.size = {600, 70}, .pos = {0, -500}}, "Loading...", {.fontSize = 44});
  Image& track = Panel(assets, screen, "Bar", {.size = {700, 48}, .pos = {0, -580}}, kInsetPanel);
  Image& fill = Plain(track.gameObject(), "Fill", {.size = {684, 32}}, kTitleColor);
  fill.type = Image::Type::kFilled;
  fill.fillMethod = Image::FillMethod::kHorizontal;
  fill.SetFillAmount(0);
  fill.raycastTarget = false;
  auto& bar = overlay.AddComponent<LoadingBar>();
  bar.view = view;
  bar.fill = fill;
  return view;
}

}  // namespace gh

// The view protocol: fades that gate input (none during a fade-in, still during a fade-out),
// overlapping fades, and the popup's bounce in and shrink away. Taps are injected on a button's
// place in the canvas, as a player's would land.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/content/assets.h"
#include "game/ui/base_popup.h"
#include "game/ui/base_view.h"
#include "game/ui/view_factory.h"
#include "game/ui/ui_kit.h"

namespace gh {
namespace {

// Adds nothing to BaseView but an empty InitView, so the view tests see the base class's own fades
// and input gating.
class PlainView : public BaseView {
 public:
  void InitView() override {}
};

// The same for BasePopup; the popup still needs its rootTrans set, which the fixture does.
class PlainPopup : public BasePopup {
 public:
  void InitView() override {}
};

// A canvas with one view (hidden, as the scene starts most views) holding one button, and a
// popup with a button on its body.
class ViewFramework : public ::testing::Test {
 protected:
  ViewFramework() {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<EventSystem>();
    view = &AddHiddenView<PlainView>(canvas, "View");
    viewButton = &ui::MakeButton(assets, view->gameObject(), "Button",
                                 {.size = {300, 120}, .pos = {0, -400}}, ui::kGreenButton, "Go");
    viewButton->onClick.AddListener([this] { ++viewClicks; });

    popup = &AddHiddenView<PlainPopup>(canvas, "Popup");
    GameObject& body = ui::Element(popup->gameObject(), "Body", {.size = {600, 600}}).gameObject();
    // The body's scale is what bodyScale() reads as the popup opens and closes. The button is its
    // child, so it scales along.
    popup->rootTrans = body.transform();
    popupButton = &ui::MakeButton(assets, body, "Button", {.size = {300, 120}}, ui::kBlueButton);
    popupButton->onClick.AddListener([this] { ++popupClicks; });
  }

  // The 1e-4 slack keeps a rounded-down sum from adding a frame: 0.05 s at 0.01 s is five frames,
  // even if five additions fall just short of 0.05.
  void Run(float seconds, float dt = 0.01f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) scene.Frame(dt);
  }
  // One tap, handled at the start of the next frame.
  int TapView() {
    // Returns only this tap's clicks, so a test can tap repeatedly. The frame that delivers the
    // tap also moves any running fade on by 0.01 s, which the tests' timings include.
    int before = viewClicks;
    scene.input().Tap(ui::TapPoint(*viewButton));
    scene.Frame(0.01f);
    return viewClicks - before;
  }
  int TapPopup() {
    int before = popupClicks;
    scene.input().Tap(ui::TapPoint(*popupButton));
    scene.Frame(0.01f);
    return popupClicks - before;
  }
  // 0.2 s outlasts the fade-in, so callers start from a fully shown view that takes input.
  void ShowAndSettle() {
    view->ShowView();
    Run(0.2f);
  }
  CanvasGroup& group() { return *view->canvasGroup; }
  float bodyScale() { return popup->rootTrans->localScale().x; }

  Scene scene;
  Assets assets;  // no sprites: the kit draws plain rectangles
  PlainView* view = nullptr;
  Button* viewButton = nullptr;
  int viewClicks = 0;
  PlainPopup* popup = nullptr;
  Button* popupButton = nullptr;
  int popupClicks = 0;
};

TEST_F(ViewFramework, AHiddenViewTakesNoTapUntilItsFadeInEnds) {
  scene.Frame(0.01f);
  EXPECT_EQ(TapView(), 0);
  view->ShowView();
  EXPECT_EQ(group().alpha, 0);
  Run(0.05f);
  EXPECT_NEAR(group().alpha, 0.5f, 0.06f);
  EXPECT_EQ(TapView(), 0) << "tapped during the fade-in";
  // With the tap's own frame, 0.05 + 0.01 + 0.05 = 0.11 s have passed since ShowView.
  Run(0.05f);
  EXPECT_EQ(group().alpha, 1);
  EXPECT_TRUE(group().interactable);
  EXPECT_TRUE(group().blocksRaycasts);
  EXPECT_TRUE(view->isShow);
  EXPECT_EQ(TapView(), 1);
}

TEST_F(ViewFramework, AViewFadingOutStillTakesTapsAndLetsThemThroughOnceHidden) {
  ShowAndSettle();
  view->HideView();
  Run(0.05f);
  EXPECT_GT(group().alpha, 0);
  EXPECT_EQ(TapView(), 1) << "tapped during the fade-out";
  Run(0.1f);
  EXPECT_EQ(group().alpha, 0);
  EXPECT_FALSE(group().interactable);
  EXPECT_FALSE(group().blocksRaycasts);
  EXPECT_FALSE(view->isShow);
  EXPECT_EQ(TapView(), 0);
}

// The second call comes 0.05 s into the first fade, before its end has set the input flags.
TEST_F(ViewFramework, OfTwoFadesLessThanAFadeApartTheLaterDecides) {
  struct Case {
    bool showFirst;
    bool endsShown;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.showFirst ? "show then hide" : "hide then show");
    if (c.showFirst) {
      // The case before left the view shown, so it is hidden first to make the next ShowView a
      // real fade-in.
      view->HideView();
      Run(0.2f);
      view->ShowView();
    } else {
      ShowAndSettle();
      view->HideView();
    }
    Run(0.05f);
    if (c.showFirst)
      view->HideView();
    else
      view->ShowView();
    // Long enough for both fades to have ended, so an end step left over from the first would show
    // up as wrong flags here.
    Run(0.2f);
    EXPECT_EQ(group().alpha, c.endsShown ? 1 : 0);
    EXPECT_EQ(group().interactable, c.endsShown);
    EXPECT_EQ(view->isShow, c.endsShown);
    EXPECT_EQ(TapView(), c.endsShown ? 1 : 0);
  }
}

TEST_F(ViewFramework, ShowingAShownViewRestartsItsFadeAndKeepsItsInput) {
  ShowAndSettle();
  view->ShowView(std::string("ignored"));
  // Only the alpha starts over. The input flags stay on from the first show, so the tap halfway
  // through counts, unlike one during a first fade-in.
  EXPECT_EQ(group().alpha, 0);
  Run(0.05f);
  EXPECT_LT(group().alpha, 1);
  EXPECT_EQ(TapView(), 1);
  Run(0.1f);
  EXPECT_EQ(group().alpha, 1);
}

TEST_F(ViewFramework, APopupTakesTapsAtOnceWhileItsBodyBouncesIn) {
  scene.Frame(0.01f);
  popup->ShowView("any message");
  EXPECT_EQ(popup->canvasGroup->alpha, 1);
  EXPECT_TRUE(popup->isShow);
  EXPECT_FLOAT_EQ(bodyScale(), 0.55f);
  EXPECT_EQ(TapPopup(), 1);
  // The tap's frame plus these 24 make 0.25 s, where rounding may leave the bounce just short of
  // its end. The full size is therefore checked one frame later.
  Run(0.24f);
  EXPECT_GT(bodyScale(), 0.55f);
  Run(0.01f);
  EXPECT_FLOAT_EQ(bodyScale(), 1);
}

TEST_F(ViewFramework, AClosingPopupSwellsShrinksAndOnlyThenHides) {
  popup->ShowView();
  // Lets the bounce in finish, so the close starts from full size.
  Run(0.3f);
  popup->HideView();
  Run(0.05f);
  EXPECT_FLOAT_EQ(bodyScale(), 1.15f);
  EXPECT_TRUE(popup->isShow);
  EXPECT_EQ(TapPopup(), 1) << "tapped during the close";
  // 0.05 + 0.01 for the tap + 0.12 = 0.18 s into the close: still shrinking, and still shown.
  Run(0.12f);
  EXPECT_GT(bodyScale(), 0.85f);
  EXPECT_TRUE(popup->isShow);
  Run(0.04f);  // 0.22 s: a frame's grace for frame times that are not exact in binary
  EXPECT_FLOAT_EQ(bodyScale(), 0.85f);
  EXPECT_EQ(popup->canvasGroup->alpha, 0);
  EXPECT_FALSE(popup->canvasGroup->blocksRaycasts);
  EXPECT_FALSE(popup->isShow);
  EXPECT_EQ(TapPopup(), 0);
  // Reopening starts from the opening scale, not from the 0.85 the close left behind.
  popup->ShowView();
  EXPECT_FLOAT_EQ(bodyScale(), 0.55f);
}

}  // namespace
}  // namespace gh

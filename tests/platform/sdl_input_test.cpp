// Window events reach the scene as the player meant them: taps through the letterbox to the
// top-most button that takes them, clicking once; keys that went down this frame; minimising as
// the application's pause.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_letterbox.h"

namespace gh::sdl {
namespace {

// A HiDPI window, wider than the canvas: 500 × 500 points, 1000 × 1000 pixels, bars each side.
constexpr WindowGeometry kGeometry{500, 500, 1000, 1000};

Vec2 WindowPointOf(Vec2 canvas) {
  Vec2 out = Letterbox::Fit(kGeometry.outputWidth, kGeometry.outputHeight).CanvasToOutput(canvas);
  return {out.x * 0.5f, out.y * 0.5f};
}

SDL_Event Mouse(Uint32 type, Vec2 window, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = int(window.x);
  e.button.y = int(window.y);
  return e;
}

SDL_Event Finger(Uint32 type, Vec2 window, SDL_FingerID id) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = window.x / float(kGeometry.windowWidth);
  e.tfinger.y = window.y / float(kGeometry.windowHeight);
  return e;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Records what the scene saw during its frames.
class Watcher : public Behaviour {
 public:
  std::vector<bool> pauses;
  std::vector<std::pair<bool, bool>> keysSeen;  // (G, Space) in each frame
  void Update() override {
    keysSeen.push_back(
        {scene().input().GetKeyDown(Key::kG), scene().input().GetKeyDown(Key::kSpace)});
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.CreateObject("events").AddComponent<EventSystem>();
    watcher_ = &scene_.CreateObject("watcher").AddComponent<Watcher>();
    canvas_ = &scene_.CreateObject("canvas").AddComponent<Canvas>();
    // Under everything: catches whatever falls through the rest.
    AddButton("backdrop", canvas_->transform(), {540, 960}, {1080, 1920});
    AddButton("open", canvas_->transform(), {300, 1500}, {200, 200});
    AddButton("covered", canvas_->transform(), {300, 1000}, {200, 200});
    AddOverlay("blocking overlay", {300, 1000}, /*blocks=*/true);
    AddButton("beneath a see-through overlay", canvas_->transform(), {800, 1000}, {200, 200});
    AddOverlay("see-through overlay", {800, 1000}, /*blocks=*/false);
    GameObject& locked = scene_.CreateObject("locked group", &canvas_->transform());
    locked.AddComponent<RectTransform>().Stretch();
    locked.AddComponent<CanvasGroup>().interactable = false;
    AddButton("in a locked group", locked.transform(), {800, 1500}, {200, 200});
  }

  RectTransform& AddRect(const std::string& name, Transform& parent, Vec2 at, Vec2 size) {
    auto& rt = scene_.CreateObject(name, &parent).AddComponent<RectTransform>();
    // Anchored at the parent's bottom-left corner: `at` is the canvas point of the centre.
    rt.Set({0, 0}, {0.5f, 0.5f}, size, at);
    return rt;
  }

  void AddButton(const std::string& name, Transform& parent, Vec2 at, Vec2 size) {
    RectTransform& rt = AddRect(name, parent, at, size);
    rt.gameObject().AddComponent<Image>();
    rt.gameObject().AddComponent<Button>().onClick.AddListener([this, name] { ++clicks_[name]; });
  }

  void AddOverlay(const std::string& name, Vec2 at, bool blocks) {
    RectTransform& rt = AddRect(name, canvas_->transform(), at, {400, 400});
    rt.gameObject().AddComponent<Image>().color = Color::Clear();  // unseen, still hit
    rt.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = blocks;
  }

  void Send(const SDL_Event& e) {
    EXPECT_EQ(input_.Handle(e, scene_, kGeometry), SdlInput::Outcome::kNone);
  }
  void Click(Vec2 canvas) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, WindowPointOf(canvas)));
    Send(Mouse(SDL_MOUSEBUTTONUP, WindowPointOf(canvas)));
    scene_.Frame(1.0f / 60);
  }

  Scene scene_;
  SdlInput input_;
  Watcher* watcher_ = nullptr;
  Canvas* canvas_ = nullptr;
  std::map<std::string, int> clicks_;
};

TEST_F(SdlInputTest, ATapReachesTheTopMostButtonThatTakesIt) {
  struct Case {
    const char* where;
    Vec2 canvas;
    std::map<std::string, int> clicks;  // every click the tap makes
  };
  const Case cases[] = {
      {"an interactable button", {300, 1500}, {{"open", 1}}},
      {"its corner, through the letterbox", {212, 1412}, {{"open", 1}}},
      {"a button under an overlay that blocks input", {300, 1000}, {}},
      {"a button under an overlay that lets taps through",
       {800, 1000},
       {{"beneath a see-through overlay", 1}}},
      {"a button in a group that is not interactable", {800, 1500}, {}},
      {"open canvas", {540, 300}, {{"backdrop", 1}}},
  };
  for (const Case& c : cases) {
    clicks_.clear();
    Click(c.canvas);
    EXPECT_EQ(clicks_, c.clicks) << c.where;
  }
}

TEST_F(SdlInputTest, TapsOutsideTheCanvasOrLeavingTheButtonClickNothing) {
  // The bar left of the canvas: nothing there to tap, not even the full-canvas backdrop.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, {10, 250}));
  Send(Mouse(SDL_MOUSEBUTTONUP, {10, 250}));
  scene_.Frame(1.0f / 60);
  // Pressed on one button, released on another.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, WindowPointOf({300, 1500})));
  scene_.Frame(1.0f / 60);
  Send(Mouse(SDL_MOUSEBUTTONUP, WindowPointOf({540, 300})));
  scene_.Frame(1.0f / 60);
  // Other mouse buttons do not tap.
  SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, WindowPointOf({300, 1500}));
  right.button.button = SDL_BUTTON_RIGHT;
  Send(right);
  right.type = SDL_MOUSEBUTTONUP;
  Send(right);
  scene_.Frame(1.0f / 60);
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(SdlInputTest, ATouchClicksOnceThoughSdlAlsoReportsItAsAMouseClick) {
  const Vec2 at = WindowPointOf({300, 1500});
  Send(Finger(SDL_FINGERDOWN, at, 7));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID));
  // A second finger meanwhile is not a tap of its own.
  Send(Finger(SDL_FINGERDOWN, WindowPointOf({540, 300}), 8));
  Send(Finger(SDL_FINGERUP, WindowPointOf({540, 300}), 8));
  Send(Finger(SDL_FINGERUP, at, 7));
  Send(Mouse(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID));
  scene_.Frame(1.0f / 60);
  EXPECT_EQ(clicks_, (std::map<std::string, int>{{"open", 1}}));
}

TEST_F(SdlInputTest, KeysCountInTheFrameTheyWentDownOnly) {
  Send(Key(SDLK_g));
  Send(Key(SDLK_a));  // not a key the game reads
  scene_.Frame(1.0f / 60);
  Send(Key(SDLK_g, /*repeat=*/true));  // held down: no new press
  scene_.Frame(1.0f / 60);
  Send(Key(SDLK_SPACE));
  scene_.Frame(1.0f / 60);
  const std::vector<std::pair<bool, bool>> want{{true, false}, {false, false}, {false, true}};
  EXPECT_EQ(watcher_->keysSeen, want);
}

// A desktop window out of focus is still on screen and plays on; only minimising pauses.
TEST_F(SdlInputTest, MinimisingPausesAndLosingFocusDoesNot) {
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(input_.paused());
  Send(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(input_.paused());
  Send(Window(SDL_WINDOWEVENT_MINIMIZED));  // no second call
  Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(input_.paused()) << "still minimised";
  Send(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(input_.paused());
  Send(Window(SDL_WINDOWEVENT_MOVED));  // no bearing on the pause
  EXPECT_EQ(watcher_->pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(input_.Handle(quit, scene_, kGeometry), SdlInput::Outcome::kQuit);
  EXPECT_EQ(input_.Handle(Window(SDL_WINDOWEVENT_CLOSE), scene_, kGeometry),
            SdlInput::Outcome::kQuit);
}

TEST(Letterbox, MapsBetweenCanvasAndWindowBothWays) {
  struct Case {
    int w, h;
    Vec2 canvasAtTopLeft;  // output pixel (0, 0) in canvas points
    float scale;
  };
  const Case cases[] = {
      {1080, 1920, {0, 1920}, 1},
      {540, 960, {0, 1920}, 0.5f},
      {1000, 1000, {-(1000 - 562.5f) / 2 / (1000.0f / 1920), 1920}, 1000.0f / 1920},
      {540, 1400, {0, 1920 + (1400 - 960) / 2 / 0.5f}, 0.5f},
  };
  for (const Case& c : cases) {
    Letterbox b = Letterbox::Fit(c.w, c.h);
    EXPECT_NEAR(b.scale, c.scale, 1e-5f) << c.w << "x" << c.h;
    Vec2 corner = b.OutputToCanvas({0, 0});
    EXPECT_NEAR(corner.x, c.canvasAtTopLeft.x, 1e-2f) << c.w << "x" << c.h;
    EXPECT_NEAR(corner.y, c.canvasAtTopLeft.y, 1e-2f) << c.w << "x" << c.h;
    Vec2 back = b.OutputToCanvas(b.CanvasToOutput({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-2f);
    EXPECT_NEAR(back.y, 456, 1e-2f);
  }
  // A window shrunk to nothing maps everything somewhere harmless.
  Vec2 nothing = Letterbox::Fit(0, 0).OutputToCanvas({10, 10});
  EXPECT_TRUE(std::isfinite(nothing.x) && std::isfinite(nothing.y));
}

}  // namespace
}  // namespace gh::sdl

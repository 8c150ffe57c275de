// The interface: rectangles, fills, the grid, the draw list and how taps are routed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefab.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_tweens.h"

namespace gh {
namespace {

RectTransform& AddRect(Scene& s, const std::string& name, Transform& parent, Vec2 anchor,
                       Vec2 pivot, Vec2 size, Vec2 at) {
  auto& rt = s.CreateObject(name, &parent).AddComponent<RectTransform>();
  rt.Set(anchor, pivot, size, at);
  return rt;
}

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangleInCanvasPixels) {
  Scene s;
  Canvas& canvas = s.CreateObject("canvas").AddComponent<Canvas>();
  Transform& root = canvas.transform();
  ExpectNear(root.position().xy(), {540, 960});

  // A top bar hugging the top edge, 200 px high, across the whole width.
  RectTransform& bar = s.CreateObject("bar", &root).AddComponent<RectTransform>();
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};
  bar.pivot = {0.5f, 1};
  bar.sizeDelta = {0, 200};
  bar.SetAnchoredPosition({0, 0});
  auto c = bar.GetWorldCorners();
  ExpectNear(c[0].xy(), {0, 1720});
  ExpectNear(c[2].xy(), {1080, 1920});

  // An icon 20 px in from the bar's bottom-left corner, pivot at its centre.
  RectTransform& icon =
      AddRect(s, "icon", bar.transform(), {0, 0}, {0.5f, 0.5f}, {100, 80}, {70, 60});
  ExpectNear(icon.worldCenter(), {70, 1780});
  ExpectNear(icon.anchoredPosition(), {70, 60});
  // The local position is the truth: the world position moves the anchored position with it.
  icon.transform().SetPosition({100, 1800, 0});
  ExpectNear(icon.anchoredPosition(), {100, 80});

  // Scaled about its pivot, as the coin's bounce does.
  icon.transform().SetLocalScale({2, 2, 1});
  c = icon.GetWorldCorners();
  ExpectNear(c[0].xy(), {0, 1720});
  ExpectNear(c[2].xy(), {200, 1880});
  EXPECT_TRUE(icon.ContainsWorldPoint({10, 1730}));
  EXPECT_FALSE(icon.ContainsWorldPoint({210, 1730}));

  // A full-screen panel follows the canvas.
  RectTransform& panel = s.CreateObject("panel", &root).AddComponent<RectTransform>();
  panel.Stretch();
  EXPECT_EQ(panel.rect(), (Rect{-540, -960, 1080, 1920}));
}

TEST(Image, FillAmountClampsAndShapesTheVisiblePart) {
  Image image;
  const std::pair<float, float> clamps[] = {{0.4f, 0.4f},       {1.7f, 1}, {-0.2f, 0},
                                            {std::nanf(""), 0}, {1, 1},    {0, 0}};
  for (auto [in, out] : clamps) {
    image.SetFillAmount(in);
    EXPECT_FLOAT_EQ(image.fillAmount(), out) << in;
  }

  image.type = Image::Type::kFilled;
  image.fillMethod = Image::FillMethod::kHorizontal;
  image.fillOrigin = Image::kOriginRight;
  image.SetFillAmount(0.25f);
  auto shape = image.VisibleShape();
  ASSERT_EQ(shape.size(), 4u);
  EXPECT_FLOAT_EQ(shape[0].x, 0.75f);
  EXPECT_FLOAT_EQ(shape[2].x, 1);

  image.fillMethod = Image::FillMethod::kVertical;
  image.fillOrigin = Image::kOriginBottom;
  image.SetFillAmount(3);  // a progress past full shows full
  shape = image.VisibleShape();
  EXPECT_FLOAT_EQ(shape[2].y, 1);

  // A quarter clockwise from the top: centre, top middle, top-right corner, right middle.
  image.fillMethod = Image::FillMethod::kRadial360;
  image.fillOrigin = Image::kRadialTop;
  image.SetFillAmount(0.25f);
  shape = image.VisibleShape();
  const Vec2 quarter[] = {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}};
  ASSERT_EQ(shape.size(), 4u);
  for (size_t i = 0; i < 4; ++i) ExpectNear(shape[i], quarter[i]);

  image.SetFillAmount(0);
  EXPECT_TRUE(image.VisibleShape().empty());
}

TEST(Image, NativeSizeIsTheSpritesPixelsAtTheReferenceScale) {
  struct Case {
    float pixelsPerUnit;
    Vec2 size;
  };
  // Art rasterised at twice the pixel scale (a large window) keeps its size on the canvas.
  for (Case c : {Case{100, {128, 96}}, Case{200, {64, 48}}, Case{0, {128, 96}}}) {
    Scene s;
    auto& rt = s.CreateObject("icon").AddComponent<RectTransform>();
    Sprite sprite{"age", "atlas", {512, 512}, {0, 0, 128, 96}};
    sprite.pixelsPerUnit = c.pixelsPerUnit;
    auto& image = rt.gameObject().AddComponent<Image>(std::make_shared<Sprite>(sprite));
    image.SetNativeSize();
    EXPECT_EQ(rt.sizeDelta, c.size) << c.pixelsPerUnit;
  }
}

TEST(GridLayoutGroup, PlacesActiveChildrenInSiblingOrderSkippingInactiveOnes) {
  Scene s;
  Canvas& canvas = s.CreateObject("canvas").AddComponent<Canvas>();
  RectTransform& root =
      AddRect(s, "cards", canvas.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 800}, {0, 0});
  auto& grid = root.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {180, 240};
  grid.spacing = {20, 10};
  grid.padding.left = 10;
  grid.padding.top = 5;
  grid.constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i) {
    cells.push_back(&AddRect(s, "cell" + std::to_string(i), root.transform(), {0.5f, 0.5f},
                             {0.5f, 0.5f}, {1, 1}, {0, 0}));
  }
  cells[1]->gameObject().SetActive(false);
  grid.Rebuild();

  // The grid's rectangle spans x 240..840, y 560..1360 on the canvas.
  auto cornerOf = [](RectTransform* r) { return r->GetWorldCorners()[1].xy(); };  // top left
  ExpectNear(cornerOf(cells[0]), {250, 1355});
  ExpectNear(cornerOf(cells[2]), {450, 1355});  // takes the hidden card's place
  ExpectNear(cornerOf(cells[3]), {650, 1355});
  ExpectNear(cornerOf(cells[4]), {250, 1105});  // second row
  ExpectNear(cornerOf(cells[5]), {450, 1105});
  EXPECT_EQ(cells[4]->sizeDelta, grid.cellSize);

  // Drawing lays the grid out again: a card shown later gets its place back.
  cells[1]->gameObject().SetActive(true);
  CollectUi(s);
  ExpectNear(cornerOf(cells[1]), {450, 1355});
  ExpectNear(cornerOf(cells[5]), {650, 1105});
}

// The roots are the canvases an object-by-object search finds: enabled, active, the first on
// their object, with no canvas above them, made from a prefab or by hand, and kept until the
// frame's end when destroyed.
TEST(UiDrawList, RootCanvasesFollowCanvasesAsTheyComeAndGo) {
  Scene s;
  auto names = [&s] {
    std::vector<std::string> out;
    for (const Canvas* c : Canvas::RootCanvases(s)) out.push_back(c->gameObject().name());
    return out;
  };
  Canvas& front = s.CreateObject("front").AddComponent<Canvas>();
  front.sortingOrder = 2;
  Canvas& back = s.CreateObject("back").AddComponent<Canvas>();
  s.CreateObject("nested", &back.transform()).AddComponent<Canvas>();
  GameObject& twice = s.CreateObject("twice");
  twice.AddComponent<Canvas>().sortingOrder = 1;
  twice.AddComponent<Canvas>().sortingOrder = -1;  // not the object's first: not counted
  s.CreateObject("off").AddComponent<Canvas>().SetEnabled(false);
  GameObject& asleep = s.CreateObject("asleep");
  asleep.AddComponent<Canvas>();
  asleep.SetActive(false);
  const Prefab popup{"popup",
                     [](GameObject& root) { root.AddComponent<Canvas>().sortingOrder = 3; }};
  s.Instantiate(popup);
  EXPECT_EQ(names(), (std::vector<std::string>{"back", "twice", "front", "popup"}));

  asleep.SetActive(true);
  s.Destroy(front.gameObject());
  EXPECT_EQ(names(), (std::vector<std::string>{"back", "asleep", "twice", "front", "popup"}));
  s.Frame(1.0f / 60);
  EXPECT_EQ(names(), (std::vector<std::string>{"back", "asleep", "twice", "popup"}));
  s.Destroy(back.gameObject());  // its nested canvas goes with it
  s.Frame(1.0f / 60);
  EXPECT_EQ(names(), (std::vector<std::string>{"asleep", "twice", "popup"}));
}

TEST(UiDrawList, CanvasesBySortOrderThenParentsBeforeChildren) {
  Scene s;
  Canvas& top = s.CreateObject("top").AddComponent<Canvas>();
  top.sortingOrder = 5;
  Canvas& bottom = s.CreateObject("bottom").AddComponent<Canvas>();
  auto add = [&s](Transform& parent, const std::string& name) -> Image& {
    auto& rt = s.CreateObject(name, &parent).AddComponent<RectTransform>();
    return rt.gameObject().AddComponent<Image>();
  };
  Image& popup = add(top.transform(), "popup");
  Image& popupChild = add(popup.transform(), "popup-child");
  Image& background = add(bottom.transform(), "background");
  Image& faded = add(background.transform(), "faded");
  Image& sibling = add(bottom.transform(), "sibling");
  add(bottom.transform(), "off").SetEnabled(false);
  add(bottom.transform(), "hidden").gameObject().SetActive(false);

  auto& outer = background.gameObject().AddComponent<CanvasGroup>();
  outer.alpha = 0.5f;
  auto& inner = faded.gameObject().AddComponent<CanvasGroup>();
  inner.alpha = 0.5f;
  faded.color = Color(1, 0, 0, 0.8f);
  auto& button = popupChild.gameObject().AddComponent<Button>();
  button.interactable = false;

  UiDrawList list = CollectUi(s);
  std::vector<const Image*> order;
  for (auto& item : list) order.push_back(item.image);
  EXPECT_EQ(order, (std::vector<const Image*>{&background, &faded, &sibling, &popup, &popupChild}));
  EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list[1].color.a, 0.8f * 0.25f);    // nested groups multiply
  EXPECT_EQ(list[4].color, button.colors.disabled);  // the button's state tints its image
  EXPECT_EQ(list[3].canvasSortingOrder, 5);
  ExpectNear(list[3].CanvasPoint({0.5f, 0.5f}), {540, 960});

  outer.alpha = 0;  // invisible, still there
  EXPECT_EQ(CollectUi(s).size(), 3u);
}

TEST(UiTweens, FadeFromWhereTheyStandAndKeepTheOtherChannels) {
  Scene s;
  auto& rt = s.CreateObject("wavePanel").AddComponent<RectTransform>();
  Image& panel = rt.gameObject().AddComponent<Image>();
  panel.color = Color(0.2f, 0.4f, 0.6f, 0);
  Text& label = rt.gameObject().AddComponent<Text>();
  label.color = Color::White().WithAlpha(1);
  CanvasGroup& group = rt.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0;
  SpriteRenderer& blood = s.CreateObject("blood").AddComponent<SpriteRenderer>();
  SpriteRenderer& body = s.CreateObject("body").AddComponent<SpriteRenderer>();

  bool done = false;
  TweenAlpha(panel, 1, 1).SetEase(Ease::kLinear);
  TweenAlpha(label, 0, 1).SetEase(Ease::kLinear);
  TweenAlpha(group, 1, 1).SetEase(Ease::kLinear).OnComplete([&] { done = true; });
  TweenAlpha(blood, 0, 1).SetDelay(1).SetEase(Ease::kLinear);
  TweenColor(body, Color::Red(), 1).SetEase(Ease::kLinear);
  s.Frame(0.25f);
  s.Frame(0.25f);
  EXPECT_NEAR(panel.color.a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(panel.color.r, 0.2f);
  EXPECT_NEAR(label.color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(blood.color.a, 1);  // still in its delay
  EXPECT_NEAR(body.color.g, 0.5f, 1e-5f);
  blood.color = Color::Black();  // the delayed fade starts from this
  s.Frame(0.5f);
  s.Frame(0.5f);
  EXPECT_TRUE(done);
  EXPECT_EQ(body.color, Color::Red());
  EXPECT_NEAR(blood.color.a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(blood.color.r, 0);
}

// A canvas with a button in the middle and a full-screen view above it (a later sibling, so
// drawn over the button), whose background catches taps while its group blocks input.
class Taps : public ::testing::Test {
 protected:
  Taps() {
    s.CreateObject("events").AddComponent<EventSystem>();
    Canvas& canvas = s.CreateObject("canvas").AddComponent<Canvas>();
    button = &AddButton(canvas.transform(), "play", {0, 0});
    other = &AddButton(canvas.transform(), "shop", {0, -400});
    RectTransform& view =
        AddRect(s, "view", canvas.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920}, {0, 0});
    view.gameObject().AddComponent<Image>().color = Color::Black().WithAlpha(0.5f);
    viewGroup = &view.gameObject().AddComponent<CanvasGroup>();
    viewGroup->blocksRaycasts = false;
    for (Button* b : {button, other}) {
      Button* self = b;
      b->onClick.AddListener([this, self] { clicks.push_back(self->gameObject().name()); });
    }
  }

  Button& AddButton(Transform& parent, const std::string& name, Vec2 at) {
    RectTransform& rt = AddRect(s, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, at);
    rt.gameObject().AddComponent<Image>();
    // The label's text is hit first; the tap still goes to the button above it.
    auto& label =
        AddRect(s, name + "-label", rt.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {280, 100}, {0, 0})
            .gameObject()
            .AddComponent<Text>();
    label.text = name;
    return rt.gameObject().AddComponent<Button>();
  }

  void Frame() { s.Frame(1.0f / 60); }

  Scene s;
  Button* button = nullptr;
  Button* other = nullptr;
  CanvasGroup* viewGroup = nullptr;
  std::vector<std::string> clicks;
  const Vec2 onPlay{540, 960}, onShop{540, 560}, nowhere{100, 100};
};

TEST_F(Taps, ATapClicksOnceAndOnlyTheButtonUnderIt) {
  s.input().Tap(onPlay);
  Frame();
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
  s.input().Tap(onShop);
  s.input().Tap(nowhere);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play", "shop"}));
}

TEST_F(Taps, ReleaseDecidesTheClick) {
  s.input().PushPointer({PointerEvent::Kind::kDown, onPlay});
  Frame();
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(CollectUi(s)[0].color, button->colors.pressed);
  s.input().PushPointer({PointerEvent::Kind::kUp, onShop});  // released over another button
  Frame();
  EXPECT_FALSE(button->pressed());
  EXPECT_TRUE(clicks.empty());

  s.input().PushPointer({PointerEvent::Kind::kDown, onPlay});
  Frame();
  s.input().PushPointer({PointerEvent::Kind::kUp, onPlay + Vec2{100, 20}});  // still on it
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(Taps, AViewThatBlocksInputCatchesTheTapAndOneThatDoesNotLetsItThrough) {
  viewGroup->blocksRaycasts = true;
  s.input().Tap(onPlay);
  Frame();
  EXPECT_TRUE(clicks.empty());

  viewGroup->blocksRaycasts = false;
  s.input().Tap(onPlay);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));

  // An inactive view catches nothing, whatever its flags.
  viewGroup->blocksRaycasts = true;
  viewGroup->gameObject().SetActive(false);
  s.input().Tap(onShop);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play", "shop"}));
}

TEST_F(Taps, NonInteractableGroupsAndButtonsTakeNoClick) {
  auto& group = button->gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  s.input().Tap(onPlay);
  Frame();
  EXPECT_FALSE(button->pressed());

  group.interactable = true;
  other->interactable = false;
  s.input().Tap(onShop);
  s.input().Tap(onPlay);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));

  // Switched off between press and release: no click.
  s.input().PushPointer({PointerEvent::Kind::kDown, onPlay});
  Frame();
  group.interactable = false;
  s.input().PushPointer({PointerEvent::Kind::kUp, onPlay});
  Frame();
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Taps, ARaycastTargetOffLetsTheTapPass) {
  // A decoration over the play button that should not eat taps.
  Canvas& overlay = s.CreateObject("overlay").AddComponent<Canvas>();
  overlay.sortingOrder = 1;
  RectTransform& deco =
      AddRect(s, "sparkle", overlay.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
  Image& sparkle = deco.gameObject().AddComponent<Image>();
  EventSystem& events = *s.Find("events")->GetComponent<EventSystem>();
  EXPECT_EQ(events.RaycastGraphic(onPlay), &sparkle);
  sparkle.raycastTarget = false;
  EXPECT_EQ(events.ButtonAt(onPlay), button);
  s.input().Tap(onPlay);
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

}  // namespace
}  // namespace gh

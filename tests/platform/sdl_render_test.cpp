// The SDL renderer draws what the scene holds: sprites where they stand and facing the way their
// transform turns them, sorting, filled images, texts, particles, canvas-group alpha and the
// letterbox, checked pixel by pixel in frames rendered without a display. Every case holds
// whether the images are whole textures or trimmed and packed into atlas pages, with the software
// renderer and (where the machine can make one) with OpenGL.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl_test_support.h"

namespace gh::sdl {
namespace {

using testing::CanvasPixel;
using testing::Describe;
using testing::Near;
using testing::Rgba;

constexpr Rgba kBackground{0, 51, 102};
constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
constexpr Rgba kMagenta{255, 0, 255}, kBlack{0, 0, 0};

// A clear margin of `margin` pixels around a solid square: what trimming cuts away.
art::Image Framed(int side, int margin, Rgba fill) {
  art::Image img;
  img.w = img.h = side;
  img.rgba.assign(size_t(side) * size_t(side) * 4, 0);
  for (int y = margin; y < side - margin; ++y)
    for (int x = margin; x < side - margin; ++x) {
      uint8_t* p = img.rgba.data() + (size_t(y) * size_t(side) + size_t(x)) * 4;
      p[0] = uint8_t(fill.r), p[1] = uint8_t(fill.g), p[2] = uint8_t(fill.b), p[3] = 255;
    }
  return img;
}

art::Image Solid(int w, int h, Rgba left, Rgba right) {
  art::Image img;
  img.w = w;
  img.h = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = x < w / 2 ? left : right;
      img.rgba.insert(img.rgba.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255});
    }
  return img;
}

// The world camera shows 10 units top to bottom: 192 canvas pixels a unit, origin mid-canvas.
Vec2 WorldToCanvas(float x, float y) {
  return {540 + 192 * x, 960 + 192 * y};
}

class SdlRenderTest : public ::testing::TestWithParam<TexturePacking> {
 protected:
  void SetUp() override {
    testing::UseHeadlessDrivers();
    // Left half red, right half green: which way a sprite faces shows in its colours.
    images_["arrow"] = Solid(64, 32, kRed, kGreen);
    images_["white"] = Solid(8, 8, {255, 255, 255}, {255, 255, 255});
    // Half a unit square, the blue square half as wide in its middle.
    images_["framed"] = Framed(40, 10, kBlue);
    arrow_ = std::make_shared<Sprite>(Sprite::Whole("arrow", "arrow", {64, 32}, 64));
    white_ = std::make_shared<Sprite>(Sprite::Whole("white", "white", {8, 8}, 8));
    framed_ = std::make_shared<Sprite>(Sprite::Whole("framed", "framed", {40, 40}, 80));
    BuildWorld();
    BuildInterface();
  }

  SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<const Sprite> sprite, Vec2 at,
                            Color color = Color::White()) {
    GameObject& o = scene_.CreateObject(name);
    o.transform().SetPosition({at.x, at.y, 0});
    return o.AddComponent<SpriteRenderer>(std::move(sprite), color);
  }

  void BuildWorld() {
    GameObject& cam = scene_.CreateObject("camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = {0, 0.2f, 0.4f, 1};

    AddSprite("normal", arrow_, {-1.5f, 4});
    AddSprite("turned", arrow_, {1.5f, 4}).transform().SetRotation(Quat::Euler(0, 180, 0));
    AddSprite("scaled", arrow_, {-1.5f, 3}).transform().SetLocalScale({-1, 1, 1});
    AddSprite("flipped", arrow_, {1.5f, 3}).flipX = true;
    AddSprite("upright", arrow_, {-1.5f, 1.8f}).transform().SetRotation(Quat::Euler(0, 0, 90));
    AddSprite("downward", arrow_, {1.5f, 1.8f}).transform().SetRotation(Quat::Euler(0, 0, 270));

    // Same layer: the higher order on top, though made first.
    AddSprite("blue", white_, {-1.0f, 0}, {0, 0, 1, 1}).sortingOrder = 5;
    AddSprite("yellow", white_, {-0.4f, 0}, {1, 1, 0, 1}).sortingOrder = 2;
    // A later sorting layer beats any order.
    SpriteRenderer& effect = AddSprite("effect", white_, {1.0f, 0}, {1, 0, 0, 1});
    effect.sortingLayerName = "Effects";
    effect.sortingOrder = -100;
    SpriteRenderer& battle = AddSprite("battle", white_, {1.6f, 0}, {0, 1, 0, 1});
    battle.sortingLayerName = "Battle";
    battle.sortingOrder = 100;

    AddSprite("half red", white_, {0, -1.5f}, {1, 0, 0, 0.5f});
    AddSprite("framed, turned", framed_, {-0.9f, 2.5f})
        .transform()
        .SetRotation(Quat::Euler(0, 0, 30));
    AddSprite("framed, mirrored", framed_, {0.9f, 2.5f}).transform().SetLocalScale({-1.5f, 1, 1});

    GameObject& burst = scene_.CreateObject("burst");
    burst.transform().SetPosition({-1.5f, -1.5f, 0});
    ParticleSystem& ps = burst.AddComponent<ParticleSystem>();
    ps.burstCount = 1;
    ps.radius = 0;
    ps.startSpeedMin = ps.startSpeedMax = 0;
    ps.startSize = 0.5f;
    ps.startLifetime = 100;
    ps.startColor = ps.endColor = {1, 1, 0, 1};
    ps.Play();

    GameObject& hp = scene_.CreateObject("hp");
    hp.transform().SetPosition({1.5f, -1.5f, 0});
    TextMesh& text = hp.AddComponent<TextMesh>();
    text.text = "88";
    text.fontSize = 64;
    text.bold = true;
  }

  RectTransform& AddRect(const std::string& name, Vec2 centre, Vec2 size) {
    auto& rt = scene_.CreateObject(name, &canvas_->transform()).AddComponent<RectTransform>();
    rt.Set({0, 0}, {0.5f, 0.5f}, size, centre);
    return rt;
  }

  Image& AddFilled(const std::string& name, Vec2 centre, Vec2 size, Image::FillMethod method,
                   int origin, float amount) {
    Image& img = AddRect(name, centre, size).gameObject().AddComponent<Image>();
    img.color = {1, 0, 1, 1};
    img.type = Image::Type::kFilled;
    img.fillMethod = method;
    img.fillOrigin = origin;
    img.SetFillAmount(amount);
    return img;
  }

  void BuildInterface() {
    canvas_ = &scene_.CreateObject("canvas").AddComponent<Canvas>();
    AddFilled("left 0.25", {300, 330}, {400, 60}, Image::FillMethod::kHorizontal,
              Image::kOriginLeft, 0.25f);
    AddFilled("right 0.25", {300, 430}, {400, 60}, Image::FillMethod::kHorizontal,
              Image::kOriginRight, 0.25f);
    AddFilled("bottom 0.5", {630, 300}, {60, 400}, Image::FillMethod::kVertical,
              Image::kOriginBottom, 0.5f);
    AddFilled("radial 0.25", {860, 200}, {200, 200}, Image::FillMethod::kRadial360,
              Image::kRadialBottom, 0.25f);

    Text& title = AddRect("title", {540, 1820}, {900, 140}).gameObject().AddComponent<Text>();
    title.text = "Gravelhorn";
    title.fontSize = 90;
    title.bold = true;
    Text& two = AddRect("two lines", {540, 1560}, {700, 200}).gameObject().AddComponent<Text>();
    two.text = "Food Production \n Rate";
    two.fontSize = 60;
    two.color = {1, 1, 0, 1};

    // The right half of the arrow as a cut-out, and the whole texture it is cut from.
    Sprite right = *arrow_;
    right.name = "arrow right";
    right.textureRect = {32, 0, 32, 32};
    auto cut = std::make_shared<Sprite>(right);
    AddRect("cut-out", {200, 1100}, {160, 160}).gameObject().AddComponent<Image>(cut);
    AddRect("raw", {450, 1100}, {160, 160}).gameObject().AddComponent<RawImage>().texture = cut;

    // A picture with a clear margin, half filled and whole.
    Image& half = AddRect("framed fill 0.5", {450, 800}, {200, 200})
                      .gameObject()
                      .AddComponent<Image>(framed_);
    half.type = Image::Type::kFilled;
    half.SetFillAmount(0.5f);
    AddRect("framed raw", {200, 800}, {160, 160}).gameObject().AddComponent<RawImage>().texture =
        framed_;

    RectTransform& faded = AddRect("faded", {800, 1100}, {160, 160});
    faded.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    faded.gameObject().AddComponent<Image>();

    // Buttons look their state: one switched off, one held down.
    RectTransform& off = AddRect("disabled", {930, 800}, {100, 100});
    off.gameObject().AddComponent<Image>();
    off.gameObject().AddComponent<Button>().interactable = false;
    RectTransform& held = AddRect("pressed", {1010, 950}, {100, 100});
    held.gameObject().AddComponent<Image>();
    held.gameObject().AddComponent<Button>();
    scene_.CreateObject("events").AddComponent<EventSystem>();
    scene_.input().PushPointer({PointerEvent::Kind::kDown, {1010, 950}});
    scene_.Frame(0.001f);
  }

  // Drawn by the software renderer into a surface, the images packed as the test says; by our
  // own canvas straight into the surface, or by SDL's drawing.
  SurfacePtr Render(int w = 1080, int h = 1920, bool canvas = false) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    RendererPtr r(s ? SDL_CreateSoftwareRenderer(s.get()) : nullptr);
    EXPECT_TRUE(r) << SDL_GetError();
    if (!r) return nullptr;
    SdlRenderer draw(r.get(), TexturesFromMap(images_), nullptr, GetParam());
    if (canvas)
      draw.SetTargetSurface(s.get());
    else
      draw.SetTargetFormat(s->format->format);
    draw.DrawFrame(scene_);
    SDL_RenderFlush(r.get());
    return s;
  }

  Scene scene_;
  std::map<std::string, art::Image> images_;
  std::shared_ptr<const Sprite> arrow_, white_, framed_;
  Canvas* canvas_ = nullptr;
};

struct PixelCase {
  const char* what;
  Vec2 canvas;
  Rgba want;
};

void ExpectPixels(const SDL_Surface* s, const std::vector<PixelCase>& cases, int tolerance = 6) {
  for (const PixelCase& c : cases) {
    Rgba got = CanvasPixel(s, c.canvas);
    EXPECT_TRUE(Near(got, c.want, tolerance))
        << c.what << " at (" << c.canvas.x << ", " << c.canvas.y << "): got " << Describe(got)
        << ", want " << Describe(c.want);
  }
}

// The arrow is 1 × 0.5 units: a quarter unit either side of its centre lies well inside a half.
std::vector<PixelCase> WorldCases() {
  auto at = WorldToCanvas;
  return {
      {"normal arrow, left half", at(-1.75f, 4), kRed},
      {"normal arrow, right half", at(-1.25f, 4), kGreen},
      {"turned about y, left half", at(1.25f, 4), kGreen},
      {"turned about y, right half", at(1.75f, 4), kRed},
      {"scaled -1 in x, left half", at(-1.75f, 3), kGreen},
      {"scaled -1 in x, right half", at(-1.25f, 3), kRed},
      {"flipped, left half", at(1.25f, 3), kGreen},
      {"flipped, right half", at(1.75f, 3), kRed},
      {"turned a quarter, below", at(-1.5f, 1.8f - 0.25f), kRed},
      {"turned a quarter, above", at(-1.5f, 1.8f + 0.25f), kGreen},
      {"turned a quarter, beside (nothing)", at(-1.5f + 0.4f, 1.8f), kBackground},
      {"turned three quarters, below", at(1.5f, 1.8f - 0.25f), kGreen},
      {"turned three quarters, above", at(1.5f, 1.8f + 0.25f), kRed},
      {"order 5 over order 2", at(-0.7f, 0), kBlue},
      {"order 2 where it is alone", at(-0.1f, 0), kYellow},
      {"Effects layer over Battle", at(1.3f, 0), kRed},
      {"Battle where it is alone", at(1.9f, 0), kGreen},
      {"half-transparent red over the background", at(0, -1.5f), {128, 25, 51}},
      {"a particle's dot", at(-1.5f, -1.5f), kYellow},
      {"nothing drawn", at(0, 2.5f), kBackground},
      {"a turned picture with a clear margin: its middle", at(-0.9f, 2.5f), kBlue},
      {"beside its middle: the margin, clear", at(-0.9f + 0.2f, 2.5f), kBackground},
      {"the mirrored one, stretched: its middle", at(0.9f + 0.15f, 2.5f), kBlue},
      {"beside it: its margin, clear", at(0.9f + 0.3f, 2.5f), kBackground},
  };
}

std::vector<PixelCase> InterfaceCases() {
  return {
      {"left fill 0.25, inside", {150, 330}, kMagenta},
      {"left fill 0.25, past the cut", {250, 330}, kBackground},
      {"right fill 0.25, inside", {450, 430}, kMagenta},
      {"right fill 0.25, past the cut", {350, 430}, kBackground},
      {"vertical fill 0.5, inside", {630, 150}, kMagenta},
      {"vertical fill 0.5, past the cut", {630, 400}, kBackground},
      {"radial 0.25 from the bottom, clockwise: the bottom-left quarter", {820, 160}, kMagenta},
      {"radial 0.25: the bottom-right quarter", {900, 160}, kBackground},
      {"radial 0.25: the top-left quarter", {820, 240}, kBackground},
      {"cut-out image, left", {150, 1100}, kGreen},
      {"cut-out image, right", {250, 1100}, kGreen},
      {"raw image, left: the whole texture", {400, 1100}, kRed},
      {"raw image, right", {500, 1100}, kGreen},
      {"white at half alpha under a canvas group", {800, 1100}, {128, 153, 179}},
      {"a disabled button: grey at half alpha", {930, 800}, {100, 125, 150}},
      {"a pressed button: grey", {1010, 950}, {199, 199, 199}},
      {"a margined picture filled half from the left: its square's left half", {425, 800}, kBlue},
      {"its square's right half, past the cut", {475, 800}, kBackground},
      {"its margin", {370, 800}, kBackground},
      {"a raw margined picture: its middle", {200, 800}, kBlue},
      {"its margin", {270, 800}, kBackground},
  };
}

// Pixels in a canvas rectangle close to a colour and far from the background.
int CountNear(const SDL_Surface* s, Rect r, Rgba want) {
  int n = 0;
  for (float y = r.y; y < r.yMax(); y += 2)
    for (float x = r.x; x < r.xMax(); x += 2)
      if (Near(CanvasPixel(s, {x, y}), want, 40)) ++n;
  return n;
}

TEST_P(SdlRenderTest, SpritesStandFaceAndStackAsTheirTransformsAndSortingSay) {
  SurfacePtr s = Render();
  ASSERT_TRUE(s);
  ExpectPixels(s.get(), WorldCases());
}

// One renderer over several frames: a sprite shown with another picture from one frame to the
// next shows the new one, though it is the same sprite at the same address.
TEST_P(SdlRenderTest, ASpriteGivenAnotherPictureBetweenFramesShowsTheNewOne) {
  images_["arrow, blue"] = Solid(64, 32, kBlue, kBlue);
  auto sprite = std::make_shared<Sprite>(*arrow_);
  AddSprite("changing", sprite, {0, -3});
  AddSprite("same", sprite, {1.5f, -3});
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(s);
  RendererPtr r(SDL_CreateSoftwareRenderer(s.get()));
  ASSERT_TRUE(r) << SDL_GetError();
  SdlRenderer draw(r.get(), TexturesFromMap(images_), nullptr, GetParam());
  draw.SetTargetFormat(s->format->format);
  const std::pair<const char*, Rgba> frames[] = {
      {"arrow", kRed}, {"arrow, blue", kBlue}, {"arrow", kRed}};
  for (const auto& [texture, left] : frames) {
    sprite->texture = texture;
    draw.DrawFrame(scene_);
    SDL_RenderFlush(r.get());
    ExpectPixels(s.get(), {{texture, WorldToCanvas(-0.25f, -3), left},
                           {texture, WorldToCanvas(1.5f - 0.25f, -3), left}});
  }
}

TEST_P(SdlRenderTest, InterfaceFillsImagesAndGroupAlpha) {
  SurfacePtr s = Render();
  ASSERT_TRUE(s);
  ExpectPixels(s.get(), InterfaceCases());
}

TEST_P(SdlRenderTest, TextsAreDrawnInTheirRectangleAndInTheWorld) {
  SurfacePtr s = Render();
  ASSERT_TRUE(s);
  const Rgba white{255, 255, 255};
  // The title's glyphs fill part of its box, and nothing spills far above it.
  EXPECT_GT(CountNear(s.get(), {90, 1750, 900, 140}, white), 500);
  EXPECT_EQ(CountNear(s.get(), {90, 1900, 900, 18}, white), 0);
  // Two lines: yellow glyphs in the upper and in the lower half of the box.
  EXPECT_GT(CountNear(s.get(), {190, 1560, 700, 100}, kYellow), 200);
  EXPECT_GT(CountNear(s.get(), {190, 1460, 700, 100}, kYellow), 100);
  // The world text, about its anchor.
  Vec2 hp = WorldToCanvas(1.5f, -1.5f);
  EXPECT_GT(CountNear(s.get(), {hp.x - 100, hp.y - 70, 200, 140}, white), 100);
}

// Our canvas draws the same frame as SDL's software drawing: every case of both tables, the
// texts, and all but a sliver of the pixels within two levels (blends rounded a little
// otherwise; the rim of a turned picture may cover a pixel more or less).
TEST_P(SdlRenderTest, OurSoftwareCanvasDrawsWhatSdlDraws) {
  if (GetParam() == TexturePacking::kPacked)
    GTEST_SKIP() << "the canvas draws whole images, as SDL's software renderer gets them";
  SurfacePtr ours = Render(1080, 1920, true), sdls = Render();
  ASSERT_TRUE(ours && sdls);
  ExpectPixels(ours.get(), WorldCases());
  ExpectPixels(ours.get(), InterfaceCases());
  const Rgba white{255, 255, 255};
  EXPECT_GT(CountNear(ours.get(), {90, 1750, 900, 140}, white), 500);
  int apart = 0, total = 0;
  for (int y = 0; y < ours->h; ++y)
    for (int x = 0; x < ours->w; ++x, ++total)
      if (!Near(testing::PixelAt(ours.get(), x, y), testing::PixelAt(sdls.get(), x, y), 2)) ++apart;
  EXPECT_LT(apart, total / 1000) << apart << " of " << total << " pixels differ by more than 2";
}

TEST_P(SdlRenderTest, AWindowOfAnotherAspectLetterboxesTheCanvas) {
  // 1000 × 1000: the canvas is 562.5 pixels wide in the middle, black bars either side.
  SurfacePtr s = Render(1000, 1000);
  ASSERT_TRUE(s);
  EXPECT_TRUE(Near(testing::PixelAt(s.get(), 100, 500), kBlack));
  EXPECT_TRUE(Near(testing::PixelAt(s.get(), 900, 500), kBlack));
  EXPECT_TRUE(Near(testing::PixelAt(s.get(), 225, 500), kBackground));
  EXPECT_TRUE(Near(testing::PixelAt(s.get(), 775, 500), kBackground));
  // The content scaled into it.
  ExpectPixels(s.get(), {WorldCases()[0], WorldCases()[1], WorldCases()[2], WorldCases()[3]});
  // A taller output bars the top and the bottom.
  SurfacePtr tall = Render(540, 1400);
  ASSERT_TRUE(tall);
  EXPECT_TRUE(Near(testing::PixelAt(tall.get(), 270, 10), kBlack));
  EXPECT_TRUE(Near(testing::PixelAt(tall.get(), 270, 1390), kBlack));
  EXPECT_TRUE(Near(testing::PixelAt(tall.get(), 270, 700), CanvasPixel(tall.get(), {540, 960})));
}

TEST_P(SdlRenderTest, TheScreenshotIsAPngOfTheFrame) {
  if (GetParam() == TexturePacking::kPacked)
    GTEST_SKIP() << "a screenshot packs its images as SDL's software renderer wants them: whole";
  const std::string path =
      (std::filesystem::path(::testing::TempDir()) / "gravelhorn_sdl_render_test.png").string();
  std::string error;
  // Without any display or video driver: the headless driver takes screenshots anywhere.
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  ASSERT_TRUE(SaveScreenshotPng(scene_, TexturesFromMap(images_), path, &error)) << error;
  testing::UseHeadlessDrivers();
  SurfacePtr loaded(IMG_Load(path.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  EXPECT_EQ(loaded->w, 1080);
  EXPECT_EQ(loaded->h, 1920);
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_TRUE(rgba);
  ExpectPixels(rgba.get(), {WorldCases()[0], InterfaceCases()[0]});
  // And as a square window shows it, to look at.
  const std::string square =
      (std::filesystem::path(::testing::TempDir()) / "gravelhorn_sdl_render_test_square.png")
          .string();
  EXPECT_TRUE(SaveScreenshotPng(scene_, TexturesFromMap(images_), square, &error, {1000, 1000}))
      << error;

  EXPECT_FALSE(
      SaveScreenshotPng(scene_, TexturesFromMap(images_), "/nonexistent-dir/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
  EXPECT_FALSE(RenderToSurface(scene_, TexturesFromMap(images_), {0, 100}, &error));
}

TEST_P(SdlRenderTest, AWindowWithoutADisplayDrawsTheSameAndCapturesAFrame) {
  std::string error;
  VideoOptions options;
  options.width = 900;
  options.height = 600;
  options.allowOffscreen = true;
  options.softwareRenderer = true;
  auto video = SdlVideo::Open(options, &error);
  ASSERT_TRUE(video) << error;
  EXPECT_TRUE(IsInvisibleVideoDriver(video->driver())) << video->driver();
  SdlRenderer renderer(video->renderer(), TexturesFromMap(images_), nullptr, GetParam());

  // The window: landscape, so the canvas stands in the middle between two bars.
  renderer.DrawFrame(scene_, video->letterbox());
  const WindowGeometry g = video->geometry();
  SurfacePtr shown(
      SDL_CreateRGBSurfaceWithFormat(0, g.outputWidth, g.outputHeight, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_EQ(SDL_RenderReadPixels(video->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown->pixels,
                                 shown->pitch),
            0)
      << SDL_GetError();
  EXPECT_TRUE(Near(testing::PixelAt(shown.get(), 20, g.outputHeight / 2), kBlack));
  EXPECT_TRUE(Near(testing::PixelAt(shown.get(), g.outputWidth - 20, g.outputHeight / 2), kBlack));
  ExpectPixels(shown.get(), {WorldCases()[2], WorldCases()[3]});

  // A full-size frame drawn offscreen through the window's renderer.
  SurfacePtr frame = CaptureFrame(renderer, scene_, {}, &error);
  ASSERT_TRUE(frame) << error;
  ExpectPixels(frame.get(), WorldCases());
  ExpectPixels(frame.get(), InterfaceCases());
}

TEST_P(SdlRenderTest, OpenGlDrawsTheSameWhereTheMachineCanMakeIt) {
  std::string error;
  auto video = testing::OpenOffscreenOpenGl(540, 960, &error);
  if (!video) GTEST_SKIP() << error;
  SdlRenderer renderer(video->renderer(), TexturesFromMap(images_), nullptr, GetParam());
  SurfacePtr frame = CaptureFrame(renderer, scene_, {}, &error);
  ASSERT_TRUE(frame) << error;
  ExpectPixels(frame.get(), WorldCases());
  ExpectPixels(frame.get(), InterfaceCases());
}

INSTANTIATE_TEST_SUITE_P(Packing, SdlRenderTest,
                         ::testing::Values(TexturePacking::kWhole, TexturePacking::kPacked),
                         [](const ::testing::TestParamInfo<TexturePacking>& info) {
                           return info.param == TexturePacking::kPacked ? "Packed" : "Whole";
                         });

TEST(SdlVideo, RefusesAnInvisibleDriverUnlessAskedFor) {
  for (const char* invisible : {"offscreen", "dummy"})
    EXPECT_TRUE(IsInvisibleVideoDriver(invisible));
  for (const char* shown : {"x11", "wayland", "KMSDRM"})
    EXPECT_FALSE(IsInvisibleVideoDriver(shown));
  testing::UseHeadlessDrivers();
  std::string error;
  EXPECT_FALSE(SdlVideo::Open({}, &error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;

  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  error.clear();
  VideoOptions allowed;
  allowed.allowOffscreen = true;
  EXPECT_FALSE(SdlVideo::Open(allowed, &error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  testing::UseHeadlessDrivers();
}

TEST(SdlTextCache, RendersAgainOnlyWhenTheTextOrItsSizeChanges) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr r(SDL_CreateSoftwareRenderer(surface.get()));
  SdlFonts fonts;
  ASSERT_TRUE(fonts.available());
  SdlTextCache cache(r.get(), fonts);
  const TextKey hp{"120", 30, false, 0, TextKey::Align::kCenter};
  ASSERT_TRUE(cache.Get(hp));
  EXPECT_TRUE(cache.Get(hp));
  EXPECT_EQ(cache.renders(), 1);
  TextKey bigger = hp;
  bigger.pixelSize = 40;
  EXPECT_TRUE(cache.Get(bigger));
  TextKey lower = hp;
  lower.text = "119";
  EXPECT_TRUE(cache.Get(lower));
  EXPECT_EQ(cache.renders(), 3);
  // Blanks and nothing draw nothing.
  EXPECT_FALSE(cache.Get({" \n ", 30, false, 0, TextKey::Align::kLeft}));
  EXPECT_FALSE(cache.Get({"x", 0, false, 0, TextKey::Align::kLeft}));
  // Texts unshown for a while are let go.
  for (int i = 0; i < SdlTextCache::kKeepFrames + 61; ++i) cache.EndFrame();
  EXPECT_EQ(cache.size(), 0u);
}

TEST(SdlFonts, AMissingFontDrawsNoTextAndDoesNotFail) {
  SdlFonts fonts(FontPaths{"/nonexistent/DejaVuSans.ttf", ""});
  EXPECT_FALSE(fonts.available());
  EXPECT_EQ(fonts.Get(false, 20), nullptr);
  EXPECT_EQ(fonts.Get(true, 20), nullptr);
}

}  // namespace
}  // namespace gh::sdl

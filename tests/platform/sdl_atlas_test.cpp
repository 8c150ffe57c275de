// Pictures packed into atlas pages and the still background kept in a texture: the packer places
// pictures without overlap, a page's pictures reach SDL in one call in their draw order, and the
// kept background shows exactly what drawing it afresh would, drawn again only when it changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/art/image.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "platform/sdl/sdl_atlas.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl_test_support.h"

namespace gh::sdl {
namespace {

// The pixels of a rectangle of the picture, copied out.
art::Image Cropped(const art::Image& image, const SDL_Rect& r) {
  art::Image out;
  out.w = r.w;
  out.h = r.h;
  out.rgba.resize(size_t(r.w) * size_t(r.h) * 4);
  for (int y = 0; y < r.h; ++y)
    std::memcpy(out.rgba.data() + size_t(y) * size_t(r.w) * 4, image.Pixel(r.x, r.y + y),
                size_t(r.w) * 4);
  return out;
}

using testing::CanvasPixel;
using testing::Describe;
using testing::Near;
using testing::Rgba;

art::Image Solid(int w, int h, Rgba c, int alpha = 255) {
  art::Image img;
  img.w = w;
  img.h = h;
  for (int i = 0; i < w * h; ++i)
    img.rgba.insert(img.rgba.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(alpha)});
  return img;
}

TEST(SkylinePacker, PlacesBlocksWithoutOverlapAndFillsThePageDensely) {
  SkylinePacker packer(256, 256);
  EXPECT_EQ(packer.Insert(100, 40)->x, 0);
  // Beside the first, at the top; then under the lower of the two.
  auto beside = packer.Insert(100, 20);
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->x, 100);
  EXPECT_EQ(beside->y, 0);
  auto under = packer.Insert(100, 10);
  ASSERT_TRUE(under);
  EXPECT_EQ(under->x, 100);
  EXPECT_EQ(under->y, 20);
  EXPECT_FALSE(packer.Insert(257, 10));
  EXPECT_FALSE(packer.Insert(10, 0));

  // Odd blocks as a battle brings them: each inside the page and none over another, until the
  // page refuses them, by then mostly full.
  SkylinePacker page(512, 512);
  Random rng(5);
  std::vector<SDL_Rect> placed;
  int area = 0, refused = 0;
  while (refused < 20) {
    const int w = rng.Range(4, 90), h = rng.Range(4, 90);
    auto at = page.Insert(w, h);
    if (!at) {
      ++refused;
      continue;
    }
    const SDL_Rect r{at->x, at->y, w, h};
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + w <= 512 && r.y + h <= 512);
    for (const SDL_Rect& o : placed) ASSERT_FALSE(SDL_HasIntersection(&r, &o)) << placed.size();
    placed.push_back(r);
    area += w * h;
  }
  EXPECT_GT(area, 512 * 512 * 7 / 10);
}

TEST(AtlasPictures, EdgesRepeatAroundAndClearMarginsAreFound) {
  // 2 × 2: red, green / blue, white.
  art::Image img;
  img.w = img.h = 2;
  img.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  const art::Image e = Extruded(img, 2);
  ASSERT_EQ(e.w, 6);
  ASSERT_EQ(e.h, 6);
  auto same = [](const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, 4) == 0; };
  EXPECT_TRUE(same(e.Pixel(0, 0), img.Pixel(0, 0)));  // the corner repeats the corner
  EXPECT_TRUE(same(e.Pixel(5, 0), img.Pixel(1, 0)));
  EXPECT_TRUE(same(e.Pixel(0, 5), img.Pixel(0, 1)));
  EXPECT_TRUE(same(e.Pixel(5, 5), img.Pixel(1, 1)));
  EXPECT_TRUE(same(e.Pixel(3, 0), img.Pixel(1, 0)));  // an edge repeats its edge
  EXPECT_TRUE(same(e.Pixel(2, 2), img.Pixel(0, 0)));  // the picture itself, moved in

  art::Image framed = Solid(20, 10, {0, 0, 0}, 0);
  framed.rgba[(size_t(4) * 20 + 7) * 4 + 3] = 1;  // one barely visible pixel at (7, 4)
  const SDL_Rect kept = OpaqueBounds(framed, 2);
  EXPECT_EQ(kept.x, 5);
  EXPECT_EQ(kept.y, 2);
  EXPECT_EQ(kept.w, 5);
  EXPECT_EQ(kept.h, 5);
  // The rim stops at the picture's edge; a clear picture keeps nothing.
  framed.rgba[3] = 255;
  EXPECT_EQ(OpaqueBounds(framed, 2).x, 0);
  EXPECT_EQ(OpaqueBounds(framed, 2).y, 0);
  EXPECT_EQ(OpaqueBounds(Solid(4, 4, {}, 0), 2).w, 0);
  const art::Image part = Cropped(framed, {6, 3, 3, 3});
  EXPECT_EQ(part.w, 3);
  EXPECT_EQ(part.Pixel(1, 1)[3], 1);
}

// A part of a picture extruded where it lies is the same as the part cut out and extruded: its
// edges repeat its own pixels, not its neighbours in the picture.
TEST(AtlasPictures, APartExtrudedInPlaceIsThePartCutOutAndExtruded) {
  art::Image img;
  img.w = 7;
  img.h = 5;
  for (int i = 0; i < img.w * img.h * 4; ++i) img.rgba.push_back(uint8_t(i * 29 + 3));
  const SDL_Rect parts[] = {{0, 0, 7, 5}, {2, 1, 3, 2}, {0, 0, 1, 1},
                            {6, 4, 1, 1}, {0, 2, 7, 3}, {4, 0, 3, 5}};
  for (const SDL_Rect& r : parts)
    for (int border : {0, 1, 2}) {
      const art::Image inPlace = Extruded(img, border, r), cut = Extruded(Cropped(img, r), border);
      EXPECT_EQ(inPlace.w, cut.w);
      EXPECT_EQ(inPlace.h, cut.h);
      EXPECT_TRUE(inPlace.rgba == cut.rgba)
          << r.x << "," << r.y << " " << r.w << "x" << r.h << ", border " << border;
    }
}

// A camera over a solid background and sprites of two pictures; frames drawn by the software
// renderer into surfaces of their own.
class SdlDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseHeadlessDrivers();
    images_["red"] = Solid(16, 16, kRed);
    images_["green"] = Solid(16, 16, kGreen);
    images_["half"] = Solid(16, 16, {255, 255, 255}, 128);
    red_ = std::make_shared<Sprite>(Sprite::Whole("red", "red", {16, 16}, 16));
    green_ = std::make_shared<Sprite>(Sprite::Whole("green", "green", {16, 16}, 16));
    half_ = std::make_shared<Sprite>(Sprite::Whole("half", "half", {16, 16}, 16));
    GameObject& cam = scene_.CreateObject("camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = {0, 0.2f, 0.4f, 1};
  }

  SpriteRenderer& Add(std::shared_ptr<const Sprite> sprite, Vec2 at, int order, float turn = 0) {
    GameObject& o = scene_.CreateObject("sprite");
    o.transform().SetPosition({at.x, at.y, 0});
    o.transform().SetRotation(Quat::Euler(0, 0, turn));
    auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
    r.sortingOrder = order;
    return r;
  }

  struct Target {
    SurfacePtr surface;
    RendererPtr renderer;
    explicit Target(int w = 540, int h = 960)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
  };

  std::unique_ptr<SdlRenderer> MakeRenderer(const Target& t, TexturePacking packing) {
    auto r =
        std::make_unique<SdlRenderer>(t.renderer.get(), TexturesFromMap(images_), nullptr, packing);
    r->SetTargetFormat(t.surface->format->format);
    return r;
  }

  static void Draw(SdlRenderer& r, Scene& scene, const Target& t) {
    r.DrawFrame(scene);
    SDL_RenderFlush(t.renderer.get());
  }

  static bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
      if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                      static_cast<const uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4))
        return false;
    return true;
  }

  static constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBackground{0, 51, 102};
  Scene scene_;
  std::map<std::string, art::Image> images_;
  std::shared_ptr<const Sprite> red_, green_, half_;
};

// The world camera shows 10 units top to bottom: 192 canvas pixels a unit, origin mid-canvas.
Vec2 WorldToCanvas(float x, float y) {
  return {540 + 192 * x, 960 + 192 * y};
}

TEST_F(SdlDrawTest, APagesPicturesGoInOneCallAndKeepTheirOrder) {
  // Turned, so that the software renderer takes them as triangles (it copies upright ones one by
  // one); red and green in turn, each a little over the last.
  for (int i = 0; i < 20; ++i) Add(i % 2 ? green_ : red_, {-2.0f + 0.2f * float(i), 0}, i, 10);
  scene_.Frame(0);
  Target packed, whole;
  auto onePage = MakeRenderer(packed, TexturePacking::kPacked);
  auto ownTextures = MakeRenderer(whole, TexturePacking::kWhole);
  Draw(*onePage, scene_, packed);
  Draw(*ownTextures, scene_, whole);
  EXPECT_EQ(onePage->textures().atlasPages(), 1u);
  EXPECT_EQ(onePage->lastFrame().drawCalls, 1);
  EXPECT_EQ(ownTextures->lastFrame().drawCalls, 20);
  // Each sprite lies over the ones before it, on one page as with a texture each: the last
  // (green) at its right end, the one before it (red) just left of the last one's left edge.
  for (const Target* t : {&packed, &whole}) {
    const Rgba top = CanvasPixel(t->surface.get(), WorldToCanvas(2.0f, 0));
    EXPECT_TRUE(Near(top, kGreen)) << Describe(top);
    const Rgba under = CanvasPixel(t->surface.get(), WorldToCanvas(1.2f, 0));
    EXPECT_TRUE(Near(under, kRed)) << Describe(under);
  }
}

TEST_F(SdlDrawTest, TheStillBackgroundShowsWhatDrawingItAfreshWouldAndIsDrawnOnce) {
  // Scenery at the back: a stretched piece, a turned one and a see-through one over both.
  SpriteRenderer& sky = Add(green_, {0, 0}, -100);
  sky.transform().SetLocalScale({4, 6, 1});
  SpriteRenderer& hill = Add(red_, {-1, -1}, -90, 20);
  SpriteRenderer& haze = Add(half_, {0.5f, 1}, -80);
  // A unit in front, and one whose order puts it among the scenery, under the haze.
  Add(red_, {1, -2}, 0, 5);
  Add(red_, {0.5f, 1.3f}, -85);
  scene_.Frame(0);

  Target still, afresh;
  auto kept = MakeRenderer(still, TexturePacking::kAuto);
  Draw(*kept, scene_, still);
  for (SpriteRenderer* r : {&sky, &hill, &haze}) r->isStatic = true;
  Draw(*kept, scene_, still);
  Draw(*kept, scene_, still);
  EXPECT_EQ(kept->backdropPaints(), 1);
  // Only the run before the unit among the scenery is kept; the haze is drawn over that unit.
  EXPECT_EQ(kept->lastFrame().backdropItems, 2);
  for (SpriteRenderer* r : {&sky, &hill, &haze}) r->isStatic = false;
  auto plain = MakeRenderer(afresh, TexturePacking::kAuto);
  Draw(*plain, scene_, afresh);
  EXPECT_EQ(plain->backdropPaints(), 0);
  EXPECT_TRUE(SamePixels(still.surface.get(), afresh.surface.get()));

  // A change to a piece of scenery, or another target, draws it again.
  for (SpriteRenderer* r : {&sky, &hill, &haze}) r->isStatic = true;
  hill.color = {0.5f, 1, 1, 1};
  Draw(*kept, scene_, still);
  EXPECT_EQ(kept->backdropPaints(), 2);
  const Rgba darker = CanvasPixel(still.surface.get(), WorldToCanvas(-1, -1));
  EXPECT_TRUE(Near(darker, {128, 0, 0})) << Describe(darker);
  // A frame captured at another size, and the window's own again.
  TexturePtr small(SDL_CreateTexture(still.renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_TARGET, 270, 480));
  ASSERT_TRUE(small) << SDL_GetError();
  ASSERT_EQ(SDL_SetRenderTarget(still.renderer.get(), small.get()), 0) << SDL_GetError();
  Draw(*kept, scene_, still);
  SDL_SetRenderTarget(still.renderer.get(), nullptr);
  EXPECT_EQ(kept->backdropPaints(), 3);
  Draw(*kept, scene_, still);
  EXPECT_EQ(kept->backdropPaints(), 4);
}

TEST_F(SdlDrawTest, PackedPicturesDoNotBleedIntoEachOtherWhenSmoothlyScaled) {
  std::string why;
  auto video = testing::OpenOffscreenOpenGl(540, 960, &why);
  if (!video) GTEST_SKIP() << why;
  images_["light"] = Solid(8, 8, {255, 255, 255});
  images_["dark"] = Solid(8, 8, {0, 0, 0});
  // The light one is uploaded first, so the dark one sits right of it on the page.
  Add(std::make_shared<Sprite>(Sprite::Whole("light", "light", {8, 8}, 8)), {-2, 4}, 0);
  SpriteRenderer& dark =
      Add(std::make_shared<Sprite>(Sprite::Whole("dark", "dark", {8, 8}, 8)), {0, 0}, 1);
  // 24 pixels a texel: smooth scaling blends the edge texel with what lies beside it.
  dark.transform().SetLocalScale({2, 2, 1});
  scene_.Frame(0);
  SdlRenderer renderer(video->renderer(), TexturesFromMap(images_), nullptr,
                       TexturePacking::kPacked);
  std::string error;
  SurfacePtr frame = CaptureFrame(renderer, scene_, {540, 960}, &error);
  ASSERT_TRUE(frame) << error;
  EXPECT_EQ(renderer.textures().atlasPages(), 1u);
  // The sprite spans canvas x 348..732 (2 units either side of the middle at 96 a unit here,
  // 192 on the canvas); two output pixels inside each edge it is still its own black.
  for (float x : {348.0f + 4, 732.0f - 4}) {
    const Rgba edge = CanvasPixel(frame.get(), {x, 960});
    EXPECT_TRUE(Near(edge, {0, 0, 0}, 10)) << x << ": " << Describe(edge);
  }
}

// Art that first shows after the game has drawn for a while (made on first use, say): the cache
// takes it on any frame, beside the pictures already on a page or on a new page, and draws it as
// it would have from the start, with either renderer, the pictures drawn before it untouched.
TEST_F(SdlDrawTest, AnImageFirstDrawnAfterSomeFramesDrawsRight) {
  // Each big picture takes a quarter of a page with its repeated edges: four fill one.
  const std::vector<Rgba> bigColours{{200, 0, 0}, {0, 0, 200}, {200, 200, 0}, {0, 200, 200}};
  for (size_t i = 0; i < bigColours.size(); ++i)
    images_["big" + std::to_string(i)] = Solid(508, 508, bigColours[i]);
  // Red on the left, green on the right: a picture taken from the wrong place or turned shows.
  art::Image late = Solid(16, 16, kRed);
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) {
      uint8_t* p = late.rgba.data() + (size_t(y) * 16 + size_t(x)) * 4;
      p[0] = 0, p[1] = 255;
    }
  const auto lateSprite = std::make_shared<Sprite>(Sprite::Whole("late", "late", {16, 16}, 16));

  struct Case {
    const char* what;
    int bigFirst;          // big pictures drawn from the first frame on
    bool sourceHasItLate;  // the sprite is there from the start, its pixels only later
    size_t pages;          // when packed
  };
  const Case cases[] = {
      {"into a page's free space", 3, false, 1},
      {"onto a new page when the pages are full", 4, false, 2},
      {"once the source has its pixels", 2, true, 1},
  };
  enum class Kind { kSoftware, kSoftwarePacked, kOpenGl };
  for (const Case& c : cases)
    for (Kind kind : {Kind::kSoftware, Kind::kSoftwarePacked, Kind::kOpenGl}) {
      SCOPED_TRACE(std::string(c.what) + (kind == Kind::kOpenGl ? ", OpenGL" : ", software") +
                   (kind == Kind::kSoftwarePacked ? ", packed" : ""));
      std::unique_ptr<SdlVideo> video;
      if (kind == Kind::kOpenGl) {
        std::string why;
        video = testing::OpenOffscreenOpenGl(540, 960, &why);
        if (!video) {
          std::printf("skipped with OpenGL: %s\n", why.c_str());
          continue;
        }
      }
      Scene scene;
      GameObject& cam = scene.CreateObject("camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition({0, 0, -10});
      cam.AddComponent<Camera>().backgroundColor = {0, 0.2f, 0.4f, 1};
      auto add = [&scene](std::shared_ptr<const Sprite> sprite, Vec2 at) {
        GameObject& o = scene.CreateObject("sprite");
        o.transform().SetPosition({at.x, at.y, 0});
        o.AddComponent<SpriteRenderer>(std::move(sprite));
      };
      std::map<std::string, art::Image> images = images_;
      images.erase("late");
      for (int i = 0; i < c.bigFirst; ++i) {
        const std::string key = "big" + std::to_string(i);
        add(std::make_shared<Sprite>(Sprite::Whole(key, key, {508, 508}, 508)),
            {-2.0f + float(i), 3});
      }
      if (c.sourceHasItLate) add(lateSprite, {0, -2});

      Target software;
      const TexturePacking packing =
          kind == Kind::kSoftware ? TexturePacking::kAuto : TexturePacking::kPacked;
      SdlRenderer renderer(video ? video->renderer() : software.renderer.get(),
                           TexturesFromMap(images), nullptr, packing);
      if (!video) renderer.SetTargetFormat(software.surface->format->format);
      auto frame = [&]() -> SurfacePtr {
        scene.Frame(1.0f / 60);
        std::string error;
        if (video) {
          SurfacePtr shot = CaptureFrame(renderer, scene, {540, 960}, &error);
          EXPECT_TRUE(shot) << error;
          return shot;
        }
        Draw(renderer, scene, software);
        return SurfacePtr(SDL_DuplicateSurface(software.surface.get()));
      };
      for (int i = 0; i < 3; ++i) {
        SurfacePtr before = frame();
        ASSERT_TRUE(before);
        const Rgba nothing = CanvasPixel(before.get(), WorldToCanvas(0, -2));
        EXPECT_TRUE(Near(nothing, kBackground)) << Describe(nothing);
      }
      images["late"] = late;
      if (!c.sourceHasItLate) add(lateSprite, {0, -2});
      SurfacePtr after = frame();
      ASSERT_TRUE(after);
      const Rgba left = CanvasPixel(after.get(), WorldToCanvas(-0.25f, -2));
      const Rgba right = CanvasPixel(after.get(), WorldToCanvas(0.25f, -2));
      EXPECT_TRUE(Near(left, kRed)) << Describe(left);
      EXPECT_TRUE(Near(right, kGreen)) << Describe(right);
      for (int i = 0; i < c.bigFirst; ++i) {
        const Rgba big = CanvasPixel(after.get(), WorldToCanvas(-2.0f + float(i), 3));
        EXPECT_TRUE(Near(big, bigColours[size_t(i)])) << i << ": " << Describe(big);
      }
      if (kind != Kind::kSoftware) {
        EXPECT_EQ(renderer.textures().atlasPages(), c.pages);
      }
    }
}

// The window's renderer takes each image out of the game's keeping once it is uploaded; what it
// has not drawn yet stays, and what it has goes on drawing from its texture.
TEST_F(SdlDrawTest, UploadedImagesLeaveTheMapAndGoOnDrawing) {
  Add(red_, {-1, 0}, 0);
  Add(green_, {1, 0}, 1);
  scene_.Frame(0);
  std::map<std::string, art::Image> images = images_;
  Target target;
  for (TexturePacking packing : {TexturePacking::kWhole, TexturePacking::kPacked}) {
    images = images_;
    SdlRenderer renderer(target.renderer.get(), TexturesTakenFromMap(images), nullptr, packing);
    renderer.SetTargetFormat(target.surface->format->format);
    Draw(renderer, scene_, target);
    EXPECT_EQ(images.count("red") + images.count("green"), 0u);
    EXPECT_EQ(images.count("half"), 1u);  // not drawn, still there
    Draw(renderer, scene_, target);
    const Rgba red = CanvasPixel(target.surface.get(), WorldToCanvas(-1, 0));
    const Rgba green = CanvasPixel(target.surface.get(), WorldToCanvas(1, 0));
    EXPECT_TRUE(Near(red, kRed)) << Describe(red);
    EXPECT_TRUE(Near(green, kGreen)) << Describe(green);
  }
}

// Textures the source lets go leave the renderer: a texture of its own at once, a page with its
// last picture; one still on screen is uploaded again from the source and draws as before.
TEST_F(SdlDrawTest, TexturesLetGoLeaveAndComeBackFromTheSourceWhenDrawn) {
  SpriteRenderer& red = Add(red_, {-1, 0}, 0);
  SpriteRenderer& green = Add(green_, {1, 0}, 1);
  scene_.Frame(0);
  Target target;
  for (TexturePacking packing : {TexturePacking::kWhole, TexturePacking::kPacked}) {
    SCOPED_TRACE(packing == TexturePacking::kPacked ? "packed" : "whole");
    red.gameObject().SetActive(true);
    green.gameObject().SetActive(true);
    scene_.Frame(0);
    std::map<std::string, art::Image> images = images_;
    std::vector<std::string> letGo;
    TextureSource source = TexturesTakenFromMap(images);
    source.letGo = [&letGo] { return std::exchange(letGo, {}); };
    SdlRenderer renderer(target.renderer.get(), std::move(source), nullptr, packing);
    renderer.SetTargetFormat(target.surface->format->format);
    // Textures held: pages when packed, else textures of their own.
    auto held = [&] {
      return packing == TexturePacking::kPacked ? renderer.textures().atlasPages()
                                                : renderer.textures().ownTextures();
    };
    Draw(renderer, scene_, target);
    EXPECT_EQ(held(), packing == TexturePacking::kPacked ? 1u : 2u);

    // Gone from the screen and let go; the page stays for the red picture on it.
    green.gameObject().SetActive(false);
    scene_.Frame(0);
    letGo = {"green", "never drawn"};
    Draw(renderer, scene_, target);
    EXPECT_EQ(held(), 1u);

    // Let go while still shown: drawn from the source's image again, which is taken once more.
    images["red"] = images_["red"];
    letGo = {"red"};
    Draw(renderer, scene_, target);
    EXPECT_EQ(images.count("red"), 0u);
    EXPECT_EQ(held(), 1u);
    const Rgba shown = CanvasPixel(target.surface.get(), WorldToCanvas(-1, 0));
    EXPECT_TRUE(Near(shown, kRed)) << Describe(shown);

    red.gameObject().SetActive(false);
    scene_.Frame(0);
    letGo = {"red"};
    Draw(renderer, scene_, target);
    EXPECT_EQ(held(), 0u);
    EXPECT_EQ(renderer.textures().ownTextures() + renderer.textures().atlasPages(), 0u);
  }
}

}  // namespace
}  // namespace gh::sdl

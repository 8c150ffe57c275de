// The cost of drawing a busy battle with SDL's software renderer at the canvas's full size,
// 1080 × 1920: 500 sprites (turned, mirrored, tinted, on several layers) under 60 interface
// elements (panels, filled bars, icons and texts).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/art/rasterizer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace gh::sdl {
namespace {

constexpr int kSpriteKinds = 8;

art::Image UnitImage(int i) {
  const Color body{0.3f + 0.08f * float(i), 0.5f, 0.9f - 0.1f * float(i), 1};
  art::ShapeSprite s{128, 128, {}};
  s.shapes.push_back(art::Shape::Ellipse({64, 70}, {26, 34}, body).WithOutline(Color::Black(), 3));
  s.shapes.push_back(art::Shape::Circle({64, 30}, 18, Color(0.95f, 0.8f, 0.65f, 1)));
  s.shapes.push_back(art::Shape::Line({80, 70}, {120, 40}, 6, Color(0.7f, 0.7f, 0.75f, 1)));
  return art::Rasterize(s);
}

class BattleScene {
 public:
  BattleScene() {
    for (int i = 0; i < kSpriteKinds; ++i) {
      const std::string key = "unit" + std::to_string(i);
      images_[key] = UnitImage(i);
      sprites_.push_back(std::make_shared<Sprite>(Sprite::Whole(key, key, {128, 128}, 160)));
    }
    images_["panel"] = art::Rasterize(
        {64, 64, {art::Shape::RoundedRect({0, 0}, {64, 64}, 12, Color(1, 1, 1, 0.9f))}});
    panel_ = std::make_shared<Sprite>(Sprite::Whole("panel", "panel", {64, 64}));
    scene_.CreateObject("camera").AddComponent<Camera>();
    AddSprites(500);
    AddInterface();
  }

  Scene& scene() { return scene_; }
  TextureSource textures() const { return TexturesFromMap(images_); }
  Text* counter() { return counter_; }

 private:
  void AddSprites(int count) {
    Random& rng = scene_.random();
    const char* layers[] = {"Background", "Battle", "BattleForeground", "Effects"};
    for (int i = 0; i < count; ++i) {
      GameObject& o = scene_.CreateObject("unit");
      o.transform().SetPosition({rng.Range(-2.6f, 2.6f), rng.Range(-4.5f, 4.5f), 0});
      // Half the army faces left, as the enemy does; one in ten flies turned, as arrows do.
      o.transform().SetRotation(Quat::Euler(0, i % 2 ? 180.0f : 0.0f, i % 10 ? 0.0f : 30.0f));
      auto& sr = o.AddComponent<SpriteRenderer>(sprites_[size_t(i % kSpriteKinds)]);
      sr.color = {1, rng.Range(0.6f, 1.0f), 1, rng.Range(0.7f, 1.0f)};
      sr.sortingLayerName = layers[i % 4];
      sr.sortingOrder = -int(o.transform().position().y * 1000);
    }
  }

  RectTransform& AddRect(Transform& parent, Vec2 at, Vec2 size) {
    auto& rt = scene_.CreateObject("ui", &parent).AddComponent<RectTransform>();
    rt.Set({0, 0}, {0.5f, 0.5f}, size, at);
    return rt;
  }

  void AddInterface() {
    Transform& root = scene_.CreateObject("canvas").AddComponent<Canvas>().transform();
    // 20 panels with an icon and a filled bar each (60 elements in all with the 20 texts).
    for (int i = 0; i < 20; ++i) {
      const Vec2 at{float(110 + (i % 5) * 215), float(160 + (i / 5) * 140)};
      AddRect(root, at, {200, 120})
          .gameObject()
          .AddComponent<Image>(panel_, Color(0.2f, 0.25f, 0.3f, 1));
      Image& bar = AddRect(root, {at.x, at.y - 40}, {180, 16}).gameObject().AddComponent<Image>();
      bar.color = {0.9f, 0.7f, 0.1f, 1};
      bar.type = Image::Type::kFilled;
      bar.SetFillAmount(float(i % 10) / 10.0f);
      Text& t = AddRect(root, {at.x, at.y + 10}, {190, 60}).gameObject().AddComponent<Text>();
      t.text = "Unit " + std::to_string(i) + "\nLv " + std::to_string(i * 3);
      t.fontSize = 26;
      if (i == 0) counter_ = &t;
    }
  }

  Scene scene_;
  std::map<std::string, art::Image> images_;
  std::vector<std::shared_ptr<const Sprite>> sprites_;
  std::shared_ptr<const Sprite> panel_;
  Text* counter_ = nullptr;
};

// One whole frame drawn and flushed into a surface: the canvas's full size, or the default
// window's 540 × 960. With a first argument of 1 one text changes every frame, as a coin counter
// does, and is rasterised again.
void BM_SoftwareFrame500Sprites60Ui(benchmark::State& state) {
  BattleScene battle;
  const int height = int(state.range(1)), width = height * 9 / 16;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SdlRenderer draw(renderer.get(), battle.textures());
  draw.DrawFrame(battle.scene());  // uploads and first text renders out of the timing
  SDL_RenderFlush(renderer.get());
  int64_t frame = 0;
  for (auto _ : state) {
    if (state.range(0)) battle.counter()->text = std::to_string(++frame);
    draw.DrawFrame(battle.scene());
    SDL_RenderFlush(renderer.get());
  }
  state.counters["world"] = draw.lastFrame().worldItems;
  state.counters["ui"] = draw.lastFrame().uiItems;
  state.counters["calls"] = draw.lastFrame().drawCalls;
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareFrame500Sprites60Ui)
    ->Args({0, 1920})
    ->Args({1, 1920})
    ->Args({0, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same frame through the window's own renderer (accelerated where the machine has one; under
// the offscreen driver here, OpenGL on whatever the system provides), read back so the timing
// includes the drawing itself.
void BM_WindowFrame500Sprites60Ui(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  VideoOptions options;
  options.width = 1080;
  options.height = 1920;
  options.allowOffscreen = true;
  options.vsync = false;
  std::string error;
  auto video = SdlVideo::Open(options, &error);
  if (!video) return state.SkipWithError(error.c_str());
  BattleScene battle;
  SdlRenderer draw(video->renderer(), battle.textures());
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  for (auto _ : state) {
    draw.DrawFrame(battle.scene(), video->letterbox());
    SDL_RenderReadPixels(video->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_RenderPresent(video->renderer());
  }
  state.SetLabel(video->rendererName());
  state.counters["fps"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowFrame500Sprites60Ui)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's share of that frame: sorting the world and walking the interface.
void BM_CollectDrawLists500Sprites60Ui(benchmark::State& state) {
  BattleScene battle;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CollectSprites(battle.scene()));
    benchmark::DoNotOptimize(CollectUi(battle.scene()));
  }
}
BENCHMARK(BM_CollectDrawLists500Sprites60Ui)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh::sdl

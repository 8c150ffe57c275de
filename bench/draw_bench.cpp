// The cost of drawing a real battle frame: the map, 200 units fighting (bodies, weapons, shadows,
// bars, numbers, shots, blood) and the battle's interface, at the default window's 540 × 960 and
// at the canvas's full 1080 × 1920, with SDL's software renderer and with its OpenGL renderer.
//
// The battle plays on between the timed draws, untimed, so every frame shows units in new
// places and changed numbers, as a player sees it.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/playable_game.h"
#include "battle_crowd.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_draw_list.h"
#include "game/configs/config_loader.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace gh::sdl {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kUnits = 200;

const GameData& Data() {
  static GameDataLoad load = LoadGameData(std::string(GRAVELHORN_SOURCE_DIR) + "/data/game.json");
  return *load.data;
}

// The game at its battle: loaded, the Battle button pressed, 200 units met and fighting.
class DrawnBattle {
 public:
  DrawnBattle() {
    Log::SetStderr(false);
    game_.Boot();
    game_.FinishLoading(kFrame);
    crowd_ = std::make_unique<SteadyCrowd>(game_, kUnits, true);
    for (int i = 0; i < 120; ++i) Next();
  }
  // One more frame of play, the crowd kept whole.
  void Next() {
    game_.scene().Frame(kFrame);
    crowd_->Refill();
  }
  Scene& scene() { return game_.scene(); }
  // Through the game, which draws its pictures on first request; the frames before any is timed
  // have asked for them all.
  TextureSource textures() {
    return {[this](const std::string& key) { return game_.Texture(key); }, nullptr, nullptr};
  }

 private:
  MemoryPreferenceStore prefs_;
  PlayableGame game_{Data(), prefs_, 3};
  std::unique_ptr<SteadyCrowd> crowd_;
};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Report(benchmark::State& state, const SdlRenderer& draw, const FrameTimes& times,
            int64_t firstRenders) {
  state.counters["world"] = draw.lastFrame().worldItems;
  state.counters["ui"] = draw.lastFrame().uiItems;
  state.counters["calls"] = draw.lastFrame().drawCalls;
  state.counters["back_mpx"] = draw.lastFrame().backgroundPixels * 1e-6;
  state.counters["world_mpx"] = draw.lastFrame().worldPixels * 1e-6;
  state.counters["ui_mpx"] = draw.lastFrame().uiPixels * 1e-6;
  state.counters["worst_ms"] = times.worstMs();
  state.counters["backdrop_paints"] = draw.backdropPaints();
  // Texts rasterised and uploaded a frame: numbers that change, and nothing else.
  state.counters["text_renders"] =
      double(draw.textRenders() - firstRenders) / double(std::max<int64_t>(1, state.iterations()));
}

// Drawn into a surface by the software renderer and flushed, as a window without acceleration
// (or a screenshot) draws it; the argument is the output's height.
void BM_DrawBattleSoftware(benchmark::State& state) {
  DrawnBattle battle;
  const int height = int(state.range(0)), width = height * 9 / 16;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SdlRenderer draw(renderer.get(), battle.textures());
  draw.SetTargetSurface(surface.get());
  draw.DrawFrame(battle.scene());  // the first uploads out of the timing
  const int64_t firstRenders = draw.textRenders();
  FrameTimes times;
  for (auto _ : state) {
    battle.Next();
    const auto start = FrameTimes::Clock::now();
    draw.DrawFrame(battle.scene());
    SDL_RenderFlush(renderer.get());
    const double seconds = FrameTimes::Since(start);
    state.SetIterationTime(seconds);
    times.Add(seconds);
  }
  // The pixels are counted on the last frame drawn once more, outside the timing, as the game
  // does not count them.
  draw.CountPixels(true);
  draw.DrawFrame(battle.scene());
  Report(state, draw, times, firstRenders);
}
BENCHMARK(BM_DrawBattleSoftware)
    ->Arg(960)
    ->Arg(1920)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// With GRAVELHORN_GL_FRAMES set to a directory, the OpenGL bench also reads back whole frames,
// untimed, into BMP files there: a few of the timed ones and one at 60 s of play, so that two
// builds can be shown to draw the same pixels (`cmp`).
const char* FramesDir() {
  const char* dir = std::getenv("GRAVELHORN_GL_FRAMES");
  return dir && *dir ? dir : nullptr;
}

void SaveFrame(SDL_Renderer* renderer, int width, int height, const std::string& name) {
  SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!frame || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                                     frame->pitch) != 0)
    return;
  SDL_SaveBMP(frame.get(), (std::string(FramesDir()) + "/" + name + ".bmp").c_str());
}

// Drawn by the window's own renderer, as the game opens it, into a window of that size and
// presented; one pixel is read back first, so the timing holds the drawing itself and not only
// the queueing of it. Run it under a display (Xvfb will do); where the renderer SDL picks is not
// an OpenGL one, it is skipped.
void BM_DrawBattleOpenGl(benchmark::State& state) {
  const int height = int(state.range(0)), width = height * 9 / 16;
  VideoOptions options;
  options.width = width;
  options.height = height;
  options.allowOffscreen = true;
  options.vsync = false;
  std::string error;
  auto video = SdlVideo::Open(options, &error);
  if (!video) return state.SkipWithError(("no window: " + error).c_str());
  if (video->rendererName().rfind("opengl", 0) != 0)
    return state.SkipWithError(("no OpenGL renderer here (got \"" + video->rendererName() +
                                "\" on the \"" + video->driver() + "\" video driver)")
                                   .c_str());
  DrawnBattle battle;
  SdlRenderer draw(video->renderer(), battle.textures());
  draw.DrawFrame(battle.scene(), video->letterbox());
  const int64_t firstRenders = draw.textRenders();
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  FrameTimes times;
  // The frame's three stages: building and handing in the draw calls, waiting for the last of
  // them to be drawn, and presenting.
  // And the CPU time of every thread of the process, a software GL driver's drawing threads
  // included: far steadier than the wall time on a shared machine.
  double building = 0, finishing = 0, presenting = 0, cpu = 0;
  for (auto _ : state) {
    battle.Next();
    const double cpuStart = ProcessCpuSeconds();
    const auto start = FrameTimes::Clock::now();
    draw.DrawFrame(battle.scene(), video->letterbox());
    const double built = FrameTimes::Since(start);
    SDL_RenderReadPixels(video->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    const double finished = FrameTimes::Since(start);
    SDL_RenderPresent(video->renderer());
    const double seconds = FrameTimes::Since(start);
    state.SetIterationTime(seconds);
    times.Add(seconds);
    building += built;
    finishing += finished - built;
    presenting += seconds - finished;
    cpu += ProcessCpuSeconds() - cpuStart;
    const int64_t frame = int64_t(times.count()) - 1;
    if (FramesDir() && (frame % 50 == 0 || frame + 1 == state.max_iterations)) {
      draw.DrawFrame(battle.scene(), video->letterbox());
      SaveFrame(video->renderer(), width, height,
                "gl" + std::to_string(height) + "_" + std::to_string(frame));
    }
  }
  if (FramesDir()) {
    for (int64_t i = 120 + state.iterations(); i < int64_t(60 / kFrame); ++i) battle.Next();
    draw.DrawFrame(battle.scene(), video->letterbox());
    SaveFrame(video->renderer(), width, height, "gl" + std::to_string(height) + "_60s");
  }
  state.SetLabel(video->driver() + "/" + video->rendererName());
  const double perFrameMs = 1000.0 / double(std::max<int64_t>(1, state.iterations()));
  state.counters["build_ms"] = building * perFrameMs;
  state.counters["finish_ms"] = finishing * perFrameMs;
  state.counters["present_ms"] = presenting * perFrameMs;
  state.counters["cpu_ms"] = cpu * perFrameMs;
  draw.CountPixels(true);  // as in the software case
  draw.DrawFrame(battle.scene(), video->letterbox());
  Report(state, draw, times, firstRenders);
}
BENCHMARK(BM_DrawBattleOpenGl)
    ->Arg(960)
    ->Arg(1920)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The engine's share of that frame: sorting the world and walking the interface.
void BM_CollectDrawListsBattle(benchmark::State& state) {
  DrawnBattle battle;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CollectSprites(battle.scene()));
    benchmark::DoNotOptimize(CollectUi(battle.scene()));
  }
}
BENCHMARK(BM_CollectDrawListsBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh::sdl

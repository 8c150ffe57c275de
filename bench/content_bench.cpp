// Start-up cost of the game's content: every sprite rasterised, every template made, every clip
// and the music synthesised, from the real data file.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/sound/music.h"
#include "engine/sound/synth.h"
#include "game/configs/config_loader.h"
#include "game/content/assets.h"
#include "game/content/clips.h"
#include "game/content/content.h"
#include "game/content/sounds.h"

namespace gh {
namespace {

const GameData& Data() {
  static const GameDataLoad load =
      LoadGameData(std::string(GRAVELHORN_SOURCE_DIR) + "/data/game.json");
  if (!load) throw std::runtime_error(load.error);
  return *load.data;
}

void BM_BuildContent(benchmark::State& state) {
  const float pixelScale = float(state.range(0)) / 100.0f;
  for (auto _ : state) {
    Assets assets;
    ContentTextures textures;
    BuildContent(Data(), pixelScale, assets, textures);
    benchmark::DoNotOptimize(textures.size());
  }
}
BENCHMARK(BM_BuildContent)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sounds alone: every clip the data names and the music, on the worker threads.
void BM_BuildClips(benchmark::State& state) {
  for (auto _ : state) {
    Assets assets;
    content::BuildClips(Data(), assets);
    benchmark::DoNotOptimize(assets.templateCount());
  }
}
BENCHMARK(BM_BuildClips)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sound::RenderMusic(content::MainTheme()));
}
BENCHMARK(BM_RenderMusic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh

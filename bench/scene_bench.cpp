// The cost of the frame itself: behaviours called each frame and each physics step.
#include <benchmark/benchmark.h>

#include "engine/scene.h"

namespace {

struct Ticker : gh::Behaviour {
  float acc = 0;
  void Update() override { acc += scene().time().deltaTime; }
  void FixedUpdate() override { transform().Translate({0.001f, 0, 0}); }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
  gh::Scene scene;
  for (int i = 0; i < state.range(0); ++i) scene.CreateObject("t").AddComponent<Ticker>();
  scene.Frame(1.0f / 60);
  for (auto _ : state) scene.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000);

}  // namespace

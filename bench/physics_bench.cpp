// Physics costs of a crowded battle lane: a unit's target search, and one fixed step.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/collider.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"

namespace {

constexpr int kWarrior = 8, kEnemy = 9;
constexpr float kLaneLength = 20, kLaneHeight = 6;  // world units
constexpr float kTrackingDistance = 2.5f;

// `count` units strewn over the lane, both sides mixed, walking towards each other.
std::vector<gh::GameObject*> FillLane(gh::Scene& scene, int count, float length = kLaneLength) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-length / 2, length / 2);
  std::uniform_real_distribution<float> y(-kLaneHeight / 2, kLaneHeight / 2);
  std::vector<gh::GameObject*> units;
  for (int i = 0; i < count; ++i) {
    gh::GameObject& unit = scene.CreateObject("unit");
    unit.transform().SetPosition(gh::Vec3{x(rng), y(rng), 0});
    bool warrior = i % 2 == 0;
    unit.SetLayer(warrior ? kWarrior : kEnemy);
    auto& rb = unit.AddComponent<gh::Rigidbody2D>();
    unit.AddComponent<gh::CircleCollider2D>(0.3f);
    rb.SetVelocity({warrior ? 0.5f : -0.5f, 0});
    units.push_back(&unit);
  }
  scene.Frame(0.02f);
  return units;
}

void BM_OverlapCircleAll(benchmark::State& state) {
  gh::Scene scene;
  std::vector<gh::GameObject*> units = FillLane(scene, int(state.range(0)));
  const uint32_t enemyMask = 1u << kEnemy;
  size_t next = 0, hits = 0;
  for (auto _ : state) {
    gh::Vec2 centre = units[next]->transform().position().xy();
    next = (next + 1) % units.size();
    auto found = scene.physics().OverlapCircleAll(centre, kTrackingDistance, enemyMask);
    hits += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["hits/query"] = double(hits) / double(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapCircleAll)->Arg(100)->Arg(2000);

// range(1): 0 = units pass through each other (only the layer matrix is consulted), 1 = every
// unit pushes every other one. range(2): the lane's length; 2,000 units jam a 20-unit lane.
void BM_PhysicsStep(benchmark::State& state) {
  gh::Scene scene;
  if (state.range(1) == 0)
    for (int a : {kWarrior, kEnemy})
      for (int b : {kWarrior, kEnemy}) scene.physics().IgnoreLayerCollision(a, b);
  FillLane(scene, int(state.range(0)), float(state.range(2)));
  for (auto _ : state) scene.physics().Step(0.02f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)
    ->Args({2000, 0, 20})
    ->Args({2000, 1, 200})
    ->Args({2000, 1, 20})
    ->Unit(benchmark::kMillisecond);

}  // namespace

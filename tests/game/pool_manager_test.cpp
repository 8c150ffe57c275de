// The pool of blood effects and the clean-up of a battle's objects.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene.h"
#include "game/controllers/auto_destroy.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"

namespace gh {
namespace {

// Exercises the pool through whole frames of a small scene: effects are taken out with
// GetBloodVfx, and the AutoDestroy on each one brings it back when its second is over. Pooled
// shows the queue in order, Parked and Out tell the two states of an effect apart, and
// BloodObjects counts the effects in either state, so a lost or needless copy shows up. Build has
// to come first in each test, since it creates the pool and runs its start step.
class PoolTest : public ::testing::Test {
 protected:
  // A power of two, so 64 frames add up to exactly one second with no rounding.
  static constexpr float kFrame = 1.0f / 64;

  // The pool's start step runs in the first frame.
  void Build(int initAmount) {
    GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<GameManager>().poolManager = &managers.AddComponent<PoolManager>();
    pool = managers.GetComponent<PoolManager>();
    parent = &scene.CreateObject("BloodPool").transform();
    // Off the origin, so that a pooled effect, detached at (5, 6, 0), can be told from a fresh
    // copy, which appears at (0, 0, 0).
    parent->SetPosition({5, 6, 0});
    pool->poolParent = parent;
    pool->initAmount = initAmount;
    pool->bloodVfxPrefab = &blood;
    // A frame of zero length runs the start step without using up any time. The parent, amount and
    // prefab must be set by then, because the pool is filled from them.
    scene.Frame(0);
  }

  std::vector<ParticleSystem*> Pooled() const {
    std::vector<ParticleSystem*> out;
    for (const auto& e : pool->bloodVfxPools) out.push_back(e.get());
    return out;
  }
  // Idle under the pool's parent with its local place reset.
  bool Parked(const ParticleSystem& e) const {
    const Transform& t = e.transform();
    return t.parent() == parent && t.localPosition() == Vec3{} &&
           t.localRotation() == Quat::Identity() && t.localScale() == Vec3{1, 1, 1} &&
           !e.gameObject().activeSelf();
  }
  // In use: active, without a parent.
  static bool Out(const ParticleSystem& e) {
    return e.gameObject().activeSelf() && e.transform().parent() == nullptr;
  }
  int BloodObjects() const {
    int n = 0;
    for (auto& o : scene.objects()) n += o->name() == "blood";
    return n;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }

  // One use lasts a second: 64 frames.
  Prefab blood{"blood", [](GameObject& root) {
                 auto& effect = root.AddComponent<ParticleSystem>();
                 auto& back = root.AddComponent<AutoDestroy>();
                 back.destroyTime = 1;
                 back.vfx = &effect;
               }};
  Scene scene{3};
  PoolManager* pool = nullptr;
  Transform* parent = nullptr;
};

TEST_F(PoolTest, ThePooledEffectsGoOutInCreationOrderThenANewOneAndAllFourComeBack) {
  Build(3);
  const std::vector<ParticleSystem*> made = Pooled();
  ASSERT_EQ(made.size(), 3u);
  for (ParticleSystem* e : made) EXPECT_TRUE(Parked(*e));

  for (ParticleSystem* expected : made) {
    ParticleSystem* e = pool->GetBloodVfx();
    EXPECT_EQ(e, expected);
    EXPECT_TRUE(Out(*e));
    EXPECT_TRUE(e->isPlaying());
    EXPECT_EQ(e->transform().position(), (Vec3{5, 6, 0})) << "detached where it stood";
  }
  EXPECT_TRUE(pool->bloodVfxPools.empty());
  ParticleSystem* extra = pool->GetBloodVfx();
  ASSERT_NE(extra, nullptr);
  for (ParticleSystem* e : made) EXPECT_NE(extra, e);
  EXPECT_TRUE(Out(*extra));
  EXPECT_EQ(extra->transform().position(), Vec3{});
  EXPECT_EQ(BloodObjects(), 4);

  // After 63 of 64 frames all four are still out, and the next frame brings them back in the order
  // in which they were taken.
  Run(63);
  EXPECT_TRUE(pool->bloodVfxPools.empty());
  Run(1);
  const std::vector<ParticleSystem*> back = Pooled();
  EXPECT_EQ(back, (std::vector<ParticleSystem*>{made[0], made[1], made[2], extra}));
  for (ParticleSystem* e : back) EXPECT_TRUE(Parked(*e));
  EXPECT_EQ(BloodObjects(), 4);
}

TEST_F(PoolTest, TheFirstReturnedIsTheLastHandedOutAgain) {
  Build(3);
  const std::vector<ParticleSystem*> made = Pooled();
  ASSERT_EQ(pool->GetBloodVfx(), made[0]);
  Run(64);
  // A returned effect joins at the end, so the two that were never used go out before it.
  EXPECT_EQ(Pooled(), (std::vector<ParticleSystem*>{made[1], made[2], made[0]}));
  EXPECT_EQ(pool->GetBloodVfx(), made[1]);
  EXPECT_EQ(pool->GetBloodVfx(), made[2]);
  EXPECT_EQ(pool->GetBloodVfx(), made[0]);
}

TEST_F(PoolTest, AnEmptyPoolMakesACopyThatJoinsItWhenReturned) {
  Build(0);
  EXPECT_TRUE(pool->bloodVfxPools.empty());
  EXPECT_EQ(BloodObjects(), 0);
  ParticleSystem* first = pool->GetBloodVfx();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Out(*first));
  Run(64);
  EXPECT_EQ(Pooled(), std::vector<ParticleSystem*>{first});
  EXPECT_TRUE(Parked(*first));
  // The returned copy is handed out again, so the count of blood objects stays at one.
  EXPECT_EQ(pool->GetBloodVfx(), first);
  EXPECT_EQ(BloodObjects(), 1);
}

TEST_F(PoolTest, ClearingAnEmptyBattleDestroysOnlyTheMapAndLeavesEffectsInUseToReturn) {
  Build(2);
  GameObject& map = scene.CreateObject("map");
  scene.CreateObject("piece", &map.transform());
  pool->mapObj = map;
  ParticleSystem* inUse = pool->GetBloodVfx();
  // Counted with the effect already out, so the difference below is due to the clean-up alone.
  const size_t objects = scene.objectCount();
  Run(6);  // 0.09 s

  pool->ClearScene();
  // The reference is empty as soon as the call returns, whereas the objects are counted after the
  // next frame.
  EXPECT_FALSE(pool->mapObj);
  scene.Frame(kFrame);  // 0.1 s after the effect went out
  EXPECT_EQ(scene.objectCount(), objects - 2) << "the map and its child, nothing else";
  EXPECT_EQ(scene.Find("map"), nullptr);
  EXPECT_EQ(Pooled().size(), 1u);
  EXPECT_TRUE(Out(*inUse));

  // Seven frames have passed since the effect went out. These 56 make 63, and the one after is the
  // 64th, so the clean-up has not disturbed its timing.
  Run(64 - 7 - 1);
  EXPECT_TRUE(Out(*inUse));
  Run(1);
  EXPECT_EQ(Pooled().back(), inUse);
  EXPECT_TRUE(Parked(*inUse));
}

}  // namespace
}  // namespace gh

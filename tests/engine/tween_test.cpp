// Tweens driven by real scene frames. Frames are binary fractions of a second, so the expected
// values are exact.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace gh {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) scene.Frame(seconds);
  }

  Scene scene;
  Tweener& tweens = scene.tweens();
  GameObject& box = scene.CreateObject("box");
  Transform& trs = box.transform();
};

TEST(Ease, CurvesAtSamplePoints) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::kLinear, 0.25f, 0.25f},          {Ease::kLinear, 0.5f, 0.5f},
      {Ease::kQuadOut, 0.25f, 0.4375f},       {Ease::kQuadOut, 0.5f, 0.75f},
      {Ease::kQuartOut, 0.25f, 0.68359375f},  {Ease::kQuartOut, 0.5f, 0.9375f},
      {Ease::kBounceOut, 0.25f, 0.47265625f}, {Ease::kBounceOut, 0.5f, 0.765625f},
      {Ease::kBounceOut, 0.8f, 0.94f},        {Ease::kBounceOut, 0.95f, 0.98453125f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-6f) << int(c.ease) << " at " << c.t;
  for (Ease e : {Ease::kLinear, Ease::kQuadOut, Ease::kQuartOut, Ease::kBounceOut}) {
    EXPECT_EQ(ApplyEase(e, 0), 0) << int(e);
    EXPECT_EQ(ApplyEase(e, 1), 1) << int(e);
    EXPECT_EQ(ApplyEase(e, -1), 0) << int(e);
    EXPECT_EQ(ApplyEase(e, 2), 1) << int(e);
  }
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
  float v = -1;
  tweens.Value(box, 0, 1, 0.5f, [&](float x) { v = x; });
  scene.Frame(0.25f);
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, EveryEaseEndsExactlyOnTheGoalWhenTheLastFrameOvershoots) {
  for (Ease e : {Ease::kLinear, Ease::kQuadOut, Ease::kQuartOut, Ease::kBounceOut}) {
    float v = -1;
    int completions = 0;
    tweens.Value(box, 0.7f, 0.1f, 0.3f, [&](float x) { v = x; }).SetEase(e).OnComplete([&] {
      ++completions;
    });
    Frames(3, 0.125f);             // 0.375 s
    EXPECT_EQ(v, 0.1f) << int(e);  // 0.7 + (0.1 - 0.7) is not quite 0.1
    EXPECT_EQ(completions, 1) << int(e);
  }
}

TEST_F(TweenTest, StartIsTakenAfterTheDelayAndTheRestOfThatFrameCounts) {
  trs.SetLocalPosition({1, 2, 0});
  int completions = 0;
  tweens.LocalMoveX(trs, -3, 2)
      .SetRelative()
      .SetEase(Ease::kLinear)
      .SetDelay(0.375f)
      .OnComplete([&] { ++completions; });
  scene.Frame(0.25f);
  EXPECT_EQ(trs.localPosition().x, 1);
  trs.SetLocalPosition({5, 2, 0});  // moved while the tween still waits
  scene.Frame(0.25f);               // the delay ends 0.125 s into this frame
  EXPECT_FLOAT_EQ(trs.localPosition().x, 5 - 3 * (0.125f / 2));
  Frames(7, 0.25f);
  EXPECT_FLOAT_EQ(trs.localPosition().x, 5 - 3 * (1.875f / 2));
  EXPECT_EQ(completions, 0);
  scene.Frame(0.25f);
  EXPECT_EQ(trs.localPosition(), Vec3(2, 2, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, MovesFromTheFrameAfterTheOneItWasMadeIn) {
  struct Starter : Behaviour {
    std::vector<float>* seen;
    void Update() override {
      if (!seen->empty() || scene().time().frameCount != 1) return;
      scene()
          .tweens()
          .Value(gameObject(), 0, 1, 0.5f, [this](float x) { seen->push_back(x); })
          .SetEase(Ease::kLinear);
    }
  };
  std::vector<float> seen;
  box.AddComponent<Starter>().seen = &seen;
  scene.Frame(0.125f);  // made in this frame's Update
  EXPECT_TRUE(seen.empty());
  Frames(4, 0.125f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteOnceAtTheEnd) {
  struct Case {
    int count;
    LoopType type;
    std::vector<float> perFrame;  // completes in the last of these frames
  } cases[] = {
      {1, LoopType::kRestart, {0.5f, 1}},
      {0, LoopType::kRestart, {0.5f, 1}},
      {2, LoopType::kRestart, {0.5f, 0, 0.5f, 1}},
      {2, LoopType::kYoyo, {0.5f, 1, 0.5f, 0}},
      {3, LoopType::kYoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << (c.type == LoopType::kYoyo ? " yoyo" : ""));
    float v = -1;
    int completions = 0;
    std::vector<float> seen;
    std::vector<int> completionsSeen;
    tweens.Value(box, 0, 1, 0.5f, [&](float x) { v = x; })
        .SetEase(Ease::kLinear)
        .SetLoops(c.count, c.type)
        .OnComplete([&] { ++completions; });
    for (size_t i = 0; i < c.perFrame.size() + 2; ++i) {
      scene.Frame(0.25f);
      seen.push_back(v);
      completionsSeen.push_back(completions);
    }
    std::vector<float> expected = c.perFrame;
    expected.insert(expected.end(), 2, c.perFrame.back());
    EXPECT_EQ(seen, expected);
    std::vector<int> expectedCompletions(c.perFrame.size() + 2, 1);
    std::fill(expectedCompletions.begin(), expectedCompletions.end() - 3, 0);
    EXPECT_EQ(completionsSeen, expectedCompletions);
    EXPECT_EQ(tweens.size(), 0u);
  }
}

TEST_F(TweenTest, BlinkYoyoOfFiveGoesToBackToBackToAndEndsOnTheColour) {
  const Color blink(1, 0, 0, 0.5f);
  Color c = Color::White();
  int completions = 0;
  tweens
      .ColorTo(
          box, [&] { return c; }, [&](Color v) { c = v; }, blink, 0.1f)
      .SetLoops(5, LoopType::kYoyo)
      .OnComplete([&] { ++completions; });
  // Frames of 0.05 s: half-way legs show the quadratic ease-out (0.75 of the way), mirrored on
  // the way back; the leg ends alternate between the colour and white.
  const float way[] = {0.75f, 1, 0.75f, 0, 0.75f, 1, 0.75f, 0, 0.75f, 1};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(completions, 0);
    scene.Frame(0.05f);
    EXPECT_FLOAT_EQ(c.g, 1 - way[i]) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(c.a, 1 - 0.5f * way[i]) << "frame " << i + 1;
  }
  EXPECT_EQ(c, blink);  // at 0.5 s
  EXPECT_EQ(completions, 1);
  Frames(4, 0.05f);
  EXPECT_EQ(c, blink);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, InfiniteYoyoNeverCompletes) {
  trs.SetLocalPosition({0, 10, 0});
  bool completed = false;
  tweens.LocalMoveY(trs, -100, 0.5f).SetRelative().SetLoops(-1, LoopType::kYoyo).OnComplete([&] {
    completed = true;
  });
  for (int leg = 1; leg <= 100; ++leg) {
    Frames(4, 0.125f);
    ASSERT_FLOAT_EQ(trs.localPosition().y, leg % 2 ? -90 : 10) << "leg " << leg;
  }
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.size(), 1u);
}

TEST_F(TweenTest, EachKindMovesItsOwnPropertyOnly) {
  struct Case {
    const char* name;
    std::function<Tween&(Tweener&, Transform&)> make;
    Vec3 midPosition, midScale, endPosition, endScale;
  };
  // The box sits at local (1, 2, 3) under a parent at (10, 20, 0), with a flat scale (1, 1, 0)
  // like an HP bar's layers.
  const Case cases[] = {
      {"Move",
       [](Tweener& t, Transform& b) -> Tween& {
         return t.Move(b, {13, 24, 3}, 0.5f);
       },
       {2, 3, 3},
       {1, 1, 0},
       {3, 4, 3},
       {1, 1, 0}},
      {"LocalMove",
       [](Tweener& t, Transform& b) -> Tween& {
         return t.LocalMove(b, {3, 6, 3}, 0.5f);
       },
       {2, 4, 3},
       {1, 1, 0},
       {3, 6, 3},
       {1, 1, 0}},
      {"LocalMoveX",
       [](Tweener& t, Transform& b) -> Tween& { return t.LocalMoveX(b, 5, 0.5f); },
       {3, 2, 3},
       {1, 1, 0},
       {5, 2, 3},
       {1, 1, 0}},
      {"LocalMoveY relative",
       [](Tweener& t, Transform& b) -> Tween& { return t.LocalMoveY(b, -2, 0.5f).SetRelative(); },
       {1, 1, 3},
       {1, 1, 0},
       {1, 0, 3},
       {1, 1, 0}},
      {"Scale",
       [](Tweener& t, Transform& b) -> Tween& { return t.Scale(b, 2, 0.5f); },
       {1, 2, 3},
       {1.5f, 1.5f, 1},
       {1, 2, 3},
       {2, 2, 2}},
      {"ScaleX",
       [](Tweener& t, Transform& b) -> Tween& { return t.ScaleX(b, 0.5f, 0.5f); },
       {1, 2, 3},
       {0.75f, 1, 0},
       {1, 2, 3},
       {0.5f, 1, 0}},
      {"ScaleY",
       [](Tweener& t, Transform& b) -> Tween& { return t.ScaleY(b, 1.25f, 0.5f); },
       {1, 2, 3},
       {1, 1.125f, 0},
       {1, 2, 3},
       {1, 1.25f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    GameObject& parent = s.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 20, 0});
    Transform& b = s.CreateObject("box", &parent.transform()).transform();
    b.SetLocalPosition({1, 2, 3});
    b.SetLocalScale({1, 1, 0});
    c.make(s.tweens(), b).SetEase(Ease::kLinear);
    s.Frame(0.25f);
    ExpectNear(b.localPosition(), c.midPosition);
    ExpectNear(b.localScale(), c.midScale);
    s.Frame(0.25f);
    ExpectNear(b.localPosition(), c.endPosition);
    EXPECT_EQ(b.localScale(), c.endScale);
    EXPECT_EQ(s.tweens().size(), 0u);
  }
}

// The one-coordinate kinds write, frame by frame and bit for bit, what a float tween reading and
// writing that coordinate through a getter and a setter writes.
TEST(TweenAxes, EachCoordinateKindWritesWhatAGetterAndSetterTweenWrites) {
  using Make = Tween& (Tweener::*)(Transform&, float, float);
  const struct Kind {
    const char* name;
    Make make;
    float Vec3::*axis;
    bool scale;
  } kinds[] = {
      {"LocalMoveX", &Tweener::LocalMoveX, &Vec3::x, false},
      {"LocalMoveY", &Tweener::LocalMoveY, &Vec3::y, false},
      {"ScaleX", &Tweener::ScaleX, &Vec3::x, true},
      {"ScaleY", &Tweener::ScaleY, &Vec3::y, true},
  };
  const struct Options {
    float to, seconds, delay;
    Ease ease;
    int loops;
    LoopType loop;
    bool relative;
  } options[] = {
      {0.3f, 0.25f, 0, Ease::kLinear, 1, LoopType::kRestart, false},
      {-1.7f, 0.37f, 0.05f, Ease::kQuadOut, 1, LoopType::kRestart, true},
      {2.1f, 0.1f, 0, Ease::kQuartOut, 5, LoopType::kYoyo, false},
      {0.9f, 0.13f, 0.02f, Ease::kBounceOut, 3, LoopType::kRestart, true},
      {0.5f, 0, 0, Ease::kLinear, 1, LoopType::kRestart, false},
  };
  for (const Kind& k : kinds)
    for (const Options& o : options) {
      SCOPED_TRACE(std::string(k.name) + " to " + std::to_string(o.to));
      std::vector<Vec3> seen[2];
      for (int generic = 0; generic < 2; ++generic) {
        Scene s;
        Transform& t = s.CreateObject("t").transform();
        t.SetLocalPosition({0.7f, -0.3f, 2});
        t.SetLocalScale({0.6f, 1.1f, 0});
        auto read = [&t, &k] { return (k.scale ? t.localScale() : t.localPosition()).*k.axis; };
        auto write = [&t, &k](float v) {
          Vec3 p = k.scale ? t.localScale() : t.localPosition();
          p.*k.axis = v;
          k.scale ? t.SetLocalScale(p) : t.SetLocalPosition(p);
        };
        Tween& tween = generic ? s.tweens().AlphaTo(t.gameObject(), read, write, o.to, o.seconds)
                               : (s.tweens().*k.make)(t, o.to, o.seconds);
        tween.SetDelay(o.delay).SetEase(o.ease).SetLoops(o.loops, o.loop).SetRelative(o.relative);
        for (int frame = 0; frame < 70; ++frame) {
          s.Frame(frame % 3 ? 1 / 60.0f : 1 / 30.0f);
          seen[generic].push_back(k.scale ? t.localScale() : t.localPosition());
        }
      }
      EXPECT_EQ(seen[0], seen[1]);
    }
}

// A driven callable sees, frame for frame, the ways a value tween from 0 to 1 hands its setter,
// keeps its own state from frame to frame, and goes with its tween, done or cut short.
TEST(TweenDrive, HandsOnTheWaysOfAValueTweenAndGoesWithItsTween) {
  const struct Options {
    float seconds, delay;
    Ease ease;
    int loops;
    LoopType loop;
    bool targetGoes;
  } options[] = {
      {0.25f, 0, Ease::kLinear, 1, LoopType::kRestart, false},
      {0.37f, 0.05f, Ease::kQuadOut, 1, LoopType::kRestart, false},
      {0.1f, 0, Ease::kQuartOut, 5, LoopType::kYoyo, false},
      {0.13f, 0.02f, Ease::kBounceOut, 3, LoopType::kRestart, true},
      {0, 0, Ease::kLinear, 1, LoopType::kRestart, false},
  };
  for (const Options& o : options) {
    SCOPED_TRACE(std::to_string(o.seconds) + " s, " + std::to_string(o.loops) + " loops");
    std::vector<float> seen[2];
    int completions[2] = {0, 0};
    for (int driven = 0; driven < 2; ++driven) {
      Scene s;
      GameObject& target = s.CreateObject("t");
      auto keeper = std::make_shared<int>(0);
      struct Counting {
        std::vector<float>* seen;
        std::shared_ptr<int> keeper;  // held as long as the tween is
        int calls = 0;
        void operator()(float way) {
          seen->push_back(way);
          EXPECT_EQ(++calls, int(seen->size()));
        }
      };
      Tween& tween = driven ? s.tweens().Drive(target, o.seconds, Counting{&seen[1], keeper})
                            : s.tweens().Value(target, 0, 1, o.seconds,
                                               [&](float x) { seen[0].push_back(x); });
      tween.SetDelay(o.delay)
          .SetEase(o.ease)
          .SetLoops(o.loops, o.loop)
          .OnComplete([&completions, driven] { ++completions[driven]; });
      for (int frame = 0; frame < 70; ++frame) {
        if (o.targetGoes && frame == 10) s.Destroy(target);
        s.Frame(frame % 3 ? 1 / 60.0f : 1 / 30.0f);
      }
      EXPECT_EQ(s.tweens().size(), 0u);
      if (driven) {
        EXPECT_EQ(keeper.use_count(), 1);
      }
    }
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(completions[1], completions[0]);
    EXPECT_EQ(completions[0], o.targetGoes ? 0 : 1);
  }
}

TEST_F(TweenTest, PathRunsFromTheStartThroughThePointsAtConstantSpeed) {
  // Segments of 2, 0 (a repeated point), 4 and 2 units: 8 units in 1 s, one unit per frame.
  tweens.LocalPath(trs, {{2, 0, 0}, {2, 0, 0}, {2, 4, 0}, {4, 4, 0}}, 1).SetEase(Ease::kLinear);
  const Vec3 expected[] = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0},
                           {2, 3, 0}, {2, 4, 0}, {3, 4, 0}, {4, 4, 0}};
  for (Vec3 p : expected) {
    scene.Frame(0.125f);
    ExpectNear(trs.localPosition(), p);
  }
  EXPECT_EQ(trs.localPosition(), Vec3(4, 4, 0));
  EXPECT_EQ(tweens.size(), 0u);

  // A path of no length stays put and still completes; a relative one is offset from the start.
  bool completed = false;
  tweens.LocalPath(trs, {{4, 4, 0}, {4, 4, 0}}, 0.25f).OnComplete([&] { completed = true; });
  Frames(2, 0.125f);
  EXPECT_EQ(trs.localPosition(), Vec3(4, 4, 0));
  EXPECT_TRUE(completed);
  tweens.LocalPath(trs, {{0, 2, 0}}, 0.5f).SetRelative().SetEase(Ease::kLinear);
  scene.Frame(0.25f);
  ExpectNear(trs.localPosition(), {4, 5, 0});
  scene.Frame(0.25f);
  EXPECT_EQ(trs.localPosition(), Vec3(4, 6, 0));
}

TEST_F(TweenTest, CompletionChainsATweenThatMovesFromTheNextFrame) {
  int secondDone = 0;
  tweens.Scale(trs, 1.5f, 0.25f).SetEase(Ease::kLinear).OnComplete([&] {
    tweens.Scale(trs, 1, 0.25f).SetEase(Ease::kLinear).OnComplete([&] { ++secondDone; });
  });
  const float expected[] = {1.25f, 1.5f, 1.25f, 1};
  for (float s : expected) {
    scene.Frame(0.125f);
    EXPECT_FLOAT_EQ(trs.localScale().x, s);
  }
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenTest, CompletionMayDestroyItsOwnTarget) {
  // The coin's landing: bump back, then the coin is destroyed while its tweens still run.
  Ref<GameObject> coin(box);
  bool bumpBackDone = false, flightDone = false;
  tweens.LocalMove(trs, {8, 0, 0}, 1).OnComplete([&] { flightDone = true; });
  tweens.Scale(trs, 1.25f, 0.25f).SetEase(Ease::kBounceOut).OnComplete([&] {
    tweens.Scale(trs, 1, 0.25f).OnComplete([&] { bumpBackDone = true; });
    scene.Destroy(box);
  });
  Frames(2, 0.125f);
  EXPECT_FALSE(coin);
  Frames(10, 0.125f);
  EXPECT_FALSE(bumpBackDone);
  EXPECT_FALSE(flightDone);
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  int sets = 0;
  bool completed = false;
  tweens.Value(box, 0, 1, 1, [&](float) { ++sets; }).OnComplete([&] { completed = true; });
  tweens.AlphaTo(
      box, [] { return 1.0f; }, [&](float) { ++sets; }, 0, 1);
  scene.Frame(0.125f);
  EXPECT_EQ(sets, 2);
  scene.Destroy(box);
  scene.Frame(0.125f);  // the box lasts until the end of this frame
  EXPECT_EQ(sets, 4);
  Frames(10, 0.125f);
  EXPECT_EQ(sets, 4);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.size(), 0u);
}

// The tweener learns of its scene's destroyed objects from the scene, and watches a target of
// another scene by itself: in every case a tween stops exactly once its own target is gone (a
// parent's destruction takes it along), never for another object, and never completes.
TEST(TweenTargets, ATweenEndsOnceItsOwnTargetIsGoneWhereverItLives) {
  enum class Kill { kNothing, kTarget, kParent, kSibling, kTargetFrozen, kOtherScene };
  const struct Case {
    const char* name;
    Kill kill;
    bool ends;
  } cases[] = {
      {"nothing destroyed", Kill::kNothing, false},
      {"the target", Kill::kTarget, true},
      {"its parent", Kill::kParent, true},
      {"a sibling made just before it", Kill::kSibling, false},
      {"the target, with time frozen", Kill::kTargetFrozen, true},
      {"a target in another scene", Kill::kOtherScene, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene, other;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& sibling = scene.CreateObject("sibling", &parent.transform());
    GameObject& target = c.kill == Kill::kOtherScene
                             ? other.CreateObject("elsewhere")
                             : scene.CreateObject("target", &parent.transform());
    int sets = 0;
    bool completed = false;
    scene.tweens().Value(target, 0, 1, 1, [&](float) { ++sets; }).OnComplete([&] {
      completed = true;
    });
    other.Frame(0.125f);  // a tween keeps its target's clock, which must have moved on
    scene.Frame(0.125f);
    ASSERT_EQ(sets, 1);
    switch (c.kill) {
      case Kill::kNothing:
        break;
      case Kill::kTarget:
        scene.Destroy(target);
        break;
      case Kill::kParent:
        scene.Destroy(parent);
        break;
      case Kill::kSibling:
        scene.Destroy(sibling);
        break;
      case Kill::kTargetFrozen:
        scene.time().timeScale = 0;
        scene.Destroy(target);
        break;
      case Kill::kOtherScene:
        other.Destroy(target);
        other.Frame(0.125f);
        break;
    }
    scene.Frame(0.125f);  // a target of this scene lasts until the end of this frame
    // Made on an object born after the others went, which must not be taken for one of them.
    GameObject& later = scene.CreateObject("later");
    int laterSets = 0;
    scene.tweens().Value(later, 0, 1, 1, [&](float) { ++laterSets; });
    scene.time().timeScale = 1;
    for (int i = 0; i < 20; ++i) scene.Frame(0.125f);
    const bool frozen = c.kill == Kill::kTargetFrozen;
    const bool elsewhere = c.kill == Kill::kOtherScene;
    EXPECT_EQ(sets, c.ends ? (frozen || elsewhere ? 1 : 2) : 8);
    EXPECT_EQ(completed, !c.ends);
    EXPECT_EQ(laterSets, 8);
    EXPECT_EQ(scene.tweens().size(), 0u);
  }
}

// A completion may clear the tweens while the others are being walked: the ones before it and
// after it stop there, without their completions, and only a tween made after the clearing runs.
TEST_F(TweenTest, ClearingFromACompletionEndsTheRestButNotWhatItStartsAfter) {
  std::vector<std::string> done;
  int before = 0, after = 0, madeAfter = 0;
  tweens.Value(box, 0, 1, 1, [&](float) { ++before; }).OnComplete([&] {
    done.push_back("before");
  });
  tweens.Value(box, 0, 1, 0.125f, nullptr).OnComplete([&] {
    done.push_back("clears");
    tweens.Clear();
    tweens.Value(box, 0, 1, 0.25f, [&](float) { ++madeAfter; }).OnComplete([&] {
      done.push_back("made after");
    });
  });
  tweens.Value(box, 0, 1, 1, [&](float) { ++after; }).OnComplete([&] { done.push_back("after"); });
  Frames(8, 0.125f);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 0);  // walked after the clearing
  EXPECT_EQ(madeAfter, 2);
  EXPECT_EQ(done, (std::vector<std::string>{"clears", "made after"}));
  EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweenTest, InactiveTargetStillRunsAndCompletes) {
  GameObject& overlay = scene.CreateObject("overlay");
  overlay.transform().SetLocalPosition({10, 0, 0});
  trs.SetParent(&overlay.transform(), false);
  overlay.SetActive(false);
  bool completed = false;
  tweens.Move(trs, {12, 5, 0}, 0.25f).SetDelay(0.125f).OnComplete([&] { completed = true; });
  Frames(3, 0.125f);
  EXPECT_FALSE(box.activeInHierarchy());
  EXPECT_TRUE(completed);
  EXPECT_EQ(trs.position(), Vec3(12, 5, 0));
}

TEST_F(TweenTest, BothTweensOnATargetRunAndTheLaterOneDecides) {
  // A view hidden and shown again before the fade-out ends.
  float alpha = 1;
  std::vector<std::string> done;
  auto get = [&] { return alpha; };
  auto set = [&](float a) { alpha = a; };
  tweens.AlphaTo(box, get, set, 0, 0.5f).SetEase(Ease::kLinear).OnComplete([&] {
    done.push_back("hide");
  });
  scene.Frame(0.125f);
  EXPECT_FLOAT_EQ(alpha, 0.75f);
  tweens.AlphaTo(box, get, set, 1, 0.5f).SetEase(Ease::kLinear).OnComplete([&] {
    done.push_back("show");
  });
  scene.Frame(0.125f);  // hide sets 0.5, then show begins from there
  EXPECT_FLOAT_EQ(alpha, 0.625f);
  Frames(2, 0.125f);  // hide completes at 0, show overrides it in the same frame
  EXPECT_FLOAT_EQ(alpha, 0.875f);
  EXPECT_EQ(done, (std::vector<std::string>{"hide"}));
  scene.Frame(0.125f);
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(done, (std::vector<std::string>{"hide", "show"}));
}

// Bar layers are tweened again on every hit. A keyed tween lets go of an earlier one of its key
// only where the earlier one's writes would all be overwritten: the x-scale seen after every
// frame is that of the same tweens without keys, while the number of running tweens drops only
// in the cases that allow it.
TEST_F(TweenTest, KeyedTweenLetsGoOfAnEarlierOneOnlyWhereItCouldNoLongerShow) {
  struct Case {
    const char* name;
    float firstSeconds, secondSeconds, firstDelay, secondDelay;
    int firstLoops;
    bool firstCompletes;
    bool letGo;  // the first is gone once the second has begun
  } cases[] = {
      {"same length, later start", 1, 1, 0, 0, 1, false, true},
      {"longer later one", 1, 2, 0, 0, 1, false, true},
      {"both delayed alike", 1, 1, 0.25f, 0.25f, 1, false, true},
      {"later one ends first", 2, 0.5f, 0, 0, 1, false, false},
      {"earlier one has a completion", 1, 1, 0, 0, 1, true, false},
      {"earlier one loops for ever", 1, 1, 0, 0, -1, false, false},
      // Begun first though made later: it writes after the earlier-made one every frame, so
      // that one, beginning after it, may not let it go.
      {"later one begins first", 1, 1, 0.5f, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> seen[2];
    size_t runningAfterSecondBegins[2] = {};
    int completions[2] = {};
    for (int keyed = 0; keyed < 2; ++keyed) {
      Scene s;
      GameObject& bar = s.CreateObject("bar");
      Transform& t = bar.transform();
      const void* key = keyed ? &t : nullptr;
      Tween& first = s.tweens().ScaleX(t, 0.2f, c.firstSeconds).SetEase(Ease::kLinear);
      first.SetDelay(c.firstDelay).SetLoops(c.firstLoops).SetKey(key);
      if (c.firstCompletes) first.OnComplete([&completions, keyed] { ++completions[keyed]; });
      s.Frame(0.125f);
      s.Frame(0.125f);
      s.tweens()
          .ScaleX(t, 0.6f, c.secondSeconds)
          .SetEase(Ease::kLinear)
          .SetDelay(c.secondDelay)
          .SetKey(key);
      for (int frame = 0; frame < 40; ++frame) {
        s.Frame(0.125f);
        seen[keyed].push_back(t.localScale().x);
        if (frame == int(c.secondDelay / 0.125f) + 1)
          runningAfterSecondBegins[keyed] = s.tweens().size();
      }
    }
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(completions[1], completions[0]);
    EXPECT_EQ(runningAfterSecondBegins[0], 2u);
    EXPECT_EQ(runningAfterSecondBegins[1], c.letGo ? 1u : 2u);
  }
}

// Many bars hit over and over among other tweens, some ending as the walk goes: letting go of
// the keyed tweens that can no longer show leaves every other tween running, in its order.
TEST(TweenKeys, LettingGoAmongOtherTweensLeavesEachOfThemRunningInOrder) {
  constexpr int kBars = 6, kFrames = 40;
  std::vector<std::vector<float>> seen[2];
  std::vector<std::string> calls[2];
  size_t fewest[2] = {~size_t(0), ~size_t(0)};
  for (int keyed = 0; keyed < 2; ++keyed) {
    Scene s;
    std::vector<Transform*> bars;
    for (int i = 0; i < kBars; ++i) bars.push_back(&s.CreateObject("bar").transform());
    GameObject& other = s.CreateObject("other");
    for (int frame = 0; frame < kFrames; ++frame) {
      if (frame < 24) {
        for (int bar : {frame % kBars, frame * 5 % kBars, 3}) {
          Transform& t = *bars[size_t(bar)];
          s.tweens()
              .ScaleX(t, float(frame % 7) / 8, 0.25f + 0.125f * float(frame % 3 == 0))
              .SetEase(Ease::kLinear)
              .SetDelay(frame % 2 ? 0.125f : 0)
              .SetKey(keyed ? &t : nullptr);
        }
        const std::string name = "v" + std::to_string(frame);
        s.tweens().Value(other, 0, 1, 0.125f * float(1 + frame % 4),
                         [&calls, keyed, name](float w) {
                           calls[keyed].push_back(name + ":" + std::to_string(w));
                         });
      }
      s.Frame(0.125f);
      std::vector<float> scales;
      for (Transform* t : bars) scales.push_back(t->localScale().x);
      seen[keyed].push_back(scales);
      calls[keyed].push_back("frame");
      fewest[keyed] = std::min(fewest[keyed], s.tweens().size() + size_t(frame < 24 ? 0 : 1000));
    }
  }
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(calls[1], calls[0]);
  EXPECT_LT(fewest[1], fewest[0]);  // some were let go
}

// A long delay is counted down away from the tween itself: whatever happens meanwhile (the
// tweens before it ending, time standing still, its target going, the tweens cleared by a
// completion walked after it), it begins on the frame it would have begun, or never.
TEST(TweenDelays, ALongWaitBeginsOnItsFrameOrEndsAsTheTweenWould) {
  enum class Meanwhile { kNothing, kFrozen, kTargetGone, kGoneFrozen, kCleared, kElsewhere };
  const struct Case {
    const char* name;
    Meanwhile meanwhile;
    int firstSet;  // the frame of its first write; 0: none
  } cases[] = {
      {"nothing", Meanwhile::kNothing, 8},
      {"time frozen for three frames", Meanwhile::kFrozen, 11},
      {"its target destroyed", Meanwhile::kTargetGone, 0},
      {"its target destroyed while time is frozen", Meanwhile::kGoneFrozen, 0},
      {"the tweens cleared", Meanwhile::kCleared, 0},
      {"a target in another scene", Meanwhile::kElsewhere, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene, other;
    GameObject& box = scene.CreateObject("box");
    GameObject& target = c.meanwhile == Meanwhile::kElsewhere ? other.CreateObject("elsewhere")
                                                              : scene.CreateObject("target");
    Tweener& tweens = scene.tweens();
    // Made first and over early, so the waiting one moves down the list.
    tweens.Value(box, 0, 1, 0.25f, nullptr);
    int frame = 0;
    std::vector<std::pair<int, float>> sets;
    bool completed = false;
    tweens.Value(target, 0, 1, 0.5f,
                 [&](float x) {
                   sets.push_back({frame, x});
                 })
        .SetEase(Ease::kLinear)
        .SetDelay(1)
        .OnComplete([&] { completed = true; });
    // Over in frame 5, after the waiting one has been walked past in that frame.
    tweens.Value(box, 0, 1, 0.625f, nullptr).OnComplete([&] {
      if (c.meanwhile == Meanwhile::kCleared) tweens.Clear();
    });
    for (frame = 1; frame <= 20; ++frame) {
      if (frame == 5) {
        if (c.meanwhile == Meanwhile::kTargetGone || c.meanwhile == Meanwhile::kGoneFrozen)
          scene.Destroy(target);
        if (c.meanwhile == Meanwhile::kFrozen || c.meanwhile == Meanwhile::kGoneFrozen)
          scene.time().timeScale = 0;
      }
      if (frame == 8) scene.time().timeScale = 1;
      other.Frame(0.125f);
      scene.Frame(0.125f);
    }
    std::vector<std::pair<int, float>> expected;
    if (c.firstSet)
      for (int k = 0; k < 5; ++k) expected.push_back({c.firstSet + k, 0.25f * float(k)});
    EXPECT_EQ(sets, expected);
    EXPECT_EQ(completed, c.firstSet != 0);
    EXPECT_EQ(tweens.size(), 0u);
  }
}

TEST_F(TweenTest, TimeScaleZeroFreezesDelaysAndTweens) {
  bool completed = false;
  tweens.LocalMoveX(trs, 4, 0.5f).SetEase(Ease::kLinear).SetDelay(0.125f).OnComplete([&] {
    completed = true;
  });
  scene.Frame(0.25f);
  EXPECT_FLOAT_EQ(trs.localPosition().x, 1);
  scene.time().timeScale = 0;
  Frames(5, 0.25f);
  // Made while time stands still: it has not begun, so it starts from where the object is
  // once time runs again.
  GameObject& other = scene.CreateObject("other");
  tweens.LocalMoveX(other.transform(), 1, 0.25f).SetRelative();
  Frames(5, 0.25f);
  other.transform().SetLocalPosition({7, 0, 0});
  EXPECT_FLOAT_EQ(trs.localPosition().x, 1);
  EXPECT_FALSE(completed);
  scene.time().timeScale = 1;
  scene.Frame(0.25f);
  EXPECT_FLOAT_EQ(trs.localPosition().x, 3);
  EXPECT_EQ(other.transform().localPosition().x, 8);
  scene.Frame(0.25f);
  EXPECT_EQ(trs.localPosition().x, 4);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, BadArgumentsAreReportedAndTheTweenStillKeepsTime) {
  bool completed = false;
  float v = 0;
  Log::ClearRecent();
  tweens.Value(box, 0, 1, 0.25f, nullptr).OnComplete([&] { completed = true; });
  tweens.Value(box, 0, 1, -1, [&](float x) { v = x; });
  std::string messages;
  for (const LogEntry& e : Log::Recent()) messages += e.message + "\n";
  EXPECT_NE(messages.find("no setter"), std::string::npos) << messages;
  EXPECT_NE(messages.find("duration"), std::string::npos) << messages;
  scene.Frame(0.125f);
  EXPECT_EQ(v, 1);  // no duration: done at its first frame
  EXPECT_FALSE(completed);
  scene.Frame(0.125f);
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace gh

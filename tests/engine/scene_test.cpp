// The scene's object lifetime and frame order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/type_memo.h"

namespace gh {
namespace {

struct Recorder : Behaviour {
  Recorder(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
  std::vector<std::string>* log;
  std::string name;
  void Say(const char* what) {
    if (log) log->push_back(name + ":" + what);
  }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

Recorder& AddRecorder(GameObject& o, std::vector<std::string>& log, std::string name) {
  return o.AddComponent<Recorder>(log, std::move(name));
}

TEST(Scene, CallbackOrderOfOneObject) {
  std::vector<std::string> log;  // outlives the scene, which reports its teardown
  Scene scene;
  GameObject& o = scene.CreateObject("a");
  AddRecorder(o, log, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  log.clear();
  scene.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update"}));
  log.clear();
  o.SetActive(false);
  scene.Destroy(o);
  scene.Frame(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

// Behaviours that keep the base's Update or FixedUpdate are left out of the frame's walks; every
// one with its own, declared anywhere between Behaviour and its class, is still called, in order.
struct OnlyUpdates : Behaviour {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Update() override { log->push_back(name + ":Update"); }
};
struct OnlySteps : Behaviour {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void FixedUpdate() override { log->push_back(name + ":FixedUpdate"); }
};
struct Neither : Behaviour {
  int started = 0;
  void Start() override { ++started; }
};
struct UpdatesBelow : OnlyUpdates {};  // the Update of the class above it
struct StepsAndUpdates : OnlySteps {
  void Update() override { log->push_back(name + ":Update"); }
};

TEST(Scene, EveryUpdateAndFixedUpdateOfItsOwnIsCalledInOrderAndNoOther) {
  std::vector<std::string> log;
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  auto named = [&](auto& b, const char* name) {
    b.log = &log;
    b.name = name;
  };
  auto& neither = o.AddComponent<Neither>();
  named(o.AddComponent<OnlySteps>(), "steps");
  named(o.AddComponent<UpdatesBelow>(), "below");
  o.AddComponent<Neither>();
  named(o.AddComponent<StepsAndUpdates>(), "both");
  named(o.AddComponent<OnlyUpdates>(), "updates");
  scene.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"steps:FixedUpdate", "both:FixedUpdate", "below:Update",
                                           "both:Update", "updates:Update"}));
  EXPECT_EQ(neither.started, 1);
  // A later frame of two steps, with one more behaviour.
  log.clear();
  named(o.AddComponent<OnlyUpdates>(), "late");
  scene.Frame(0.04f);
  EXPECT_EQ(log, (std::vector<std::string>{"steps:FixedUpdate", "both:FixedUpdate",
                                           "steps:FixedUpdate", "both:FixedUpdate", "below:Update",
                                           "both:Update", "updates:Update", "late:Update"}));
}

// However many go at once and wherever they stood, the behaviours left are called in the order
// they came, and ones added afterwards after them.
TEST(Scene, BehavioursGoneFromAnywhereLeaveTheRestCalledInTheirOrder) {
  const struct Case {
    const char* name;
    std::vector<std::vector<int>> gone;  // objects destroyed before each frame
  } cases[] = {
      {"none", {{}, {}}},
      {"the first", {{0}, {}}},
      {"the last", {{9}, {8}}},
      {"a run in the middle", {{3, 4, 5}, {}}},
      {"every other, out of order", {{8, 0, 6, 2, 4}, {9}}},
      {"all of them", {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}}},
      {"one after another", {{1}, {2}, {7}, {0}}},
      {"made this frame", {{10}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    Scene scene;
    std::vector<GameObject*> objects;
    std::vector<std::string> names;
    auto add = [&] {
      const std::string name = "u" + std::to_string(objects.size());
      GameObject& o = scene.CreateObject(name);
      o.AddComponent<Neither>();  // a behaviour with nothing to call, between the others
      auto& b = o.AddComponent<OnlyUpdates>();
      b.log = &log;
      b.name = name;
      objects.push_back(&o);
      names.push_back(name);
    };
    for (int i = 0; i < 10; ++i) add();
    scene.Frame(0.02f);
    std::vector<bool> alive(11, true);
    for (const std::vector<int>& frame : c.gone) {
      if (objects.size() == 10) add();  // one more, made in the frame the first ones go
      for (int i : frame) {
        scene.Destroy(*objects[size_t(i)]);
        alive[size_t(i)] = false;
      }
      scene.Frame(0.02f);  // still called in the frame of their Destroy
      log.clear();
      scene.Frame(0.02f);
      std::vector<std::string> expected;
      for (size_t i = 0; i < names.size(); ++i)
        if (alive[i]) expected.push_back(names[i]);
      for (std::string& e : expected) e += ":Update";
      EXPECT_EQ(log, expected);
      EXPECT_EQ(scene.FindObjectsOfType<OnlyUpdates>().size(), expected.size());
      EXPECT_EQ(scene.behaviourCount(), 2 * expected.size());
    }
  }
}

// A behaviour that asks ahead for what its Update reads is told so before its Update, step 0
// before step 1, and a class without a hint of its own never is; the Updates themselves run as
// they would without hints, also for objects switched off or destroyed earlier in the frame.
struct Hinted : OnlyUpdates {
  void PrefetchUpdate(int step) const override {
    log->push_back(name + ":hint" + std::to_string(step));
  }
};
struct HintedBelow : Hinted {};
struct Destroyer : OnlyUpdates {
  GameObject* victim = nullptr;
  void Update() override {
    OnlyUpdates::Update();
    if (victim) scene().Destroy(*victim);
    victim = nullptr;
  }
};

TEST(Scene, HintsAheadOfUpdatesComeInOrderToTheirOwnersOnly) {
  std::vector<std::string> log;
  Scene scene;
  std::vector<GameObject*> objects;
  std::vector<Ref<GameObject>> alive;
  std::vector<std::string> updates;  // what the frame must call, in order
  Destroyer* destroyer = nullptr;
  for (int i = 0; i < 90; ++i) {
    GameObject& o = scene.CreateObject("o" + std::to_string(i));
    objects.push_back(&o);
    alive.emplace_back(o);
    OnlyUpdates* b = nullptr;
    if (i == 30)
      b = destroyer = &o.AddComponent<Destroyer>();
    else
      switch (i % 5) {
        case 0:
        case 3:
          b = &o.AddComponent<Hinted>();
          break;
        case 1:
          b = &o.AddComponent<HintedBelow>();
          break;
        case 2:
          b = &o.AddComponent<OnlyUpdates>();
          break;
        case 4:
          o.AddComponent<Neither>();  // in the list of behaviours, out of the walk
          break;
      }
    if (!b) continue;
    b->log = &log;
    b->name = "b" + std::to_string(i);
  }
  destroyer->victim = objects[41];
  objects[45]->SetActive(false);
  objects[50]->GetComponent<Hinted>()->SetEnabled(false);
  for (GameObject* o : objects)
    if (o != objects[45] && o != objects[50])
      if (auto* b = o->GetComponent<OnlyUpdates>()) updates.push_back(b->name + ":Update");

  for (int frame = 0; frame < 3; ++frame) {
    log.clear();
    scene.Frame(0.02f);
    std::vector<std::string> called;
    for (const std::string& line : log)
      if (line.ends_with(":Update")) called.push_back(line);
    EXPECT_EQ(called, updates) << "frame " << frame;
    if (frame == 0) std::erase(updates, "b41:Update");

    int bothSteps = 0;
    for (const Ref<GameObject>& o : alive) {
      auto* b = o ? o->GetComponent<OnlyUpdates>() : nullptr;
      if (!b) continue;
      std::vector<std::string> mine;
      for (const std::string& line : log)
        if (line.starts_with(b->name + ":")) mine.push_back(line.substr(b->name.size() + 1));
      const bool hinted = dynamic_cast<Hinted*>(b) != nullptr;
      // Each step at most once (a walk may pass one by), step 0 first, both before the Update.
      const std::vector<std::vector<std::string>> allowed = {
          {"Update"}, {"hint0", "Update"}, {"hint1", "Update"}, {"hint0", "hint1", "Update"}};
      if (!hinted) {
        EXPECT_EQ(mine, (std::vector<std::string>{"Update"})) << b->name;
      } else if (b->isActiveAndEnabled()) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), mine), allowed.end()) << b->name;
      }
      if (mine == allowed[3]) ++bothSteps;
    }
    EXPECT_GT(bothSteps, 20) << "frame " << frame;
  }
}

TEST(Scene, DestroyTakesEffectAtEndOfFrameAndHandlesGoEmpty) {
  Scene scene;
  GameObject& o = scene.CreateObject("unit");
  GameObject& child = scene.CreateObject("hp", &o.transform());
  Ref<GameObject> ref(o), childRef(child);
  scene.Destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_EQ(scene.objectCount(), 2u);
  scene.Frame(0.1f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(Scene, DelayedDestroyRunsOnGameTime) {
  Scene scene;
  Ref<GameObject> ref(scene.CreateObject("vfx"));
  scene.Destroy(*ref, 1.0f);
  scene.time().timeScale = 0;
  for (int i = 0; i < 10; ++i) scene.Frame(0.5f);
  EXPECT_TRUE(ref);
  scene.time().timeScale = 1;
  scene.Frame(0.5f);
  EXPECT_TRUE(ref);
  scene.Frame(0.5f);
  EXPECT_FALSE(ref);
}

TEST(Scene, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
  std::vector<std::string> log;  // outlives the scene, which reports its teardown
  Scene scene;
  struct Spawner : Behaviour {
    std::vector<std::string>* log;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      AddRecorder(scene().CreateObject("b"), *log, "b");
    }
  };
  auto& s = scene.CreateObject("s").AddComponent<Spawner>();
  s.log = &log;
  scene.Frame(0.005f);
  EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
  log.clear();
  scene.Frame(0.005f);
  EXPECT_EQ(log, (std::vector<std::string>{"b:Start", "b:Update"}));
}

TEST(Scene, TemplateWakesAfterTheWholeTreeIsBuilt) {
  Scene scene;
  struct Holder : Behaviour {
    Ref<Transform> firePos;
    bool sawFirePosAtAwake = false;
    void Awake() override { sawFirePosAtAwake = bool(firePos); }
  };
  Prefab prefab{"unit", [](GameObject& root) {
                  auto& h = root.AddComponent<Holder>();
                  GameObject& fp = root.scene().CreateObject("firePos", &root.transform());
                  fp.transform().SetLocalPosition({0.5f, 1, 0});
                  h.firePos = fp.transform();
                }};
  GameObject& a = scene.Instantiate(prefab, Vec3{3, 0, 0}, Quat::Identity());
  GameObject& b = scene.Instantiate(prefab, Vec3{-3, 0, 0}, Quat::Identity());
  auto* ha = a.GetComponent<Holder>();
  auto* hb = b.GetComponent<Holder>();
  EXPECT_TRUE(ha->sawFirePosAtAwake);
  EXPECT_NE(ha->firePos.get(), hb->firePos.get());
  EXPECT_FLOAT_EQ(ha->firePos->position().x, 3.5f);
  EXPECT_FLOAT_EQ(hb->firePos->position().x, -2.5f);
}

TEST(Scene, InactiveObjectWakesWhenFirstActivated) {
  std::vector<std::string> log;  // outlives the scene, which reports its teardown
  Scene scene;
  GameObject& parent = scene.CreateObject("p");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("c", &parent.transform());
  AddRecorder(child, log, "c");
  EXPECT_TRUE(log.empty());
  scene.Frame(0.01f);
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

// What a behaviour reports of itself follows its object through every change of the hierarchy,
// and is already the new answer inside the callbacks that the change causes.
TEST(Scene, ActiveAndEnabledFollowsTheObjectThroughTheHierarchy) {
  struct Watcher : Behaviour {
    Behaviour* sibling = nullptr;
    std::vector<std::string>* seen = nullptr;
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Note(const char* what) {
      if (seen && sibling)
        seen->push_back(std::string(what) + (isActiveAndEnabled() ? " me" : " -") +
                        (sibling->isActiveAndEnabled() ? " sibling" : " -"));
    }
  };
  std::vector<std::string> seen, quiet;  // outlive the scene, which reports its teardown
  Scene scene;
  GameObject& root = scene.CreateObject("root");
  GameObject& mid = scene.CreateObject("mid", &root.transform());
  GameObject& leaf = scene.CreateObject("leaf", &mid.transform());
  GameObject& other = scene.CreateObject("other");
  auto& watcher = leaf.AddComponent<Watcher>();
  auto& plain = AddRecorder(leaf, quiet, "plain");
  watcher.sibling = &plain;
  watcher.seen = &seen;
  struct Step {
    const char* change;
    std::function<void()> apply;
    bool expected;
  };
  const Step steps[] = {
      {"root off", [&] { root.SetActive(false); }, false},
      {"root on", [&] { root.SetActive(true); }, true},
      {"mid off", [&] { mid.SetActive(false); }, false},
      {"leaf off under an inactive parent", [&] { leaf.SetActive(false); }, false},
      {"mid on, leaf still off", [&] { mid.SetActive(true); }, false},
      {"leaf on", [&] { leaf.SetActive(true); }, true},
      {"other off", [&] { other.SetActive(false); }, true},
      {"moved under the inactive other", [&] { leaf.transform().SetParent(&other.transform()); },
       false},
      {"other on", [&] { other.SetActive(true); }, true},
      {"moved back under mid", [&] { leaf.transform().SetParent(&mid.transform()); }, true},
      {"disabled", [&] { plain.SetEnabled(false); }, false},
      {"enabled", [&] { plain.SetEnabled(true); }, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.change);
    s.apply();
    EXPECT_EQ(plain.isActiveAndEnabled(), s.expected);
    EXPECT_EQ(watcher.isActiveAndEnabled(), leaf.activeInHierarchy());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"OnDisable - -", "OnEnable me sibling", "OnDisable - -",
                                            "OnEnable me sibling", "OnDisable - -",
                                            "OnEnable me sibling"}));
  watcher.seen = nullptr;

  // A component added to an inactive object is not running until the object is switched on.
  leaf.SetActive(false);
  auto& late = AddRecorder(leaf, quiet, "late");
  EXPECT_FALSE(late.isActiveAndEnabled());
  leaf.SetActive(true);
  EXPECT_TRUE(late.isActiveAndEnabled());
}

TEST(Transform, MirroringByScaleAndHalfTurnCancel) {
  Scene scene;
  GameObject& base = scene.CreateObject("base");
  GameObject& bar = scene.CreateObject("bar", &base.transform());
  base.transform().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(base.transform().IsMirrored());
  EXPECT_TRUE(bar.transform().IsMirrored());
  bar.transform().SetLocalScale({-1, 1, 1});
  EXPECT_FALSE(bar.transform().IsMirrored());
  bar.transform().SetLocalPosition({1.9f, 0, 0});
  EXPECT_FLOAT_EQ(bar.transform().position().x, -1.9f);

  GameObject& enemy = scene.CreateObject("enemy");
  enemy.transform().SetRotation(Quat::Euler(0, 180, 0));
  EXPECT_TRUE(enemy.transform().IsMirrored());
  EXPECT_NEAR(enemy.transform().right().x, -1.0f, 1e-6f);
}

// The world rotation and scale an object reports are those of its own and its ancestors' local
// values as they are now, bit for bit, after any change above it, asked for or not in between.
TEST(Transform, WorldRotationAndScaleFollowEveryChangeAbove) {
  Scene scene;
  GameObject& root = scene.CreateObject("root");
  GameObject& mid = scene.CreateObject("mid", &root.transform());
  GameObject& leaf = scene.CreateObject("leaf", &mid.transform());
  GameObject& other = scene.CreateObject("other");
  other.transform().SetLocalScale({0.5f, 3, 1});
  other.transform().SetLocalRotation(Quat::Euler(0, 0, 33));
  auto composed = [](const Transform& t) {
    Quat r = t.localRotation();
    Vec3 s = t.localScale();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
      r = p->localRotation() * r;
      s = Vec3::Scale(s, p->localScale());
    }
    return std::pair{r, s};
  };
  struct Step {
    const char* change;
    std::function<void()> apply;
  };
  const Step steps[] = {
      {"leaf scaled",
       [&] {
         leaf.transform().SetLocalScale({1.1f, 0.7f, 1});
       }},
      {"root scaled",
       [&] {
         root.transform().SetLocalScale({-1.3f, 0.9f, 1});
       }},
      {"mid turned", [&] { mid.transform().SetLocalRotation(Quat::Euler(0, 0, 17)); }},
      {"root turned", [&] { root.transform().SetLocalRotation(Quat::Euler(0, 180, 5)); }},
      {"root moved",
       [&] {
         root.transform().SetLocalPosition({2, 1, 0});
       }},
      {"leaf turned in the world", [&] { leaf.transform().SetRotation(Quat::Euler(0, 0, -40)); }},
      {"moved under other", [&] { leaf.transform().SetParent(&other.transform(), false); }},
      {"other scaled",
       [&] {
         other.transform().SetLocalScale({0.25f, 1.5f, 1});
       }},
      {"moved back, keeping its place", [&] { leaf.transform().SetParent(&mid.transform()); }},
      {"mid scaled",
       [&] {
         mid.transform().SetLocalScale({3, 3, 1});
       }},
  };
  // Asked after every change, then only after every third one.
  for (int every : {1, 3})
    for (size_t n = 0; n < std::size(steps); ++n) {
      SCOPED_TRACE(steps[n].change);
      steps[n].apply();
      if (n % size_t(every) != 0) continue;
      for (GameObject* o : {&root, &mid, &leaf}) {
        // Asked twice: the second answer comes from what the first one kept.
        for (int i = 0; i < 2; ++i) {
          const auto [r, sc] = composed(o->transform());
          const Quat got = o->transform().rotation();
          const Vec3 gs = o->transform().lossyScale();
          EXPECT_EQ(std::memcmp(&got, &r, sizeof r), 0) << o->name();
          EXPECT_EQ(std::memcmp(&gs, &sc, sizeof sc), 0) << o->name();
        }
      }
    }
}

TEST(Transform, ComponentLookupByBaseTypeOnParent) {
  struct BaseCtl : Behaviour {
    virtual int Kind() = 0;
  };
  struct Tower : BaseCtl {
    int Kind() override { return 2; }
  };
  Scene scene;
  GameObject& base = scene.CreateObject("base");
  base.AddComponent<Tower>();
  GameObject& collider = scene.CreateObject("collider", &base.transform());
  EXPECT_EQ(collider.GetComponent<BaseCtl>(), nullptr);
  ASSERT_NE(collider.GetComponentInParent<BaseCtl>(), nullptr);
  EXPECT_EQ(collider.GetComponentInParent<BaseCtl>()->Kind(), 2);
}

TEST(Scene, ComponentLookupGivesTheFirstOfItsTypeAsComponentsAreAdded) {
  struct Ctl : Behaviour {};
  struct Unit : Ctl {};
  struct Other : Behaviour {};
  Scene scene;
  GameObject& o = scene.CreateObject("o");
  // Each step adds a component (or none), then asks for every type in turn, twice over.
  struct Step {
    std::function<Component*(GameObject&)> add;
    int ctl, unit, other;  // the place of the expected answer among the components; -1: none
  };
  const std::vector<Step> steps = {
      {nullptr, -1, -1, -1},
      {[](GameObject& g) { return &g.AddComponent<Other>(); }, -1, -1, 0},
      {[](GameObject& g) { return &g.AddComponent<Unit>(); }, 1, 1, 0},
      {[](GameObject& g) { return &g.AddComponent<Ctl>(); }, 1, 1, 0},
      {[](GameObject& g) { return &g.AddComponent<Unit>(); }, 1, 1, 0},
  };
  std::vector<Component*> added;
  auto at = [&](int i) { return i < 0 ? nullptr : added[size_t(i)]; };
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].add) added.push_back(steps[i].add(o));
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(o.GetComponent<Ctl>(), at(steps[i].ctl)) << i;
      EXPECT_EQ(o.GetComponent<Ctl>(), at(steps[i].ctl)) << i;
      EXPECT_EQ(o.GetComponent<Unit>(), at(steps[i].unit)) << i;
      EXPECT_EQ(o.GetComponent<const Other>(), at(steps[i].other)) << i;
      EXPECT_EQ(o.GetComponent<Behaviour>(), at(steps[i].other)) << i;
    }
  }
  // A component added while the object is still being built (by a template) counts as well.
  Prefab prefab{"built", [](GameObject& root) {
                  EXPECT_EQ(root.GetComponent<Ctl>(), nullptr);
                  Ctl& ctl = root.AddComponent<Ctl>();
                  EXPECT_EQ(root.GetComponent<Ctl>(), &ctl);
                }};
  GameObject& built = scene.Instantiate(prefab);
  EXPECT_NE(built.GetComponent<Ctl>(), nullptr);
  EXPECT_EQ(built.GetComponent<Unit>(), nullptr);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

template <int N>
struct NumberedPart final : Component {};

// More kinds than the memo keeps: past its room each question is asked again, never answered
// with another type's answer.
template <int... N>
void AskEachKindTwice(std::integer_sequence<int, N...>) {
  Scene s;
  GameObject& o = s.CreateObject("parts");
  std::vector<Component*> parts{&o.AddComponent<NumberedPart<N>>()...};
  std::vector<int> asked(parts.size(), 0);
  TypeMemo<int> memo;
  auto ask = [&](const Component& c) {
    for (size_t i = 0; i < parts.size(); ++i)
      if (typeid(c) == typeid(*parts[i])) return ++asked[i], int(i);
    return -1;
  };
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(memo.Get(*parts[i], ask), int(i));
  int kept = 0;
  for (int n : asked) kept += n == 1;
  EXPECT_GE(kept, 64) << "the first kinds are asked once";
  for (int n : asked) EXPECT_LE(n, 2);
}

TEST(TypeMemo, GivesEachTypeItsOwnAnswerAskingOnceWhileThereIsRoom) {
  AskEachKindTwice(std::make_integer_sequence<int, 200>{});
}

}  // namespace
}  // namespace gh

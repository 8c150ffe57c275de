// The scene's object lifetime and frame order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/scene.h"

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

}  // namespace
}  // namespace gh

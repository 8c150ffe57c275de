// The physics layer as the battle uses it: queries during fixed steps, layers set after the
// colliders exist, transform-driven projectiles hitting triggers, bodies driven by velocity and
// position steps, mirrored units and bases whose collider sits on a child.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/layers.h"
#include "engine/physics_body.h"
#include "engine/ref.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"

namespace gh {
namespace {

// Drives small scenes frame by frame and reads the outcome back through overlap queries and
// through a log that trigger callbacks append to. The fixture owns the scene, its layer names and
// that log; its helpers build objects, and behaviours on them move, destroy or listen. Log lines
// and query results are compared in order, so the order of creation and of components is part of
// what is tested. The last test needs no fixture: it compares poses with plain trigonometry, bit
// for bit.
constexpr float kStep = 0.02f;  // one frame, one fixed step

// The listener's name comes before the ">" and the object it touched after it, so a contact
// between two listeners gives two lines. The log is borrowed and must outlive the behaviour.
struct TriggerLog : Behaviour {
  explicit TriggerLog(std::vector<std::string>& l) : log(&l) {}
  std::vector<std::string>* log;
  void OnTriggerEnter2D(Collider2D& other) override {
    log->push_back(gameObject().name() + ">" + other.gameObject().name());
  }
};

struct MoveEachFrame : Behaviour {
  explicit MoveEachFrame(Vec3 d) : delta(d) {}
  Vec3 delta;
  void Update() override { transform().Translate(delta); }
};

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.layers().SetLayerName(8, "Warrior");
    scene.layers().SetLayerName(9, "Enemy");
    scene.layers().SetLayerName(10, "Projectile");
  }

  // Place and layer are set before the collider is added, so queries can find it there before the
  // first step has run.
  GameObject& Circle(const char* name, Vec2 at, float radius, int layer = 0) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(at);
    o.SetLayer(layer);
    o.AddComponent<CircleCollider2D>(radius);
    return o;
  }
  // A projectile: a dynamic body moved by its transform, with a trigger.
  GameObject& Projectile(const char* name, Vec2 at, bool trigger = true) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(at);
    o.SetLayer(10);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>(0.1f, Vec2{}, trigger);
    o.AddComponent<TriggerLog>(log);
    return o;
  }
  std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (Collider2D* c : hits) out.push_back(c->gameObject().name());
    return out;
  }
  // Uses a small probe and no mask, so it asks whether some collider lies at, or within the radius
  // of, a point.
  bool Finds(Vec2 at, float radius = 0.05f) {
    return scene.physics().OverlapCircle(at, radius) != nullptr;
  }

  // Members are destroyed in reverse order of declaration; swapping these two would leave the
  // TriggerLog components with a dangling pointer during the scene's teardown.
  std::vector<std::string> log;  // outlives the scene
  Scene scene;
};

TEST_F(Physics2DTest, LayerNamesAndMasks) {
  LayerNames& names = scene.layers();
  EXPECT_EQ(names.NameToLayer("Default"), 0);
  EXPECT_EQ(names.NameToLayer("Enemy"), 9);
  EXPECT_EQ(names.NameToLayer("Nowhere"), -1);
  EXPECT_EQ(names.LayerToName(8), "Warrior");
  // The unknown name adds no bit, so the mask is 256 + 512 and not an error.
  EXPECT_EQ(names.GetMask({"Warrior", "Enemy", "Nowhere"}), (1u << 8) | (1u << 9));
  std::string error;
  EXPECT_FALSE(names.SetLayerName(3, "Enemy", &error));
  EXPECT_EQ(error, "layer name \"Enemy\" is already used by layer 9");
  EXPECT_FALSE(names.SetLayerName(32, "Far", &error));
  EXPECT_EQ(error, "layer 32 is outside 0..31");
}

// Each scene names its own layers: another scene's names neither show nor change them.
TEST_F(Physics2DTest, EverySceneHasItsOwnLayerNames) {
  Scene other;
  EXPECT_EQ(other.layers().NameToLayer("Enemy"), -1);
  EXPECT_TRUE(other.layers().SetLayerName(3, "Enemy"));
  EXPECT_EQ(other.layers().NameToLayer("Enemy"), 3);
  EXPECT_EQ(scene.layers().NameToLayer("Enemy"), 9);
  EXPECT_EQ(scene.layers().LayerToName(3), "");
}

TEST_F(Physics2DTest, ResultsFollowMaskAndCreationOrderAndExactShapes) {
  // Spread so that the broad-phase tree's order differs from creation order.
  const int layers[] = {8, 9, 8, 8, 9, 0, 8};
  // With the heights given below, every centre lies within 1 of the origin, so the mask alone
  // decides which of the seven are found.
  const float xs[] = {0.9f, -0.8f, -0.2f, 0.5f, 0.1f, 0.0f, -0.6f};
  std::vector<std::string> warriors;
  for (int i = 0; i < 7; ++i) {
    std::string name = "u" + std::to_string(i);
    Circle(name.c_str(), {xs[i], float(i % 3) * 0.3f}, 0.2f, layers[i]);
    if (layers[i] == 8) warriors.push_back(name);
  }
  // Its box overlaps the query's box but the circles are 1.70 apart, beyond 1 + 0.5.
  Circle("corner", {1.2f, 1.2f}, 0.5f, 8);
  auto& box = scene.CreateObject("box");
  box.SetLayer(9);
  box.transform().SetPosition(Vec3{0, -1.4f, 0});
  // The box is 1 high and centred at -1.4, so its top edge is at -0.9 and reaches into the query
  // circle of radius 1.
  box.AddComponent<BoxCollider2D>(Vec2{4, 1}, Vec2{}, true);  // a trigger, touching from below

  const uint32_t warrior = scene.layers().GetMask({"Warrior"});
  EXPECT_EQ(Names(scene.physics().OverlapCircleAll({0, 0}, 1.0f, warrior)), warriors);
  // The single query must return the earliest created match, the same as the first entry of the
  // full list.
  EXPECT_EQ(scene.physics().OverlapCircle({0, 0}, 1.0f, warrior)->gameObject().name(), "u0");
  EXPECT_EQ(
      Names(scene.physics().OverlapCircleAll({0, 0}, 1.0f, scene.layers().GetMask({"Enemy"}))),
      (std::vector<std::string>{"u1", "u4", "box"}));
  EXPECT_EQ(scene.physics().OverlapCircle({0, 0}, 1.0f, 0), nullptr);
  scene.Frame(kStep);  // the order is the same after a step moved nothing
  EXPECT_EQ(Names(scene.physics().OverlapCircleAll({0, 0}, 1.0f, warrior)), warriors);
}

TEST_F(Physics2DTest, ObjectDestroyedThisFrameIsFoundUntilTheFrameEnds) {
  struct Killer : Behaviour {
    Ref<GameObject> victim;
    void FixedUpdate() override {
      // The reference turns false once its object is gone, so the second step does not destroy it
      // again.
      if (victim) scene().Destroy(*victim);
    }
  };
  struct Prober : Behaviour {
    std::vector<size_t> counts;
    void FixedUpdate() override {
      counts.push_back(scene().physics().OverlapCircleAll({0, 0}, 1.0f).size());
    }
  };
  Ref<GameObject> victim(Circle("unit", {0.5f, 0}, 0.3f));
  scene.CreateObject("killer").AddComponent<Killer>().victim = victim;
  Prober& prober = scene.CreateObject("prober").AddComponent<Prober>();
  scene.Frame(kStep);
  EXPECT_FALSE(victim);
  scene.Frame(kStep);
  // The first step still counts the victim and the second does not: destruction takes effect at
  // the end of the frame, so queries within one step do not depend on who destroyed what.
  EXPECT_EQ(prober.counts, (std::vector<size_t>{1, 0}));
}

TEST_F(Physics2DTest, QueriesAndContactsFollowALayerSetAfterTheColliderExists) {
  GameObject& unit = Circle("unit", {0, 0}, 0.5f);
  unit.AddComponent<TriggerLog>(log);
  const uint32_t enemy = scene.layers().GetMask({"Enemy"});
  EXPECT_FALSE(scene.physics().OverlapCircle({0, 0}, 1, enemy));
  unit.SetLayer(9);
  EXPECT_TRUE(scene.physics().OverlapCircle({0, 0}, 1, enemy));
  EXPECT_FALSE(scene.physics().OverlapCircle({0, 0}, 1, scene.layers().GetMask({"Default"})));

  // Projectiles pass through enemies here; once the unit changes side it is hit at once.
  scene.physics().IgnoreLayerCollision(10, 9);
  // Asked with the layers the other way round, because the rule holds for the pair and not for an
  // order.
  EXPECT_TRUE(scene.physics().GetIgnoreLayerCollision(9, 10));
  Projectile("shot", {0, 0});
  scene.Frame(kStep);
  EXPECT_TRUE(log.empty());
  // The two already overlap and neither moves, so the contact has to begin from the layer change
  // alone.
  unit.SetLayer(8);
  scene.Frame(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"unit>shot", "shot>unit"}));
  // An overlap that goes on raises no second enter.
  scene.Frame(kStep);
  EXPECT_EQ(log.size(), 2u);
}

// At least one side is a trigger in each row, so the shot is expected to pass through the wall.
struct PassCase {
  const char* name;
  bool shotIsTrigger, wallIsTrigger;
};

class TransformDrivenShot : public Physics2DTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TransformDrivenShot, EntersAStaticColliderOnceWhilePassingThrough) {
  const PassCase& c = GetParam();
  GameObject& wall = scene.CreateObject("wall");
  wall.AddComponent<BoxCollider2D>(Vec2{0.5f, 2}, Vec2{}, c.wallIsTrigger);
  wall.AddComponent<TriggerLog>(log);
  GameObject& shot = Projectile("shot", {-3, 0}, c.shotIsTrigger);
  shot.AddComponent<MoveEachFrame>(Vec3{0.1f, 0, 0});
  // A frame is shorter than the 0.02 s step, so some frames run no step and the shot can move 0.2
  // between two steps. The wall spans -0.25 to 0.25, so several steps see the overlap, yet each
  // side must log one enter.
  for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60);  // 6 units at 6 per second, 50 steps
  // The shot starts at -3 and covers 6, so it ends near 3; a wall that held it back would leave it
  // short of this.
  EXPECT_GT(shot.transform().position().x, 2.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"wall>shot", "shot>wall"}));
}

INSTANTIATE_TEST_SUITE_P(Physics2D, TransformDrivenShot,
                         ::testing::Values(PassCase{"TriggerShotSolidWall", true, false},
                                           PassCase{"SolidShotTriggerWall", false, true},
                                           PassCase{"TriggerShotTriggerWall", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, VelocityPersistsAndMovePositionLeavesItUnchanged) {
  GameObject& unit = scene.CreateObject("unit");
  auto& rb = unit.AddComponent<Rigidbody2D>();
  unit.AddComponent<CircleCollider2D>(0.25f);
  rb.SetVelocity({1, 0});
  // Five steps of 0.02 s at speed 1 give 0.1.
  for (int i = 0; i < 5; ++i) scene.Frame(kStep);
  EXPECT_NEAR(rb.position().x, 0.1f, 1e-5f);
  EXPECT_EQ(rb.velocity(), (Vec2{1, 0}));

  // The x given is where the body already is, so a change in x during the next step could come
  // only from the velocity.
  rb.MovePosition({0.1f, 0.5f});
  EXPECT_NEAR(rb.position().y, 0, 1e-6f);  // only in the next step
  scene.Frame(kStep);
  // The move replaces the velocity's share of this step: x stays at 0.1 instead of reaching 0.12.
  // The velocity itself survives and adds its 0.02 in the step after.
  EXPECT_NEAR(unit.transform().position().x, 0.1f, 1e-5f);
  EXPECT_NEAR(unit.transform().position().y, 0.5f, 1e-5f);
  EXPECT_EQ(rb.velocity(), (Vec2{1, 0}));
  scene.Frame(kStep);
  EXPECT_NEAR(rb.position().x, 0.12f, 1e-5f);
  EXPECT_NEAR(rb.position().y, 0.5f, 1e-5f);
  // The collider went along with the body.
  EXPECT_TRUE(Finds({0.12f, 0.5f}));
  EXPECT_FALSE(Finds({0, 0}));
}

// Each row arranges a parent and a child, and names the side on which a collider offset by 1 along
// x has to appear.
struct MirrorCase {
  const char* name;
  float expectedX;  // where the collider with offset (1, 0) ends up
  void (*arrange)(Transform& parent, Transform& child);
  bool afterCreation;  // mirrored once the collider exists (a unit's Flip)
};

class MirroredOffset : public Physics2DTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirroredOffset, MirrorsTheColliderOffset) {
  const MirrorCase& c = GetParam();
  GameObject& parent = scene.CreateObject("base");
  GameObject& child = scene.CreateObject("unit", &parent.transform());
  if (!c.afterCreation) c.arrange(parent.transform(), child.transform());
  child.AddComponent<Rigidbody2D>();
  child.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}, Vec2{1, 0});
  if (c.afterCreation) {
    c.arrange(parent.transform(), child.transform());
    // A change made after the collider exists needs a step to reach it; the other rows are queried
    // without one.
    scene.Frame(kStep);
  }
  EXPECT_TRUE(Finds({c.expectedX, 0}));
  // The opposite side must be empty too, or a collider left behind at the old place would go
  // unnoticed.
  EXPECT_FALSE(Finds({-c.expectedX, 0}));
}

INSTANTIATE_TEST_SUITE_P(Physics2D, MirroredOffset,
                         ::testing::Values(MirrorCase{"NegativeScaleX", -1,
                                                      [](Transform&, Transform& t) {
                                                        t.SetLocalScale({-1, 1, 1});
                                                      },
                                                      false},
                                           MirrorCase{"HalfTurnAboutY", -1,
                                                      [](Transform&, Transform& t) {
                                                        // Half a turn about the y axis takes (1, 0, 0) to
                                                        // (-1, 0, 0), which in the plane is the same as a
                                                        // mirror.
                                                        t.SetLocalRotation(Quat::Euler(0, 180, 0));
                                                      },
                                                      false},
                                           MirrorCase{"ParentAndChildMirrorsCancel", 1,
                                                      [](Transform& p, Transform& t) {
                                                        // The two scales multiply to +1, so the offset stays
                                                        // on the right.
                                                        p.SetLocalScale({-1, 1, 1});
                                                        t.SetLocalScale({-1, 1, 1});
                                                      },
                                                      false},
                                           MirrorCase{"FlippedAfterCreation", -1,
                                                      [](Transform&, Transform& t) {
                                                        t.Rotate(Quat::Euler(0, 180, 0));
                                                      },
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, ChildCollidersJoinTheNearestBodyOrStandStatic) {
  // A base: no body anywhere, so its collider child is static and follows its transform.
  GameObject& base = scene.CreateObject("base");
  GameObject& baseCollider = scene.CreateObject("baseCollider", &base.transform());
  // The box's centre is 0.5 from the base, so moving the base to x = 5 must bring it to 5.5 and
  // leave nothing at 0.5.
  auto& baseBox = baseCollider.AddComponent<BoxCollider2D>(Vec2{1, 2}, Vec2{0.5f, 0});
  EXPECT_EQ(baseBox.attachedRigidbody(), nullptr);
  EXPECT_TRUE(baseBox.isInWorld());
  base.transform().SetPosition(Vec3{5, 0, 0});
  scene.Frame(kStep);
  EXPECT_TRUE(Finds({5.5f, 0}));
  EXPECT_FALSE(Finds({0.5f, 0}));

  // A unit built collider first: the body added after it takes in its own and its child's.
  Prefab unitPrefab{"unit", [this](GameObject& root) {
                      root.AddComponent<CircleCollider2D>(0.2f);
                      GameObject& hitbox = scene.CreateObject("hitbox", &root.transform());
                      hitbox.transform().SetLocalPosition({0, 1, 0});
                      hitbox.AddComponent<CircleCollider2D>(0.2f, Vec2{}, true);
                      hitbox.AddComponent<TriggerLog>(log);
                      // Added last on purpose for the test: both colliders exist by now and have
                      // to be taken over by this body.
                      root.AddComponent<Rigidbody2D>();
                      root.AddComponent<TriggerLog>(log);
                    }};
  GameObject& unit = scene.Instantiate(unitPrefab);
  auto* rb = unit.GetComponent<Rigidbody2D>();
  auto* hitbox = unit.transform().GetChild(0)->gameObject().GetComponent<Collider2D>();
  EXPECT_EQ(unit.GetComponent<Collider2D>()->attachedRigidbody(), rb);
  EXPECT_EQ(hitbox->attachedRigidbody(), rb);

  rb->SetVelocity({2, 0});
  // Ten steps at speed 2 carry the unit 0.4 along x, and the hitbox one unit above it goes along.
  for (int i = 0; i < 10; ++i) scene.Frame(kStep);
  EXPECT_TRUE(Finds({0.4f, 1}));
  EXPECT_FALSE(Finds({0, 1}));

  // A trigger contact reaches the object that has the collider, not the body's object.
  GameObject& zone = scene.CreateObject("zone");
  // The hitbox is at (0.4, 1), 0.3 away and within the two radii of 0.2 each; the unit's own
  // circle is 1.3 away. So the zone can touch the hitbox alone.
  zone.transform().SetPosition(Vec3{0.4f, 1.3f, 0});
  zone.AddComponent<CircleCollider2D>(0.2f);
  rb->SetVelocity({0, 0});
  scene.Frame(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"hitbox>zone"}));
}

// A collider follows its object into and out of a body between steps, at the next step, however
// many steps it kept its body before.
TEST_F(Physics2DTest, AMovedColliderJoinsTheBodyItHasNowAtTheNextStep) {
  GameObject& unit = scene.CreateObject("unit");
  Rigidbody2D* unitBody = &unit.AddComponent<Rigidbody2D>();
  GameObject& carrier = scene.CreateObject("carrier", &unit.transform());
  Rigidbody2D* carrierBody = nullptr;
  Rigidbody2D* none = nullptr;
  GameObject& loose = scene.CreateObject("loose");
  auto& box = loose.AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
  struct Case {
    const char* change;
    std::function<void()> apply;
    // A pointer to the pointer, since carrierBody is still null when the table is built and is
    // filled in by a later row's change.
    Rigidbody2D** expected;
  };
  // Each row starts from the state the row before it left, so their order matters. A carrier
  // without a body passes the box on to the unit's body; once it has its own, that nearer one
  // wins.
  const Case cases[] = {
      {"stays alone", [] {}, &none},
      {"under the unit", [&] { loose.transform().SetParent(&unit.transform()); }, &unitBody},
      {"back out", [&] { loose.transform().SetParent(nullptr); }, &none},
      {"under the unit's carrier", [&] { loose.transform().SetParent(&carrier.transform()); },
       &unitBody},
      {"the carrier gains a body", [&] { carrierBody = &carrier.AddComponent<Rigidbody2D>(); },
       &carrierBody},
      {"out again", [&] { loose.transform().SetParent(nullptr); }, &none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    for (int i = 0; i < 3; ++i) scene.Frame(kStep);
    EXPECT_EQ(box.attachedRigidbody(), *c.expected);
    EXPECT_TRUE(box.isInWorld());
  }
}

// Two units lie on the same spot, so one step queues contacts with both before the first callback
// runs.
TEST_F(Physics2DTest, CallbacksMayDisableOrDestroyWhatOtherContactsStillName) {
  // The shot switches itself off and kills its first victim while a second contact is queued.
  struct SelfDisabling : Behaviour {
    std::vector<std::string>* log;
    void OnTriggerEnter2D(Collider2D& other) override {
      log->push_back("shot>" + other.gameObject().name());
      scene().Destroy(other.gameObject());
      gameObject().SetActive(false);
    }
  };
  for (const char* name : {"a", "b"}) {
    Circle(name, {0, 0}, 0.3f).AddComponent<TriggerLog>(log);
  }
  GameObject& shot = scene.CreateObject("shot");
  shot.AddComponent<Rigidbody2D>();
  shot.AddComponent<CircleCollider2D>(0.1f, Vec2{}, true);
  shot.AddComponent<SelfDisabling>().log = &log;
  scene.Frame(kStep);
  // The second contact still reaches "b", although the shot is inactive by then, but the disabled
  // shot hears no more. Its missing "shot>b" is also why "b" is not destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"a>shot", "shot>a", "b>shot"}));
  EXPECT_EQ(Names(scene.physics().OverlapCircleAll({0, 0}, 1)), (std::vector<std::string>{"b"}));
}

TEST_F(Physics2DTest, EveryListenerHearsItsContactsWhereverItStandsAmongDeafBehaviours) {
  // The target's behaviours hear nothing but the last; one comes later, one is off at first.
  struct Deaf : Behaviour {};
  GameObject& target = Circle("target", {0, 0}, 0.3f);
  target.AddComponent<Deaf>();
  auto& late = target.AddComponent<TriggerLog>(log);
  late.SetEnabled(false);
  target.AddComponent<Deaf>();
  target.AddComponent<TriggerLog>(log);
  std::vector<std::string> heard;
  // Fires a new projectile at the target and returns the target's lines only. Earlier shots still
  // lie there and log their own contact with the new one, which would blur the count.
  auto shoot = [&](const char* name) {
    log.clear();
    Projectile(name, {0, 0});
    scene.Frame(kStep);
    heard.clear();
    for (const std::string& line : log)
      if (line.starts_with("target")) heard.push_back(line);
    return heard;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(shoot("s1"), (Lines{"target>s1"}));
  EXPECT_EQ(shoot("s2"), (Lines{"target>s2"}));
  // Enabling a listener after contacts have already been delivered must count from the next
  // contact on, as must adding one further down.
  late.SetEnabled(true);
  EXPECT_EQ(shoot("s3"), (Lines{"target>s3", "target>s3"}));
  target.AddComponent<Deaf>();
  target.AddComponent<TriggerLog>(log);
  EXPECT_EQ(shoot("s4"), (Lines{"target>s4", "target>s4", "target>s4"}));
  // A shot whose own behaviours are all deaf is heard by the listeners it touches: the target's
  // and the earlier shots' (which stay where they were fired).
  GameObject& quiet = scene.CreateObject("quiet");
  quiet.AddComponent<Rigidbody2D>();
  quiet.AddComponent<CircleCollider2D>(0.1f, Vec2{}, true);
  quiet.AddComponent<Deaf>();
  log.clear();
  scene.Frame(kStep);
  // Three lines come from the target's listeners and one from each of the four earlier shots, in
  // creation order. The quiet object adds none of its own.
  EXPECT_EQ(log, (Lines{"target>quiet", "target>quiet", "target>quiet", "s1>quiet", "s2>quiet",
                        "s3>quiet", "s4>quiet"}));
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// A body's pose and a collider's place on it, bit for bit what the trigonometry gives, however
// the object is turned, mirrored or squashed and however the body is turned.
TEST(BodyPose, IsWhatTheTrigonometryGivesBitForBit) {
  struct Case {
    const char* name;
    Quat rotation;
    Vec3 scale;
  };
  // The rows cover upright, mirrored, turned and flattened objects; the one scaled to 0 in y has
  // no y axis left to read an angle from.
  const Case cases[] = {
      {"upright", Quat{}, {1, 1, 1}},
      {"mirrored", Quat::Euler(0, 180, 0), {1, 1, 1}},
      {"flipped in x", Quat{}, {-1, 1, 1}},
      {"turned", Quat::AxisAngle({0, 0, 1}, 33), {1, 1, 1}},
      {"a hair turned", Quat::AxisAngle({0, 0, 1}, 1e-4f), {1, 1, 1}},
      {"upside down", Quat::AxisAngle({0, 0, 1}, 180), {1, 1, 1}},
      {"on its side", Quat::AxisAngle({0, 0, 1}, -90), {2, 0.5f, 1}},
      {"squashed flat", Quat{}, {1.5f, 0, 1}},
      {"flipped in y", Quat{}, {1, -1, 1}},
  };
  // Comparing bits tells -0.0 from 0.0, which an ordinary comparison treats as equal.
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  for (const Case& c : cases) {
    Scene scene;
    GameObject& o = scene.CreateObject(c.name);
    o.transform().SetPosition({1.25f, -0.5f, 0});
    o.transform().SetRotation(c.rotation);
    o.transform().SetLocalScale(c.scale);
    const float* m = o.transform().localToWorld().m;
    // A turn by t puts the y axis at (-sin t, cos t), so this gives t back, and a mirror in x does
    // not change it. The x axis serves when the y axis has shrunk to nothing.
    const float angle = (m[4] != 0 || m[5] != 0) ? std::atan2(-m[4], m[5]) : std::atan2(m[1], m[0]);
    const Pose2 pose = PoseOf(o.transform());
    EXPECT_EQ(bits(pose.angle), bits(angle)) << c.name;
    // Besides the object's own pose, the bodies include one at angle 0, one at -0.0 and one turned
    // on its own account, since a collider may sit on a body that is turned differently.
    for (Pose2 body : {pose, Pose2{{1.25f, -0.5f}, 0.0f}, Pose2{{1.0f, 0.0f}, -0.0f},
                       Pose2{{0.5f, 0.25f}, 0.7f}}) {
      const float cs = std::cos(body.angle), sn = std::sin(body.angle);
      // Turns a vector back by the body's angle: with a body at 90 degrees, (0, 1) becomes (1, 0).
      auto unturn = [&](float x, float y) { return Vec2{cs * x + sn * y, -sn * x + cs * y}; };
      const Vec2 col0 = unturn(m[0], m[1]), col1 = unturn(m[4], m[5]);
      // The origin is first taken relative to the body's position and then turned back; the two
      // axes are directions and need no shift.
      const Vec2 t0 = unturn(m[12] - body.position.x, m[13] - body.position.y);
      const Affine2 got = RelativeTo(o.transform(), body);
      const float want[] = {col0.x, col0.y, col1.x, col1.y, t0.x, t0.y};
      const float have[] = {got.a, got.b, got.c, got.d, got.tx, got.ty};
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bits(have[i]), bits(want[i])) << c.name << " body turned " << body.angle;
    }
  }
}

}  // namespace
}  // namespace gh

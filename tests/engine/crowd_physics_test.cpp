// Crowd layers and the lane index: a crowd collider out of the broad phase must move, be found
// and report trigger contacts exactly as the same collider with a fixture; the lane index's
// searches must choose what a circle query's hit list leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/lane_index.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"

namespace gh {
namespace {

constexpr int kWarrior = 8, kEnemy = 9, kShot = 10, kBase = 11;

struct StepLog : Behaviour {
  StepLog(std::vector<std::string>& l, const int& s) : log(&l), step(&s) {}
  std::vector<std::string>* log;
  const int* step;
  void OnTriggerEnter2D(Collider2D& other) override {
    log->push_back(std::to_string(*step) + ":" + gameObject().name() + ">" +
                   other.gameObject().name());
  }
};

struct MoveEachFrame : Behaviour {
  explicit MoveEachFrame(Vec3 d) : delta(d) {}
  Vec3 delta;
  void Update() override { transform().Translate(delta); }
};

void UnitLayers(Scene& scene, bool crowd) {
  for (int a : {kWarrior, kEnemy})
    for (int b : {kWarrior, kEnemy}) scene.physics().IgnoreLayerCollision(a, b);
  scene.physics().IgnoreLayerCollision(kShot, kShot);
  if (crowd)
    for (int layer : {kWarrior, kEnemy}) scene.physics().SetCrowdLayer(layer);
}

// A unit as the battle makes one: a dynamic body with a raised trigger circle.
GameObject& Unit(Scene& scene, std::vector<std::string>& log, const int& step, std::string name,
                 Vec2 at, Vec2 velocity, bool enemy) {
  GameObject& o = scene.CreateObject(std::move(name));
  o.SetLayer(kWarrior);
  auto& body = o.AddComponent<Rigidbody2D>();
  o.AddComponent<CircleCollider2D>(0.3f, Vec2{0.05f, 0.45f}, true);
  o.AddComponent<StepLog>(log, step);
  o.transform().SetPosition(at);
  if (enemy) {
    o.SetLayer(kEnemy);
    o.transform().Rotate(Quat::Euler(0, 180, 0));
  }
  body.SetVelocity(velocity);
  return o;
}

// What a battle does to its units and shots, step by step, with the trigger calls and every
// unit's position in bits.
struct Record {
  std::vector<std::string> log;
  std::vector<uint32_t> positions;
  bool allCrowd = true;
};

Record PlayScene(bool crowd) {
  Record r;
  int step = 0;
  Scene scene(5);
  UnitLayers(scene, crowd);
  GameObject& base = scene.CreateObject("base");
  base.SetLayer(kBase);
  base.transform().SetPosition({4, 0, 0});
  base.AddComponent<BoxCollider2D>(Vec2{1, 3}, Vec2{0, 1}, true);
  base.AddComponent<StepLog>(r.log, step);
  std::vector<GameObject*> units;
  Random random(11);
  for (int i = 0; i < 24; ++i) {
    const bool enemy = i % 2 == 1;
    const Vec2 at{random.Range(-3.0f, 3.0f), random.Range(-0.4f, 0.1f)};
    const Vec2 v{enemy ? -random.Range(0.2f, 1.5f) : random.Range(0.2f, 1.5f), 0};
    units.push_back(&Unit(scene, r.log, step, "u" + std::to_string(i), at, v, enemy));
  }
  // Stands in the base, touching it, while it goes out and comes back.
  GameObject& camper = Unit(scene, r.log, step, "camper", {4, 0}, {}, false);
  for (step = 0; step < 240; ++step) {
    if (step % 10 == 0) {  // a shot each way across the crowd
      for (float dir : {1.0f, -1.0f}) {
        GameObject& shot = scene.CreateObject("s" + std::to_string(step) + (dir > 0 ? "r" : "l"));
        shot.SetLayer(kShot);
        shot.transform().SetPosition({-5 * dir, 0.4f, 0});
        shot.AddComponent<Rigidbody2D>();
        shot.AddComponent<CircleCollider2D>(0.1f, Vec2{}, true);
        shot.AddComponent<StepLog>(r.log, step);
        shot.AddComponent<MoveEachFrame>(Vec3{0.13f * dir, 0, 0});
        scene.Destroy(shot, 1.5f);
      }
    }
    if (step == 50) scene.Destroy(*units[3]);
    if (step == 70) {  // out and back between two steps: the contact begins again
      camper.SetActive(false);
      camper.SetActive(true);
    }
    if (step == 80) camper.SetActive(false);  // and after a step away
    if (step == 81) camper.SetActive(true);
    if (step == 90) units[6]->SetLayer(kWarrior);
    if (step == 100) units[8]->GetComponent<Rigidbody2D>()->MovePosition({1, -0.2f});
    if (step == 120) units[10]->GetComponent<CircleCollider2D>()->SetRadius(0.6f);
    // Units that stand still, then are moved while they stand: by their transform, by a
    // position step, by a new offset of their circle, by a velocity again.
    Rigidbody2D& stopper = *units[12]->GetComponent<Rigidbody2D>();
    Rigidbody2D& waiter = *units[14]->GetComponent<Rigidbody2D>();
    if (step == 20 || step == 140) stopper.SetVelocity({0, 0});
    if (step >= 40 && step < 50)  // places whose sums with the offset round
      units[12]->transform().SetPosition(
          Vec3{-1.3712345f + 0.0123457f * float(step), 0.2134567f - 0.00731f * float(step), 0});
    if (step == 60) stopper.MovePosition({-1.1f, 0.05f});
    if (step == 75) stopper.SetVelocity({0.3f, 0.01f});
    if (step == 30) waiter.SetVelocity({0, 0});
    if (step == 55) units[14]->GetComponent<CircleCollider2D>()->SetOffset({0.11f, 0.37f});
    if (step == 85) units[14]->transform().SetPosition(Vec3{2.9f, -0.33f, 0});
    if (step == 86) units[14]->transform().SetPosition(Vec3{2.9f, -0.33f, 0});
    if (step == 150) waiter.SetVelocity({-0.7f, 0});
    // A unit that leaves the crowd for a while, for a layer that touches it, amid its units.
    if (step == 160) units[16]->SetLayer(kShot);
    if (step == 168) units[16]->SetLayer(kWarrior);
    if (step == 175)  // many out and back at once, a shot amid the crowd among them
      for (GameObject* o : {units[0], units[1], units[2], units[5], &camper, scene.Find("s150r"),
                            scene.Find("s150l")}) {
        o->SetActive(false);
        o->SetActive(true);
      }
    scene.Frame(0.02f);
    for (size_t i = 0; i < units.size(); ++i) {
      if (i == 3) continue;
      const Vec3 p = units[i]->transform().position();
      r.positions.push_back(std::bit_cast<uint32_t>(p.x));
      r.positions.push_back(std::bit_cast<uint32_t>(p.y));
      if (auto* c = units[i]->GetComponent<CircleCollider2D>();
          c && c->isInWorld() && units[i]->layer() != kShot)
        r.allCrowd = r.allCrowd && c->isCrowd();
    }
    // Queries see the crowd as they see fixtures.
    for (Collider2D* c : scene.physics().OverlapCircleAll({0, 0.3f}, 0.7f))
      r.log.push_back(std::to_string(step) + ":query " + c->gameObject().name());
  }
  return r;
}

TEST(CrowdLayer, PlaysTheSameStepsAsFixturesDo) {
  const Record withFixtures = PlayScene(false);
  const Record asCrowd = PlayScene(true);
  EXPECT_TRUE(asCrowd.allCrowd);
  EXPECT_FALSE(withFixtures.allCrowd);
  // Shots and the base met the units, more than once each.
  size_t shotHits = 0, baseHits = 0;
  for (const std::string& line : withFixtures.log) {
    shotHits += line.find(">u") != std::string::npos && line.find(":s") != std::string::npos;
    baseHits += line.find(":base>u") != std::string::npos;
  }
  EXPECT_GT(shotHits, 20u);
  EXPECT_GT(baseHits, 3u);
  for (const char* line : {"0:base>camper", "70:base>camper", "81:base>camper", "175:base>camper"})
    EXPECT_EQ(std::count(withFixtures.log.begin(), withFixtures.log.end(), line), 1) << line;
  // The shots that went out and back amid the crowd met its units again.
  EXPECT_TRUE(std::any_of(withFixtures.log.begin(), withFixtures.log.end(),
                          [](const std::string& line) { return line.starts_with("175:s150"); }));
  // Away from the crowd, the unit met its units as a shot does.
  EXPECT_TRUE(std::any_of(withFixtures.log.begin(), withFixtures.log.end(),
                          [](const std::string& line) { return line.starts_with("160:u16>u"); }));
  EXPECT_EQ(asCrowd.log, withFixtures.log);
  EXPECT_EQ(asCrowd.positions, withFixtures.positions);
}

// Whether a shot `gap` beyond (or within) the reach of a unit's circle at `at` is heard to touch
// it in a step, the unit's angle `turn`.
bool ShotTouchesUnit(bool crowd, Vec2 at, float turn, float gap) {
  Scene scene;
  UnitLayers(scene, crowd);
  std::vector<std::string> log;
  const int step = 0;
  GameObject& unit = Unit(scene, log, step, "u", at, {}, false);
  unit.transform().SetRotation(Quat::AxisAngle({0, 0, 1}, turn));
  // The unit's circle: 0.3 about (0.05, 0.45) on it; the shot's: 0.1 about its place.
  const Vec3 centre = unit.transform().TransformPoint({0.05f, 0.45f, 0});
  GameObject& shot = scene.CreateObject("s");
  shot.SetLayer(kShot);
  shot.transform().SetPosition({centre.x + 0.4f + gap, centre.y, 0});
  shot.AddComponent<Rigidbody2D>();
  shot.AddComponent<CircleCollider2D>(0.1f, Vec2{}, true);
  scene.Frame(0.02f);
  return !log.empty();
}

TEST(CrowdLayer, CirclesAtTheEdgeOfReachTouchAsFixturesDo) {
  int touched = 0, missed = 0;
  for (Vec2 at : {Vec2{0, 0}, Vec2{-2.7f, 0.13f}, Vec2{480.3f, -0.2f}})
    for (float turn : {0.0f, 33.0f})
      for (float gap : {-1e-2f, -1e-3f, -1e-4f, -1e-6f, -2e-7f, 0.0f, 2e-7f, 5e-7f, 1e-6f, 1.1e-6f,
                        1.3e-6f, 2e-6f, 1e-5f, 1e-4f, 1e-3f, 1e-2f}) {
        const bool fixtures = ShotTouchesUnit(false, at, turn, gap);
        EXPECT_EQ(ShotTouchesUnit(true, at, turn, gap), fixtures)
            << at.x << "," << at.y << " turned " << turn << " gap " << gap;
        (fixtures ? touched : missed)++;
      }
  EXPECT_GT(touched, 0);
  EXPECT_GT(missed, 0);
}

TEST(CrowdLayer, OnlyLoneDynamicTriggerCirclesJoinTheCrowd) {
  Scene scene;
  UnitLayers(scene, true);
  auto make = [&](const char* name, bool body, bool trigger) -> CircleCollider2D& {
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(kWarrior);
    if (body) o.AddComponent<Rigidbody2D>();
    return o.AddComponent<CircleCollider2D>(0.3f, Vec2{}, trigger);
  };
  EXPECT_TRUE(make("unit", true, true).isCrowd());
  EXPECT_FALSE(make("static", false, true).isCrowd());
  EXPECT_FALSE(make("solid", true, false).isCrowd());
  CircleCollider2D& first = make("pair", true, true);
  EXPECT_TRUE(first.isCrowd());
  // A second collider on the body: both take fixtures, and both are still found.
  first.gameObject().AddComponent<CircleCollider2D>(0.2f, Vec2{}, true);
  EXPECT_FALSE(first.isCrowd());
  EXPECT_EQ(scene.physics().OverlapCircleAll({0, 0}, 0.1f).size(), 5u);
  // Off a crowd layer and back.
  CircleCollider2D& unit = *scene.Find("unit")->GetComponent<CircleCollider2D>();
  unit.gameObject().SetLayer(kShot);
  EXPECT_FALSE(unit.isCrowd());
  unit.gameObject().SetLayer(kEnemy);
  EXPECT_TRUE(unit.isCrowd());
}

// The lane index against the query it stands in for.
class LaneIndexTest : public ::testing::Test {
 protected:
  LaneIndexTest() { UnitLayers(scene, true); }

  // An enemy at `at` whose circle sits `offset` away from it.
  GameObject& Enemy(const std::string& name, Vec2 at, Vec2 offset = {}, float radius = 0.25f) {
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(kEnemy);
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>(radius, offset, true);
    return o;
  }
  LaneIndex& Lane() { return scene.physics().Lane(1u << kEnemy); }
  std::string NearestName(Vec3 at, float reach) {
    Collider2D* c = Lane().NearestOverlapping(at, reach);
    return c ? c->gameObject().name() : "";
  }
  // The choice made from the query's hit list: the first of the nearest, in creation order.
  std::string ReferenceNearest(Vec3 at, float reach) {
    const std::vector<Collider2D*> hits =
        scene.physics().OverlapCircleAll(at.xy(), reach, 1u << kEnemy);
    Collider2D* best = nullptr;
    float bestDistance = INFINITY;
    for (Collider2D* c : hits) {
      const float d = Vec3::Distance(c->transform().position(), at);
      if (d < bestDistance) {
        bestDistance = d;
        best = c;
      }
    }
    return best ? best->gameObject().name() : "";
  }

  Scene scene;
};

struct NearestCase {
  const char* name;
  std::vector<std::pair<const char*, Vec2>> enemies;  // in creation order, circles on them
  float reach;
  const char* nearest;
  bool withinReach;
};

class LaneIndexChoice : public LaneIndexTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(LaneIndexChoice, PicksAsTheQueryWould) {
  const NearestCase& c = GetParam();
  for (const auto& [name, at] : c.enemies) Enemy(name, at);
  const Vec3 here{0, 0, 0};
  EXPECT_EQ(NearestName(here, c.reach), c.nearest);
  EXPECT_EQ(NearestName(here, c.reach), ReferenceNearest(here, c.reach));
  EXPECT_EQ(Lane().AnyOverlappingWithin(here, c.reach, c.reach), c.withinReach);
}

INSTANTIATE_TEST_SUITE_P(
    Lane, LaneIndexChoice,
    ::testing::Values(
        NearestCase{"NearestOfThree",
                    {{"far", {0.8f, 0}}, {"near", {-0.3f, 0}}, {"mid", {0.5f, 0}}},
                    1.0f,
                    "near",
                    true},
        NearestCase{"TieGoesToTheEarlierOnTheRight",
                    {{"right", {0.4f, 0}}, {"left", {-0.4f, 0}}},
                    1.0f,
                    "right",
                    true},
        NearestCase{"TieGoesToTheEarlierOnTheLeft",
                    {{"left", {-0.4f, 0}}, {"right", {0.4f, 0}}},
                    1.0f,
                    "left",
                    true},
        NearestCase{"TieAcrossHeights",
                    {{"low", {0.3f, -0.4f}}, {"high", {0.3f, 0.4f}}},
                    1.0f,
                    "low",
                    true},
        NearestCase{"ShapeInReachUnitBeyond", {{"edge", {1.1f, 0}}}, 1.0f, "edge", false},
        NearestCase{"NothingInReach", {{"away", {2, 0}}}, 1.0f, "", false},
        NearestCase{"ZeroReachStillTouchesAShapeOnThePoint", {{"on", {0.1f, 0}}}, 0, "on", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaneIndexTest, AShapeOffItsUnitCountsWhereTheShapeIs) {
  // Near by position, but its circle is lifted out of reach; the farther one's is not.
  Enemy("lifted", {0.2f, 0}, {0, 3});
  Enemy("plain", {0.7f, 0});
  EXPECT_EQ(NearestName({0, 0, 0}, 1.0f), "plain");
}

TEST_F(LaneIndexTest, AgreesWithTheQueryOverACrowdWithTies) {
  Random random(3);
  for (int i = 0; i < 400; ++i)  // on a coarse grid, so that many distances tie
    Enemy("e" + std::to_string(i),
          {float(random.Range(-40, 40)) * 0.1f, float(random.Range(-3, 3)) * 0.1f},
          {0, float(random.Range(0, 6)) * 0.1f}, 0.2f + float(random.Range(0, 3)) * 0.1f);
  scene.Frame(0.02f);
  for (int i = 0; i < 300; ++i) {
    const Vec3 at{random.Range(-4.5f, 4.5f), random.Range(-0.5f, 0.5f), 0};
    const float reach = random.Range(0.0f, 2.0f);
    ASSERT_EQ(NearestName(at, reach), ReferenceNearest(at, reach)) << i;
    bool within = false;
    for (Collider2D* c : scene.physics().OverlapCircleAll(at.xy(), reach, 1u << kEnemy))
      within = within || Vec3::Distance(c->transform().position(), at) <= reach;
    ASSERT_EQ(Lane().AnyOverlappingWithin(at, reach, reach), within) << i;
  }
}

// Step after step the row is kept rather than built anew: units crossing each other, coming,
// going and, once, half of them thrown across the lane must leave it agreeing with the query.
TEST_F(LaneIndexTest, StaysTrueToTheQueryAsACrowdCrossesComesAndGoes) {
  Random random(5);
  std::vector<Ref<GameObject>> crowd;
  int made = 0;
  auto add = [&] {
    GameObject& o = Enemy("e" + std::to_string(made++),
                          {random.Range(-4.0f, 4.0f), float(random.Range(-3, 3)) * 0.1f}, {},
                          0.2f + float(random.Range(0, 3)) * 0.1f);
    o.GetComponent<Rigidbody2D>()->SetVelocity({random.Range(-3.0f, 3.0f), 0});
    crowd.emplace_back(o);
  };
  for (int i = 0; i < 200; ++i) add();
  for (int step = 0; step < 40; ++step) {
    SCOPED_TRACE(step);
    for (int i = 0; i < 5; ++i) {
      Ref<GameObject>& gone = crowd[size_t(random.Range(0, int(crowd.size())))];
      if (gone) scene.Destroy(*gone);
      add();
    }
    if (step == 20)
      for (size_t i = 0; i < crowd.size(); i += 2)
        if (crowd[i]) crowd[i]->transform().SetPosition(Vec3{random.Range(-4.0f, 4.0f), 0, 0});
    scene.Frame(0.02f);
    for (int i = 0; i < 20; ++i) {
      const Vec3 at{random.Range(-4.5f, 4.5f), random.Range(-0.3f, 0.3f), 0};
      const float reach = random.Range(0.0f, 1.5f);
      ASSERT_EQ(NearestName(at, reach), ReferenceNearest(at, reach)) << i;
    }
  }
}

// A unit that changes sides between steps is searched for on its new layer at once, by the
// lanes and the query alike, and no longer on its old one.
TEST_F(LaneIndexTest, AUnitThatChangesLayerIsFoundOnTheNewOneAtOnce) {
  GameObject& unit = Enemy("turncoat", {0.3f, 0});
  LaneIndex& warriors = scene.physics().Lane(1u << kWarrior);
  scene.Frame(0.02f);
  for (int layer : {kWarrior, kEnemy, kWarrior}) {
    SCOPED_TRACE(layer);
    unit.SetLayer(layer);
    ASSERT_TRUE(unit.GetComponent<Collider2D>()->isCrowd());
    const bool enemy = layer == kEnemy;
    EXPECT_EQ(NearestName({0, 0, 0}, 1.0f), enemy ? "turncoat" : "");
    EXPECT_EQ(warriors.NearestOverlapping({0, 0, 0}, 1.0f) != nullptr, !enemy);
    EXPECT_EQ(scene.physics().OverlapCircleAll({0, 0}, 1.0f, 1u << kWarrior).size(),
              enemy ? 0u : 1u);
    scene.Frame(0.02f);
    EXPECT_EQ(NearestName({0, 0, 0}, 1.0f), enemy ? "turncoat" : "");
  }
}

// Units that stand still sleep through the steps and are left as they are; what is done to one
// between two steps must still be seen, by the lane and the query alike, after the next step.
struct RestingChange {
  const char* name;
  void (*change)(GameObject&);
  Vec2 probe;  // reached by the unit's circle after the change, not before
};

class LaneIndexRestingUnit : public LaneIndexTest,
                             public ::testing::WithParamInterface<RestingChange> {};

TEST_P(LaneIndexRestingUnit, IsFoundAsItIsAfterAChangeBetweenSteps) {
  const RestingChange& c = GetParam();
  GameObject& unit = Enemy("resting", {0, 0}, {0.3f, 0}, 0.2f);
  for (int i = 0; i < 5; ++i) scene.Frame(0.02f);  // at rest, asleep
  const Vec3 probe{c.probe.x, c.probe.y, 0};
  ASSERT_EQ(NearestName(probe, 0.01f), "");
  c.change(unit);
  scene.Frame(0.02f);
  EXPECT_EQ(NearestName(probe, 0.01f), "resting");
  EXPECT_EQ(NearestName(probe, 0.01f), ReferenceNearest(probe, 0.01f));
  unit.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  for (int i = 0; i < 3; ++i) scene.Frame(0.02f);  // and at rest again where it is now
  EXPECT_EQ(NearestName(probe, 0.01f), "resting");
  EXPECT_EQ(scene.physics().OverlapCircleAll(c.probe, 0.01f, 1u << kEnemy).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Lane, LaneIndexRestingUnit,
    ::testing::Values(
        RestingChange{"MovedByItsTransform",
                      [](GameObject& o) {
                        o.transform().SetPosition(Vec3{1, 0, 0});
                      },
                      {1.3f, 0}},
        RestingChange{"Mirrored",
                      [](GameObject& o) { o.transform().Rotate(Quat::Euler(0, 180, 0)); },
                      {-0.3f, 0}},
        RestingChange{"Scaled",
                      [](GameObject& o) {
                        o.transform().SetLocalScale({2, 2, 1});
                      },
                      {0.95f, 0}},
        RestingChange{"TurnedInThePlane",
                      [](GameObject& o) { o.transform().Rotate(Quat::Euler(0, 0, 90)); },
                      {0, 0.3f}},
        RestingChange{"GivenAWiderCircle",
                      [](GameObject& o) { o.GetComponent<CircleCollider2D>()->SetRadius(0.5f); },
                      {0.75f, 0}},
        RestingChange{"PutAfterAPositionStep",
                      [](GameObject& o) {
                        o.GetComponent<Rigidbody2D>()->MovePosition({0, 1});
                      },
                      {0.3f, 1}},
        RestingChange{"SentWalking",
                      [](GameObject& o) {
                        o.GetComponent<Rigidbody2D>()->SetVelocity({50, 0});
                      },
                      {1.3f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many lanes at once each keep their own memory of their rows.
TEST_F(LaneIndexTest, EveryLaneOfManyAgreesWithTheQuery) {
  Random random(9);
  for (int i = 0; i < 60; ++i) {
    GameObject& o = Enemy("e" + std::to_string(i), {random.Range(-3.0f, 3.0f), 0});
    o.SetLayer(random.Range(0, 2) ? kEnemy : kWarrior);
    o.GetComponent<Rigidbody2D>()->SetVelocity({random.Range(-2.0f, 2.0f), 0});
  }
  const std::vector<uint32_t> masks{1u << kEnemy, 1u << kWarrior, 1u << kWarrior | 1u << kEnemy,
                                    1u << kBase,  1u << kShot,    1u << kEnemy | 1u << kShot};
  for (int step = 0; step < 10; ++step) {
    scene.Frame(0.02f);
    for (uint32_t mask : masks)
      for (int i = 0; i < 10; ++i) {
        const Vec2 at{random.Range(-3.5f, 3.5f), 0};
        const float reach = random.Range(0.0f, 1.0f);
        EXPECT_EQ(scene.physics().Lane(mask).FirstOverlapping(at, reach),
                  scene.physics().OverlapCircle(at, reach, mask))
            << step << " " << mask;
      }
  }
}

TEST_F(LaneIndexTest, FirstOverlappingIsTheEarliestBaseInReach) {
  auto box = [&](const char* name, float x) -> GameObject& {
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(kBase);
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<BoxCollider2D>(Vec2{1, 2});
    return o;
  };
  box("later", -1.0f);  // created first, so the earlier of the two
  box("earlier", 1.2f);
  LaneIndex& bases = scene.physics().Lane(1u << kBase);
  struct Case {
    Vec2 at;
    float reach;
    const char* first;
  };
  for (const Case& c : {Case{{0, 0}, 0.4f, ""}, Case{{0, 0}, 0.5f, "later"},
                        Case{{0.3f, 0}, 0.45f, "earlier"}, Case{{0.1f, 0}, 1.0f, "later"},
                        Case{{1.2f, 5}, 1.0f, ""}, Case{{1.2f, 1.5f}, 0.5f, "earlier"}}) {
    Collider2D* hit = bases.FirstOverlapping(c.at, c.reach);
    Collider2D* query = scene.physics().OverlapCircle(c.at, c.reach, 1u << kBase);
    EXPECT_EQ(hit ? hit->gameObject().name() : "", c.first) << c.at.x << "," << c.at.y;
    EXPECT_EQ(hit, query);
  }
}

TEST_F(LaneIndexTest, FollowsTheWorldFromStepToStep) {
  GameObject& e = Enemy("walker", {3, 0});
  e.GetComponent<Rigidbody2D>()->SetVelocity({-5, 0});
  EXPECT_EQ(NearestName({0, 0, 0}, 1.0f), "");
  for (int i = 0; i < 25; ++i) scene.Frame(0.02f);  // 2.5 units on
  EXPECT_EQ(NearestName({0, 0, 0}, 1.0f), "walker");
  Enemy("newcomer", {0.1f, 0});  // joins between steps: found at once
  EXPECT_EQ(NearestName({0, 0, 0}, 1.0f), "newcomer");
  scene.Destroy(*scene.Find("newcomer"));
  scene.Frame(0.02f);
  EXPECT_EQ(NearestName({0, 0, 0}, 1.0f), "walker");
}

}  // namespace
}  // namespace gh

// Units: stats per age and side, the walk, taking damage and dying once, targeting, closing in,
// the strike rhythm and the end of a battle.
#include <cmath>

#include "game/battle_fixture.h"

namespace gh::battle_test {
namespace {

using ATTACK_TYPE = UnitController::ATTACK_TYPE;

// A unit that notices nothing and stays where it is: a target dummy.
constexpr UnitShape kDummy{.trackingDistance = 0.1f};

bool Walking(const UnitController& u) {
  return u.animator->GetBool(Animator::kWalk);
}

class UnitTest : public BattleFixture {
 protected:
  // Runs frames until `done` holds (at most `limit`); the number of frames run.
  template <class Pred>
  int FramesUntil(Pred done, int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      Frames();
      if (done()) return i;
    }
    return -1;
  }
};

// --- set-up -----------------------------------------------------------------------------------

struct StatsCase {
  const char* name;
  UNIT_TYPE side;
  int32_t unitID;
  int32_t playerStage, enemyStage;
  float levelStepAttack, healthMulti, damageMulti;
  double hp;
  float damage;
};

class UnitStatsTest : public UnitTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(UnitStatsTest, HitPointsAndDamageFollowAgeSideAndCards) {
  const StatsCase& c = GetParam();
  dm->gameConfig.levelStepAttack = c.levelStepAttack;
  dm->playerStage = c.playerStage;
  dm->enemyStage = c.enemyStage;
  dm->unitHealthMulti = c.healthMulti;
  dm->unitDamageMulti = c.damageMulti;
  UnitController& u = Spawn(c.side, Melee(c.unitID, 100, 10), {});
  EXPECT_EQ(u.Hp, c.hp);
  EXPECT_EQ(u.currentHp, c.hp);
  EXPECT_EQ(u.damage, c.damage);
}

// The first player unit's bonus is the 32-bit 1.025; the age factor is a 32-bit power.
const double kBonus = double(1.025f);
INSTANTIATE_TEST_SUITE_P(
    Table, UnitStatsTest,
    ::testing::Values(
        StatsCase{"PlayerFirstUnitAge3", UNIT_TYPE::WARRIOR, 0, 3, 0, 2, 1.5f, 2,
                  100 * kBonus * 8 * 1.5, 160},
        StatsCase{"EnemyFirstUnitAge3", UNIT_TYPE::ENEMY, 0, 0, 3, 2, 1.5f, 2, 800, 80},
        StatsCase{"PlayerFirstUnitAge0", UNIT_TYPE::WARRIOR, 0, 0, 0, 2, 1, 1, 100 * kBonus, 10},
        StatsCase{"PlayerOtherUnitAge0", UNIT_TYPE::WARRIOR, 1, 0, 0, 2, 1, 1, 100, 10},
        StatsCase{"EnemyFirstUnitAge0", UNIT_TYPE::ENEMY, 0, 0, 0, 2, 1.5f, 2, 100, 10},
        StatsCase{"PlayerFloatPowerAge7", UNIT_TYPE::WARRIOR, 1, 7, 0, 1.1f, 1, 1,
                  100 * double(powf(1.1f, 7.0f)), 10 * powf(1.1f, 7.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitTest, TheWorkedExampleOfThePlayerSide) {
  dm->playerStage = 3;
  dm->unitHealthMulti = 1.5f;
  dm->unitDamageMulti = 2;
  UnitController& u = Spawn(UNIT_TYPE::WARRIOR, Melee(0, 100, 10), {});
  EXPECT_NEAR(u.Hp, 1229.99997, 1e-5);
  EXPECT_NE(u.Hp, 1230.0);  // the 32-bit 1.025 shows
  EXPECT_EQ(u.damage, 160.0f);
  // The row only tells the float widths apart if the 64-bit power would differ.
  EXPECT_NE(100 * std::pow(1.1, 7.0), 100 * double(powf(1.1f, 7.0f)));
}

TEST_F(UnitTest, AttackKindComesFromTheRecordExceptForBosses) {
  struct Case {
    UnitType record;
    ATTACK_TYPE templateKind, kind;
    float trackingDistance;  // ranged units reach as far as the record's attackRange (5)
  };
  for (Case c : {Case{UnitType::Meele, ATTACK_TYPE::RANGE, ATTACK_TYPE::MELEE, 3},
                 Case{UnitType::Range, ATTACK_TYPE::MELEE, ATTACK_TYPE::RANGE, 5},
                 Case{UnitType::Boss, ATTACK_TYPE::MELEE, ATTACK_TYPE::MELEE, 3},
                 Case{UnitType::Boss, ATTACK_TYPE::RANGE, ATTACK_TYPE::RANGE, 5}}) {
    UnitConfig cfg = Melee();
    cfg.unitType = c.record;
    UnitController& u = Spawn(UNIT_TYPE::WARRIOR, cfg, {}, {.templateAttackType = c.templateKind});
    EXPECT_EQ(u.currentAttackType, c.kind) << int(c.record);
    EXPECT_EQ(u.trackingDistance, c.trackingDistance) << int(c.record);
  }
}

TEST_F(UnitTest, EachSideWalksItsWayOnItsLayer) {
  UnitController& ours = Spawn(UNIT_TYPE::WARRIOR, Melee(1, 100, 10, 2), {0, 0, 0});
  UnitController& theirs = Spawn(UNIT_TYPE::ENEMY, Melee(1, 100, 10, 2), {0, 5, 0});
  EXPECT_EQ(ours.gameObject().layer(), kWarriorLayer);
  EXPECT_EQ(ours.targetMask, data.gameConfig.enemyMask);
  EXPECT_EQ(theirs.gameObject().layer(), kEnemyLayer);
  EXPECT_EQ(theirs.targetMask, data.gameConfig.warriorMask);
  EXPECT_EQ(theirs.moveSpeed, -2.0f);
  EXPECT_EQ(theirs.moveVelocity, Vec2(-2, 0));
  // The enemy is turned half about its own vertical axis, which mirrors its picture.
  const Quat r = theirs.transform().localRotation();
  EXPECT_NEAR(std::fabs(r.y), 1, 1e-6);
  EXPECT_NEAR(r.w, 0, 1e-6);
  EXPECT_TRUE(theirs.transform().IsMirrored());
  EXPECT_FALSE(ours.transform().IsMirrored());
  EXPECT_EQ(ours.currentState, UNIT_STATE::WALK_FREE);
  EXPECT_TRUE(Walking(ours));

  Frames(50);  // one second
  EXPECT_NEAR(ours.transform().position().x, 2, 1e-3);
  EXPECT_NEAR(theirs.transform().position().x, -2, 1e-3);
  EXPECT_NEAR(theirs.transform().position().y, 5, 1e-6);
}

TEST_F(UnitTest, TheBarStaysHiddenUntilTheFirstHitAndCountsFromTheFullHitPoints) {
  dm->playerStage = 1;
  UnitController& u = Spawn(UNIT_TYPE::WARRIOR, Melee(1, 100, 10), {});
  HPBar& bar = *u.hpBar;
  EXPECT_FALSE(bar.hpBackgroundValue->gameObject().activeSelf());
  EXPECT_EQ(bar.maxHp, 200);
  EXPECT_EQ(bar.hpTxt->text, "200");
  u.Damage(50);
  EXPECT_TRUE(bar.hpBackgroundValue->gameObject().activeSelf());
  EXPECT_EQ(bar.shownHp, 150);
}

// --- damage and death -------------------------------------------------------------------------

TEST_F(UnitTest, DamageLeavingNothingKillsAndClampsAtZero) {
  struct Case {
    float damage;
    double left;
    bool dies;
  };
  for (Case c : {Case{99.5f, 0.5, false}, Case{100, 0, true}, Case{250, 0, true}}) {
    UnitController& u = Spawn(UNIT_TYPE::WARRIOR, Melee(1, 100, 10), {});
    u.Damage(c.damage);
    EXPECT_EQ(u.currentHp, c.left) << c.damage;
    EXPECT_EQ(u.currentState == UNIT_STATE::DIE, c.dies) << c.damage;
    EXPECT_EQ(u.gameObject().destroyRequested(), c.dies) << c.damage;
    EXPECT_EQ(u.hpBar->shownHp, std::ceil(c.left)) << c.damage;
  }
}

TEST_F(UnitTest, TwoKillingHitsInOneFrameGiveOneDeath) {
  dm->playerStage = 1;
  dm->enemyStage = 1;
  dm->ResetDailyTask();
  dm->currentDailyTaskProgress = 4;  // the kill mission of age 1, number 2 * 1 + 16
  DailyTaskItem& mission = dm->currentDailyTaskList[4];
  ASSERT_EQ(mission.taskID, 18);
  UnitController& enemy = Spawn(UNIT_TYPE::ENEMY, Melee(1, 100, 10), {4, 1, 0}, kDummy);
  Ref<UnitController> ref(enemy);
  ASSERT_EQ(enemy.Hp, 200);  // the enemy age's strength factor of 2

  // Each hit alone kills; the unit is still there for the second until the frame ends.
  enemy.Damage(200);
  ASSERT_EQ(enemy.currentState, UNIT_STATE::DIE);
  enemy.Damage(200);

  ASSERT_EQ(battleView->coins.size(), 1u);
  EXPECT_EQ(battleView->coins[0].value, 70);  // the enemy age's row of the unit's id
  EXPECT_LE(std::fabs(battleView->coins[0].at.x - 4), 2);
  EXPECT_LE(std::fabs(battleView->coins[0].at.y - 1), 2);
  EXPECT_EQ(battleView->coins[0].at.z, 0);
  EXPECT_EQ(mission.GetTaskProgress(), 1);
  EXPECT_EQ(missionView->refreshes, 1);
  EXPECT_EQ(pool->bloodVfxPools.size(), 2u);  // one of three handed out
  EXPECT_EQ(CountObjects("splatter"), 1);
  EXPECT_TRUE(pool->enemyList.empty());

  Frames();
  EXPECT_FALSE(ref);
}

// The splash is switched on and playing before the dying unit places it; its burst still comes
// out where the unit fell, not where the pool kept it.
TEST_F(UnitTest, TheBloodGoesHalfAUnitAboveTheDeadUnit) {
  pool->poolParent->SetPosition({-3, 4, 0});
  Frames();
  for (Vec3 at : {Vec3{2, -1, 0}, Vec3{-1.5f, 0.5f, 0}}) {
    UnitController& u = Spawn(UNIT_TYPE::WARRIOR, Melee(), at, kDummy);
    Ref<ParticleSystem> next = pool->bloodVfxPools.front();
    u.Damage(1000);
    const Vec3 splash = at + Vec3{0, 0.5f, 0};
    EXPECT_EQ(next->transform().position(), splash);
    EXPECT_TRUE(next->gameObject().activeInHierarchy());
    Frames();
    ASSERT_FALSE(next->particles().empty());
    const float reach = next->radius + next->startSpeedMax * kStep + 1e-4f;
    for (const Particle& p : next->particles())
      EXPECT_LE((p.position - splash).Length(), reach)
          << "a drop at (" << p.position.x << ", " << p.position.y << ")";
  }
}

TEST_F(UnitTest, ADyingPlayerUnitDropsNoCoinAndCountsForNoMission) {
  dm->currentDailyTaskProgress = 4;  // the kill mission of age 0
  UnitController& u = Spawn(UNIT_TYPE::WARRIOR, Melee(), {}, kDummy);
  u.Damage(1000);
  EXPECT_TRUE(battleView->coins.empty());
  EXPECT_EQ(dm->currentDailyTaskList[4].GetTaskProgress(), 0);
  EXPECT_EQ(missionView->refreshes, 0);
  EXPECT_TRUE(pool->warriorList.empty());
  EXPECT_EQ(CountObjects("splatter"), 1);
}

TEST_F(UnitTest, AKillCountsOnlyForTheKillMission) {
  dm->currentDailyTaskProgress = 3;  // the coin mission
  Spawn(UNIT_TYPE::ENEMY, Melee(), {}, kDummy).Damage(1000);
  EXPECT_EQ(dm->currentDailyTaskList[3].GetTaskProgress(), 0);
  EXPECT_EQ(dm->currentDailyTaskList[4].GetTaskProgress(), 0);
  EXPECT_EQ(missionView->refreshes, 0);
  EXPECT_EQ(battleView->coins.size(), 1u);
}

// --- targets and strikes ----------------------------------------------------------------------

TEST_F(UnitTest, AMeleeUnitGoesForTheNearestUnitTiesToTheFirstFound) {
  struct Case {
    std::vector<float> enemiesAt;  // x, in spawn order
    size_t chosen;
  };
  for (const Case& c : {Case{{2.5f, 1.5f}, 1}, Case{{1.5f, 2.5f}, 0}, Case{{-1.5f, 1.5f}, 0}}) {
    std::vector<UnitController*> enemies;
    const float row = float(scene.objectCount()) * 10;  // every row far from the others
    for (float x : c.enemiesAt)
      enemies.push_back(&Spawn(UNIT_TYPE::ENEMY, Melee(), {x, row, 0}, kDummy));
    Frames();  // their colliders move from the template's place to where they were put
    UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, row, 0});
    Frames();
    EXPECT_EQ(w.currentState, UNIT_STATE::WALK_MOVE_TO_TARGET);
    EXPECT_EQ(w.currentTarget.get(), enemies[c.chosen]) << c.enemiesAt[0];
  }
}

TEST_F(UnitTest, TheOpposingBaseNearerThanAnyUnitIsNeverChosenAsAUnitTarget) {
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {0.8f, 0, 0});
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(), {2, 0, 0}, kDummy);
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0});
  Frames();  // the physics world learns where everything is
  w.currentState = UNIT_STATE::ATTACK;
  w.currentTarget = nullptr;
  w.attackTimer = w.attackDuration;
  Frames();
  EXPECT_EQ(w.currentTarget.get(), &e);
  EXPECT_NE(w.currentTarget.get(), &base);
  // Newly loaded and beyond reach: no strike, and the unit walks free.
  EXPECT_EQ(w.currentState, UNIT_STATE::WALK_FREE);
}

TEST_F(UnitTest, AKeptTargetThatSteppedAwayTakesTheStrikeThenIsFollowed) {
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(), {0.5f, 0, 0}, kDummy);
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0});
  Frames(2);  // notices it, then attacks: the strike is pending
  ASSERT_EQ(w.currentState, UNIT_STATE::ATTACK);
  e.transform().SetPosition({2, 0, 0});
  ASSERT_GT(FramesUntil([&] { return e.currentHp < e.Hp; }), 0);
  EXPECT_EQ(e.currentHp, 90);
  EXPECT_EQ(w.currentState, UNIT_STATE::WALK_MOVE_TO_TARGET);
  EXPECT_EQ(w.currentTarget.get(), &e);
}

TEST_F(UnitTest, ANewTargetBeyondReachIsNotStruckAndTheUnitStandsInWalkFree) {
  UnitController& first = Spawn(UNIT_TYPE::ENEMY, Melee(), {0.5f, 0, 0}, kDummy);
  UnitController& second = Spawn(UNIT_TYPE::ENEMY, Melee(), {2, 0, 0}, kDummy);
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(1, 100, 10, 1), {0, 0, 0});
  Frames(2);
  ASSERT_EQ(w.currentState, UNIT_STATE::ATTACK);
  ASSERT_EQ(w.currentTarget.get(), &first);
  first.Damage(1000);  // gone at the end of this frame, before the strike falls
  ASSERT_GT(FramesUntil([&] { return w.currentState != UNIT_STATE::ATTACK; }), 0);
  EXPECT_EQ(w.currentState, UNIT_STATE::WALK_FREE);
  EXPECT_EQ(w.currentTarget.get(), &second);
  EXPECT_EQ(second.currentHp, 100);
  EXPECT_EQ(w.moveVelocity, Vec2(0, 0));
  EXPECT_FALSE(Walking(w));
}

struct ReachCase {
  float distance;
  UNIT_STATE after;
  bool moved;
};

class MoveToTargetTest : public UnitTest, public ::testing::WithParamInterface<ReachCase> {};

// Closing in stops strictly below attackDistance (1).
TEST_P(MoveToTargetTest, AttacksOnlyStrictlyInsideTheReach) {
  const ReachCase& c = GetParam();
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(), {c.distance, 0, 0}, kDummy);
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(1, 100, 10, 1), {0, 0, 0});
  w.currentState = UNIT_STATE::WALK_MOVE_TO_TARGET;
  w.currentTarget = &e;
  Frames();
  EXPECT_EQ(w.currentState, c.after);
  EXPECT_NEAR(w.transform().position().x, c.moved ? kStep * 1 : 0, 1e-6);
  EXPECT_NEAR(w.transform().position().y, 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveToTargetTest,
                         ::testing::Values(ReachCase{1.0f, UNIT_STATE::WALK_MOVE_TO_TARGET, true},
                                           ReachCase{0.99f, UNIT_STATE::ATTACK, false}));

class DecisionReachTest : public UnitTest, public ::testing::WithParamInterface<ReachCase> {};

// The decision to strike accepts a kept target at exactly attackDistance.
TEST_P(DecisionReachTest, AcceptsTheReachItself) {
  const ReachCase& c = GetParam();
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(), {c.distance, 0, 0}, kDummy);
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0});
  w.currentState = UNIT_STATE::ATTACK;
  w.currentTarget = &e;
  w.attackTimer = w.attackDuration;
  Frames();
  EXPECT_EQ(w.currentState, c.after);
  // A kept target is struck either way.
  ASSERT_GT(FramesUntil([&] { return e.currentHp < e.Hp; }, 20), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DecisionReachTest,
                         ::testing::Values(ReachCase{1.0f, UNIT_STATE::ATTACK, false},
                                           ReachCase{1.01f, UNIT_STATE::WALK_MOVE_TO_TARGET,
                                                     false}));

TEST_F(UnitTest, AnAttackStartsAtOnceAndTheNextAfterWhatIsLeftOfTheTimer) {
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(1, 1000, 10), {0.5f, 0, 0}, kDummy);
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0});
  w.attackTimer = 0.6f;  // left from an earlier fight
  Frames();              // notices the enemy
  Frames();              // attacks: the first strike starts now
  const int first = FramesUntil([&] { return e.currentHp <= 990; });
  EXPECT_NEAR(first, 5, 1);  // fireTrigger 0.1 s
  const int second = FramesUntil([&] { return e.currentHp <= 980; });
  EXPECT_NEAR(second, 20, 1);  // attackDuration 1 less the 0.6 s already on the timer
  EXPECT_EQ(e.currentHp, 980);
}

TEST_F(UnitTest, AMeleeUnitStrikesABaseFromAnyDistanceAndIgnoresUnitsMeanwhile) {
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {2.5f, 0, 0});
  Frames();  // the base's collider takes its place
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0});
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(), {0.5f, 0, 0}, kDummy);
  Frames();
  EXPECT_EQ(w.currentState, UNIT_STATE::ATTACK_BASE);
  EXPECT_EQ(w.currentTarget.get(), &base);
  EXPECT_FALSE(Walking(w));
  ASSERT_GT(FramesUntil([&] { return base.currentHp < base.Hp; }), 0);
  EXPECT_EQ(base.currentHp, 490);
  Frames(10);
  EXPECT_EQ(w.currentState, UNIT_STATE::ATTACK_BASE);
  EXPECT_EQ(e.currentHp, 100);
}

TEST_F(UnitTest, ABaseLeavingReachSendsTheUnitOnButAnExpiredTimerStillStrikes) {
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {2.5f, 0, 0});
  Frames();
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0});
  ASSERT_GT(FramesUntil([&] { return base.currentHp == 490; }), 0);
  base.transform().SetPosition({20, 0, 0});
  Frames();  // the physics world moves the base's collider
  w.attackTimer = w.attackDuration;
  Frames();
  EXPECT_EQ(w.currentState, UNIT_STATE::WALK_FREE);
  EXPECT_TRUE(Walking(w));
  // The strike started in that step still lands on the base it kept.
  ASSERT_GT(FramesUntil([&] { return base.currentHp == 480; }, 20), 0);
}

TEST_F(UnitTest, ARangedUnitShootsAndTheShotHitsWithTheShootersImpactSound) {
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(), {3, 0, 0}, kDummy);
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Ranged(), {0, 0, 0});
  Frames();
  EXPECT_EQ(w.currentState, UNIT_STATE::ATTACK);
  ASSERT_GT(FramesUntil([&] { return CountObjects("arrow") == 1; }), 0);
  ASSERT_TRUE(w.unitSfx->playingClip());
  EXPECT_EQ(w.unitSfx->playingClip()->name.rfind("strike", 0), 0u);
  ASSERT_GT(FramesUntil([&] { return e.currentHp < e.Hp; }), 0);
  EXPECT_EQ(e.currentHp, 90);
  ASSERT_TRUE(e.unitSfx->playingClip());
  EXPECT_EQ(e.unitSfx->playingClip()->name, "impact1");
  Frames();
  EXPECT_EQ(CountObjects("arrow"), 0);
}

TEST_F(UnitTest, AnEnemyShotIsMirroredAndAnArrowPointsAlongItsFlight) {
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0}, kDummy);
  UnitConfig ball = Ranged();
  ball.projectilePrefab = "ball";
  Spawn(UNIT_TYPE::ENEMY, Ranged(), {3, 0, 0});
  Spawn(UNIT_TYPE::ENEMY, ball, {3, 10, 0});
  Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 10, 0}, kDummy);
  ASSERT_GT(FramesUntil([&] { return CountObjects("arrow") == 1 && CountObjects("ball") == 1; }),
            0);
  for (auto& o : scene.objects()) {
    if (o->name() != "arrow" && o->name() != "ball") continue;
    EXPECT_EQ(o->transform().localScale().x, -1) << o->name();
    const Projectile& p = *o->GetComponent<Projectile>();
    EXPECT_EQ(p.ownerType, UNIT_TYPE::ENEMY);
    EXPECT_EQ(p.moveDirection.z, 0);
    EXPECT_LT(p.moveDirection.x, 0);
    if (o->name() == "arrow") {
      const Vec3 up = o->transform().up();
      const Vec3 along = p.moveDirection.Normalized();
      EXPECT_NEAR(up.x, along.x, 1e-5);
      EXPECT_NEAR(up.y, along.y, 1e-5);
    } else {
      EXPECT_EQ(o->transform().localRotation(), Quat::Identity());
    }
  }
  (void)w;
}

// --- the end of a battle ----------------------------------------------------------------------

class BattleEndTest : public UnitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BattleEndTest, EveryUnitIdlesAndPendingStrikesDealNothing) {
  UnitController& e = Spawn(UNIT_TYPE::ENEMY, Melee(1, 100, 10, 1), {0.5f, 0, 0});
  UnitController& w = Spawn(UNIT_TYPE::WARRIOR, Melee(1, 100, 10, 1), {0, 0, 0});
  UnitController& walker = Spawn(UNIT_TYPE::WARRIOR, Melee(1, 100, 10, 1), {0, 20, 0});
  Frames(2);
  ASSERT_EQ(w.currentState, UNIT_STATE::ATTACK);
  ASSERT_EQ(e.currentState, UNIT_STATE::ATTACK);
  if (GetParam())
    gm->Win();
  else
    gm->Lose();
  Frames();
  for (UnitController* u : {&e, &w, &walker}) {
    EXPECT_EQ(u->currentState, UNIT_STATE::IDLE);
    EXPECT_FALSE(Walking(*u));
    EXPECT_EQ(u->rigidbody2D->velocity(), Vec2(0, 0));
    EXPECT_EQ(u->moveVelocity, Vec2(0, 0));
  }
  Frames(20);
  EXPECT_EQ(e.currentHp, 100);
  EXPECT_EQ(w.currentHp, 100);
  EXPECT_FALSE(w.unitSfx->playingClip());
  EXPECT_FALSE(e.unitSfx->playingClip());
  EXPECT_EQ(w.currentState, UNIT_STATE::IDLE);
}

INSTANTIATE_TEST_SUITE_P(WinOrLoss, BattleEndTest, ::testing::Bool());

// Hits its target in every physics step, as shots landing one step after another would.
class StepHitter : public Behaviour {
 public:
  Ref<BaseController> target;
  float damage = 0;
  void FixedUpdate() override {
    if (target) target->Damage(damage);
  }
};

// After a win or a loss the units stand idle, but one killed in the first step of a frame of two
// stays dead: the second killing hit finds it dead and counts nothing again.
TEST_P(BattleEndTest, AUnitKilledInAFrameOfTwoStepsDiesOnce) {
  dm->playerStage = 1;
  dm->enemyStage = 1;
  dm->ResetDailyTask();
  dm->currentDailyTaskProgress = 4;  // the kill mission of age 1
  DailyTaskItem& mission = dm->currentDailyTaskList[4];
  UnitController& enemy = Spawn(UNIT_TYPE::ENEMY, Melee(1, 100, 10), {4, 1, 0}, kDummy);
  Ref<UnitController> ref(enemy);
  if (GetParam())
    gm->Win();
  else
    gm->Lose();
  Frames();
  ASSERT_EQ(enemy.currentState, UNIT_STATE::IDLE);
  auto& hitter = scene.CreateObject("shots").AddComponent<StepHitter>();
  hitter.target = &enemy;
  hitter.damage = 1000;  // a killing hit in each of the frame's two steps

  scene.Frame(2 * kStep);

  EXPECT_EQ(battleView->coins.size(), 1u) << "one coin";
  EXPECT_EQ(mission.GetTaskProgress(), 1) << "one step of the kill mission";
  EXPECT_EQ(missionView->refreshes, 1);
  EXPECT_EQ(pool->bloodVfxPools.size(), 2u) << "one blood effect";
  EXPECT_EQ(CountObjects("splatter"), 1);
  EXPECT_FALSE(ref);
}

// A strike that falls due in the frame of a return home without coins neither hits nor shoots:
// the battle is over although the state no longer says won or lost.
TEST_F(UnitTest, AStrikeDueAsTheBattleGoesHomeDoesNothing) {
  struct Case {
    const char* what;
    UnitConfig cfg;
  };
  const Case cases[] = {{"a shot", Ranged()}, {"a blow", Melee()}};
  for (const Case& c : cases) {
    gm->currentGameState = GameManager::GAME_STATE::IN_BATTLE;
    dm->coinInGame = 0;
    // Left out of the battle's lists, so that it outlives the clearing and can be looked at.
    UnitController& target = Spawn(UNIT_TYPE::ENEMY, Melee(), {0.5f, 0, 0}, kDummy);
    pool->enemyList.clear();
    UnitController& striker = Spawn(UNIT_TYPE::WARRIOR, c.cfg, {0, 0, 0}, {.fireTrigger = kStep});
    // The attack starts; its strike falls due in the next frame.
    ASSERT_GT(FramesUntil([&] { return striker.currentState == UNIT_STATE::ATTACK; }, 5), 0)
        << c.what;
    gm->Lose();
    ASSERT_EQ(gm->currentGameState, GameManager::GAME_STATE::HOME);
    Frames();
    EXPECT_EQ(CountObjects("arrow"), 0) << c.what << ": a stray shot over the home screen";
    EXPECT_EQ(target.currentHp, 100) << c.what;
    scene.Destroy(target.gameObject());
    Frames();
  }
}

}  // namespace
}  // namespace gh::battle_test

// Projectiles: which contacts are hits, flight, life time, explosions and orientation.
#include <cmath>

#include "game/battle_fixture.h"

namespace gh::battle_test {
namespace {

// Checks projectiles in two ways: some tests hand a collider straight to OnTriggerEnter2D and look
// at the outcome of that one contact, while others let frames run so that flight, collisions and
// life time do the work. Shoot makes a copy of a template and starts it, and Wall makes a tall
// thin collider whose tag decides what it means to a shot. A frame lasts 0.02 s, which is the base
// for the frame counts used here.
class ProjectileTest : public BattleFixture {
 protected:
  // The copy is placed before InitProjectile starts it. The result is a plain reference, so a test
  // that lets the shot fly until it is gone keeps it in a Ref, which turns empty when the object
  // is destroyed.
  Projectile& Shoot(const char* templateId, UNIT_TYPE owner, Vec3 at, Vec3 direction,
                    float speed = 10, float damage = 10) {
    GameObject& copy = scene.Instantiate(*assets.Template(templateId));
    copy.transform().SetPosition(at);
    Projectile& p = *copy.GetComponent<Projectile>();
    p.InitProjectile(speed, damage, direction, owner, int(ImpactSfx::Rock));
    return p;
  }
  GameObject& Wall(const char* tag, Vec3 at) {
    GameObject& o = scene.CreateObject(tag);
    o.transform().SetPosition(at);
    o.SetTag(tag);
    o.AddComponent<BoxCollider2D>(Vec2{0.2f, 10});
    return o;
  }
};

TEST_F(ProjectileTest, OnlyTheOtherSidesUnitsAndBaseAreHit) {
  UnitController& warrior =
      Spawn(UNIT_TYPE::WARRIOR, Melee(1, 1000), {0, 0, 0}, {.trackingDistance = 0.1f});
  UnitController& enemy =
      Spawn(UNIT_TYPE::ENEMY, Melee(1, 1000), {0, 5, 0}, {.trackingDistance = 0.1f});
  TowerController& ours = PlaceBase(TOWER_TYPE::WARRIOR, {-10, 0, 0});
  TowerController& theirs = PlaceBase(TOWER_TYPE::ENEMY, {10, 0, 0});
  GameObject& bound = Wall("BoundMap", {0, -20, 0});
  GameObject& other = Wall("Untagged", {0, 20, 0});

  // One contact and its expected outcome. Damage and removal are separate columns because the
  // map's bound removes a shot without damaging anything.
  struct Case {
    UNIT_TYPE owner;
    Collider2D* touched;
    BaseController* damaged;  // null: no hit
    bool removed;
  };
  Collider2D* warriorBody = warrior.gameObject().GetComponent<Collider2D>();
  Collider2D* enemyBody = enemy.gameObject().GetComponent<Collider2D>();
  Collider2D* boundBody = bound.GetComponent<Collider2D>();
  Collider2D* otherBody = other.GetComponent<Collider2D>();
  const Case cases[] = {
      {UNIT_TYPE::WARRIOR, warriorBody, nullptr, false},
      {UNIT_TYPE::WARRIOR, enemyBody, &enemy, true},
      {UNIT_TYPE::WARRIOR, ours.baseCollider.get(), nullptr, false},
      {UNIT_TYPE::WARRIOR, theirs.baseCollider.get(), &theirs, true},
      {UNIT_TYPE::ENEMY, enemyBody, nullptr, false},
      {UNIT_TYPE::ENEMY, warriorBody, &warrior, true},
      {UNIT_TYPE::ENEMY, theirs.baseCollider.get(), nullptr, false},
      {UNIT_TYPE::ENEMY, ours.baseCollider.get(), &ours, true},
      {UNIT_TYPE::WARRIOR, boundBody, nullptr, true},
      {UNIT_TYPE::ENEMY, otherBody, nullptr, false},
  };
  int row = 0;
  for (const Case& c : cases) {
    BaseController* all[] = {&warrior, &enemy, &ours, &theirs};
    double before[4];
    // Health is read anew for each row, since damage from earlier rows stays.
    for (int i = 0; i < 4; ++i) before[i] = all[i]->currentHp;
    Projectile& p = Shoot("arrow", c.owner, {0, 0, 0}, {1, 0, 0});
    // The contact is reported by hand and no frame runs, so the shot's place does not matter and
    // no other collider can interfere.
    p.OnTriggerEnter2D(*c.touched);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(all[i]->currentHp, before[i] - (all[i] == c.damaged ? 10 : 0)) << "row " << row;
    // With no frame run the object still exists, so the test asks for the request and not for its
    // absence.
    EXPECT_EQ(p.gameObject().destroyRequested(), c.removed) << "row " << row;
    ++row;
  }
}

TEST_F(ProjectileTest, APlayerShotFliesThroughItsOwnSideAndHitsTheEnemyBehind) {
  UnitController& friendUnit =
      Spawn(UNIT_TYPE::WARRIOR, Melee(), {1, 0, 0}, {.trackingDistance = 0.1f});
  TowerController& ours = PlaceBase(TOWER_TYPE::WARRIOR, {2, 0, 0});
  UnitController& enemy = Spawn(UNIT_TYPE::ENEMY, Melee(), {4, 0, 0}, {.trackingDistance = 0.1f});
  Frames();
  Ref<Projectile> shot = Shoot("arrow", UNIT_TYPE::WARRIOR, {0, 0.5f, 0}, {1, 0, 0});
  // At most 50 frames, or 1 s: at speed 10 that is 10 units, well past the enemy at 4. The loop
  // ends as soon as the shot is gone.
  for (int i = 0; i < 50 && shot; ++i) Frames();
  EXPECT_FALSE(shot);
  EXPECT_EQ(friendUnit.currentHp, 100);
  EXPECT_EQ(ours.currentHp, ours.Hp);
  EXPECT_EQ(enemy.currentHp, 90);
  EXPECT_EQ(enemy.unitSfx->playingClip()->name, "impact2");
}

TEST_F(ProjectileTest, AnEnemyShotHitsThePlayersBaseAndItVibrates) {
  audio->hapticState = 1;
  TowerController& ours = PlaceBase(TOWER_TYPE::WARRIOR, {-3, 0, 0});
  // The enemy's own base stands between the shot and its target, so the shot has to pass through
  // it to reach the player's base.
  TowerController& theirs = PlaceBase(TOWER_TYPE::ENEMY, {-1, 0, 0});
  Frames();
  Ref<Projectile> shot = Shoot("arrow", UNIT_TYPE::ENEMY, {0, 0, 0}, {-1, 0, 0});
  for (int i = 0; i < 50 && shot; ++i) Frames();
  EXPECT_FALSE(shot);
  EXPECT_EQ(theirs.currentHp, theirs.Hp);
  EXPECT_EQ(ours.currentHp, ours.Hp - 10);
  EXPECT_EQ(haptics.played, 1);
}

TEST_F(ProjectileTest, FliesStraightAtSpeedTimesDirection) {
  // A direction shorter than 1 flies correspondingly slower.
  Projectile& p = Shoot("ball", UNIT_TYPE::WARRIOR, {0, 1, 0}, {0.3f, 0.4f, 0}, 10);
  // 50 frames are 1 s. The direction has length 0.5, so the shot covers 5 units: x = 0.3 * 10 = 3
  // and y = 1 + 0.4 * 10 = 5.
  Frames(50);
  EXPECT_NEAR(p.transform().position().x, 3, 1e-3);
  EXPECT_NEAR(p.transform().position().y, 5, 1e-3);
}

TEST_F(ProjectileTest, ThatTouchesNothingGoesAfterItsLifeTime) {
  // A zero direction keeps the shot in place, so only its life time can remove it.
  Ref<Projectile> shot = Shoot("ball", UNIT_TYPE::WARRIOR, {0, 0, 0}, {0, 0, 0});
  Frames(148);  // 2.96 s
  EXPECT_TRUE(shot);
  // Now at 3.04 s. The two checks lie on either side of 3 s with a margin, so rounding in the
  // summed frame times does not matter.
  Frames(4);
  EXPECT_FALSE(shot);
}

TEST_F(ProjectileTest, TheMapsBoundsRemoveItAtOnce) {
  Wall("BoundMap", {2, 0, 0});
  Frames();
  Ref<Projectile> shot = Shoot("ball", UNIT_TYPE::WARRIOR, {0, 0, 0}, {1, 0, 0});
  int frames = 0;
  // The limit of 150 frames equals the 3 s life time and keeps the loop finite if the wall does
  // not stop the shot. Two units at speed 10 take about ten frames.
  while (shot && frames < 150) {
    Frames();
    ++frames;
  }
  EXPECT_FALSE(shot);
  EXPECT_LT(frames, 15);  // about 0.2 s of flight, long before its 3 s life time
}

TEST_F(ProjectileTest, OnlyAnExplodingShotLeavesAnExplosionWhereItHit) {
  UnitController& a = Spawn(UNIT_TYPE::ENEMY, Melee(), {1, 2, 0}, {.trackingDistance = 0.1f});
  UnitController& b = Spawn(UNIT_TYPE::ENEMY, Melee(), {5, 2, 0}, {.trackingDistance = 0.1f});
  Shoot("arrow", UNIT_TYPE::WARRIOR, {1, 2, 0}, {1, 0, 0})
      .OnTriggerEnter2D(*a.gameObject().GetComponent<Collider2D>());
  EXPECT_EQ(CountObjects("cannonExplosion"), 0);
  // The killing hit explodes too, where the shot was.
  Shoot("ball", UNIT_TYPE::WARRIOR, {4.8f, 2.1f, 0}, {1, 0, 0}, 10, 1000)
      .OnTriggerEnter2D(*b.gameObject().GetComponent<Collider2D>());
  // Damage of 1000 is far above the unit's 100 health, so this hit kills.
  EXPECT_EQ(b.currentState, UNIT_STATE::DIE);
  ASSERT_EQ(CountObjects("cannonExplosion"), 1);
  for (auto& o : scene.objects())
    if (o->name() == "cannonExplosion") {
      // The explosion stands at the shot's (4.8, 2.1) and not at the unit's (5, 2), which is why
      // the two places differ.
      EXPECT_EQ(o->transform().position(), Vec3(4.8f, 2.1f, 0));
      EXPECT_EQ(o->transform().rotation(), Quat::Identity());
    }
}

TEST_F(ProjectileTest, AnArrowPointsAlongItsFlightAndABallKeepsItsOrientation) {
  Projectile& arrow = Shoot("arrow", UNIT_TYPE::WARRIOR, {}, {0.6f, 0.8f, 0});
  // The arrow's up axis is the one turned along the flight. The direction (0.6, 0.8) has length 1,
  // so its parts can be compared with that axis directly.
  const Vec3 up = arrow.transform().up();
  EXPECT_NEAR(up.x, 0.6f, 1e-5);
  EXPECT_NEAR(up.y, 0.8f, 1e-5);
  Projectile& ball = Shoot("ball", UNIT_TYPE::WARRIOR, {}, {0.6f, 0.8f, 0});
  EXPECT_EQ(ball.transform().rotation(), Quat::Identity());
  EXPECT_EQ(ball.moveDirection, Vec3(0.6f, 0.8f, 0));
  EXPECT_EQ(ball.ownerType, UNIT_TYPE::WARRIOR);
  EXPECT_EQ(ball.impactType, int(ImpactSfx::Rock));
}

TEST_F(ProjectileTest, AShotReachingTheFallenEnemyBaseStillHitsIt) {
  audio->hapticState = 1;
  TowerController& theirs = PlaceBase(TOWER_TYPE::ENEMY, {10, 0, 0});
  theirs.Damage(10000);
  ASSERT_EQ(Wins(), 1);
  // Coins and vibrations are counted after the base has fallen, so that the later differences come
  // from the shot alone.
  const size_t coins = battleView->coins.size();
  const int vibrations = haptics.played;
  Projectile& p = Shoot("arrow", UNIT_TYPE::WARRIOR, {9.5f, 0, 0}, {1, 0, 0});
  p.OnTriggerEnter2D(*theirs.baseCollider);
  EXPECT_TRUE(p.gameObject().destroyRequested());
  EXPECT_EQ(battleView->coins.size(), coins + 1);
  EXPECT_EQ(haptics.played, vibrations + 1);
  // The late hit brings one more coin and one more vibration, but the win and the base's explosion
  // must not happen twice.
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(CountObjects("deathExplosion"), 1);
}

}  // namespace
}  // namespace gh::battle_test

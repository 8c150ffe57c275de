// Bases: set-up per side, hits (vibration, bar, flash, coins), and the one fall that ends the
// battle.
#include <cmath>

#include "game/battle_fixture.h"

namespace gh::battle_test {
namespace {

class TowerTest : public BattleFixture {};

TEST_F(TowerTest, TheEnemyBaseIsMirroredWithItsBarDrawnTheRightWayRound) {
  dm->enemyStage = 1;
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {6, 0, 0});
  EXPECT_EQ(base.transform().localScale(), Vec3(-1, 1, 1));
  Transform& bar = base.hpBar->transform();
  EXPECT_EQ(bar.localScale(), Vec3(-1, 1, 1));
  EXPECT_EQ(bar.localPosition(), Vec3(1.9f, 2.5f, 0.25f));
  EXPECT_FALSE(bar.IsMirrored());
  EXPECT_TRUE(base.transform().IsMirrored());
  EXPECT_EQ(base.baseCollider->gameObject().tag(), "Base_Enemy");
  EXPECT_EQ(base.gameObject().layer(), kBaseEnemyLayer);
  EXPECT_EQ(base.baseCollider->gameObject().layer(), kBaseColliderLayer);  // the template's
  EXPECT_EQ(base.Hp, 900);                                                 // the enemy age's base
  EXPECT_EQ(base.currentHp, 900);
  EXPECT_EQ(base.currentUnitType, UNIT_TYPE::TOWER_ENEMY);
  EXPECT_EQ(base.currentState, UNIT_STATE::IDLE);
  EXPECT_TRUE(base.hpBar->hpBackgroundValue->gameObject().activeSelf());
  EXPECT_EQ(base.hpBar->maxHp, 900);
}

TEST_F(TowerTest, ThePlayersBaseKeepsItsTemplateScaleAndBar) {
  dm->playerStage = 1;
  TowerController& base = PlaceBase(TOWER_TYPE::WARRIOR, {-6, 0, 0});
  EXPECT_EQ(base.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(base.hpBar->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(base.hpBar->transform().localPosition(), Vec3(-0.5f, 2.5f, 0.25f));
  EXPECT_EQ(base.baseCollider->gameObject().tag(), "Base_Warrior");
  EXPECT_EQ(base.gameObject().layer(), kBaseWarriorLayer);
  EXPECT_EQ(base.Hp, dm->GetBaseHealthValue());
  EXPECT_EQ(base.Hp, 2000);
  EXPECT_EQ(base.currentUnitType, UNIT_TYPE::TOWER_WARRIOR);
}

TEST_F(TowerTest, AHitForTheRemainderEndsTheBattleAndMoreClampsAtZero) {
  for (float damage : {500.0f, 800.0f}) {
    TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {6, 0, 0});
    const int winsBefore = Wins();
    gm->currentGameState = GameManager::GAME_STATE::IN_BATTLE;
    base.Damage(damage);
    EXPECT_EQ(base.currentHp, 0) << damage;
    EXPECT_EQ(base.hpBar->shownHp, 0) << damage;
    EXPECT_EQ(base.currentState, UNIT_STATE::DIE) << damage;
    EXPECT_EQ(Wins(), winsBefore + 1) << damage;
    EXPECT_EQ(gm->currentGameState, GameManager::GAME_STATE::WIN) << damage;
  }
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {6, 0, 0});
  base.Damage(499.5f);
  EXPECT_EQ(base.currentHp, 0.5);
  EXPECT_EQ(base.currentState, UNIT_STATE::IDLE);
}

TEST_F(TowerTest, ASecondKillingHitInTheSameFrameDoesNotFallAgain) {
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {6, 0, 0});
  base.Damage(1000);
  base.Damage(1000);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(CountObjects("deathExplosion"), 1);
  // Every hit on the enemy base pays, the killing one and the one after it included.
  EXPECT_EQ(battleView->coins.size(), 2u);
  Frames(10);
  EXPECT_EQ(Wins(), 1);
  base.Damage(10);  // a shot that arrives late still hits the fallen base
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(CountObjects("deathExplosion"), 1);
  EXPECT_EQ(battleView->coins.size(), 3u);
  EXPECT_EQ(base.currentHp, 0);
}

TEST_F(TowerTest, ThePlayersBaseFallingLosesOnce) {
  dm->tutorialStep = 1;  // a loss then hides the battle's hint arrow: one call per Lose
  TowerController& base = PlaceBase(TOWER_TYPE::WARRIOR, {-6, 0, 0});
  base.Damage(1000);
  base.Damage(1000);
  EXPECT_EQ(battleView->arrowsHidden, 1);
  EXPECT_EQ(Wins(), 0);
  EXPECT_EQ(gm->currentGameState, GameManager::GAME_STATE::LOSE);
  EXPECT_EQ(CountObjects("deathExplosion"), 1);
  EXPECT_TRUE(battleView->coins.empty());  // the player's base drops nothing
}

// A shot still in flight may bring down the other base after the battle has ended: the first
// fall decides, and the second changes nothing (no stage advance after a loss, no loss after a
// win, no second trip home).
TEST_F(TowerTest, ABattleEndsOnceWithTheFirstBaseToFall) {
  using GAME_STATE = GameManager::GAME_STATE;
  struct Case {
    const char* what;
    TOWER_TYPE first;
    double coins;
    GAME_STATE state;
    int32_t stageAfter;
  };
  const Case cases[] = {{"lost with coins", TOWER_TYPE::WARRIOR, 5, GAME_STATE::LOSE, 0},
                        {"lost without coins", TOWER_TYPE::WARRIOR, 0, GAME_STATE::HOME, 0},
                        {"won with coins", TOWER_TYPE::ENEMY, 5, GAME_STATE::WIN, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.events.clear();
    battleView->arrowsHidden = 0;
    dm->enemyStage = 0;
    dm->tutorialStep = 1;  // a loss hides the battle's hint: one call per Lose
    dm->coinInGame = c.coins;
    gm->currentGameState = GAME_STATE::IN_BATTLE;
    TowerController& ours = PlaceBase(TOWER_TYPE::WARRIOR, {-6, 0, 0});
    TowerController& theirs = PlaceBase(TOWER_TYPE::ENEMY, {6, 0, 0});
    TowerController& first = c.first == TOWER_TYPE::WARRIOR ? ours : theirs;
    TowerController& late = c.first == TOWER_TYPE::WARRIOR ? theirs : ours;
    first.Damage(100000);
    late.Damage(100000);  // the same frame
    EXPECT_EQ(late.currentState, UNIT_STATE::DIE) << "the late base still falls";
    EXPECT_EQ(gm->currentGameState, c.state);
    Frames(60);  // past the end-of-battle second
    EXPECT_EQ(gm->currentGameState, c.state);
    EXPECT_EQ(dm->enemyStage, c.stageAfter);
    EXPECT_EQ(Wins(), c.first == TOWER_TYPE::ENEMY ? 1 : 0);
    EXPECT_EQ(battleView->arrowsHidden, c.first == TOWER_TYPE::WARRIOR ? 1 : 0);
    Frames(120);
  }
}

TEST_F(TowerTest, EveryHitOnTheEnemyBaseDropsOneCoinOfTheEnemyAge) {
  dm->enemyStage = 1;
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {6, 1, 0});
  for (int i = 0; i < 20; ++i) base.Damage(1);
  ASSERT_EQ(battleView->coins.size(), 20u);
  for (const auto& coin : battleView->coins) {
    EXPECT_EQ(coin.value, 9);
    EXPECT_LE(std::fabs(coin.at.x - 6), 0.5f);
    EXPECT_LE(std::fabs(coin.at.y - 1), 0.5f);
    EXPECT_EQ(coin.at.z, 0);
  }
}

TEST_F(TowerTest, HitsVibrateOnlyWhileVibrationIsOn) {
  struct Case {
    int hapticState;
    TOWER_TYPE side;
    int played;
  };
  for (Case c : {Case{0, TOWER_TYPE::ENEMY, 0}, Case{0, TOWER_TYPE::WARRIOR, 0},
                 Case{1, TOWER_TYPE::ENEMY, 2}, Case{1, TOWER_TYPE::WARRIOR, 2}}) {
    haptics.played = 0;
    audio->hapticState = c.hapticState;
    TowerController& base = PlaceBase(c.side, {0, 0, 0});
    base.Damage(1);
    base.Damage(1);
    EXPECT_EQ(haptics.played, c.played) << c.hapticState << " " << int(c.side);
  }
}

// Each picture slides away from the lane, out past its screen edge: the enemy's to the right
// although its base is mirrored.
TEST_F(TowerTest, AFallenBaseFlashesAndItsPictureSlidesOutAtConstantSpeed) {
  struct Case {
    TOWER_TYPE side;
    float by;  // in the world
  };
  for (Case c : {Case{TOWER_TYPE::ENEMY, 3}, Case{TOWER_TYPE::WARRIOR, -3}}) {
    gm->currentGameState = GameManager::GAME_STATE::IN_BATTLE;
    TowerController& base = PlaceBase(c.side, {0, 0, 0});
    SpriteRenderer& picture = *base.bodyComponent->spriteArr[0];
    Frames();  // the flash's start step
    const float from = base.viewTrans->position().x;
    base.Damage(10000);
    EXPECT_EQ(CountObjects("deathExplosion"), 1);
    Frames(5);  // 0.1 s: the first of three turns to red
    EXPECT_EQ(picture.color, Color::Red());
    Frames(45);  // 1 s
    EXPECT_NEAR(base.viewTrans->position().x, from + c.by / 2, 1e-4);
    EXPECT_EQ(picture.color, Color::White());
    Frames(50);  // 2 s
    EXPECT_NEAR(base.viewTrans->position().x, from + c.by, 1e-5);
    Frames(200);  // the explosion has removed itself
    EXPECT_EQ(CountObjects("deathExplosion"), 0);
  }
}

TEST_F(TowerTest, AnImpactPlaysAClipOfItsKindOnTheBasesSource) {
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {0, 0, 0});
  base.PlayImpactSfx(7);
  ASSERT_TRUE(base.unitSfx->playingClip());
  EXPECT_EQ(base.unitSfx->playingClip()->name, "impact7");
}

}  // namespace
}  // namespace gh::battle_test

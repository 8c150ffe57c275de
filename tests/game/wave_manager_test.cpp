// The enemy wave schedule: row delays, the banner, the spawn offsets, the end of the schedule and
// its restart.
#include "battle_flow_fixture.h"

namespace gh::flow_test {
namespace {

// Steps the wave schedule through fixed frames and checks when enemies appear, where they stand
// and when the banner is logged. Begin installs a schedule and starts the waves; Watch then
// compares the enemy count and the log before and after a frame. Rows are written as a delay in
// seconds, a number of enemies and an index into the stage's enemy units. Enemies stay in the pool
// between battles of one test, so tests that call Begin repeatedly measure against a count taken
// beforehand.
WavesConfig Wave(std::vector<WaveData> rows) {
  return WavesConfig{std::move(rows), {}};
}

class WaveTest : public FlowFixture {
 protected:
  WaveTest() {
    spawnAt = &scene.CreateObject("EnemySpawn").transform();
    spawnAt->SetPosition({3, -1, 0.5f});
    waves->enemySpawnPoint = spawnAt;
    dm->enemyStage = 1;
  }

  // The log is cleared last, so nothing written while the waves start can be taken for a banner by
  // Watch.
  void Begin(std::vector<WavesConfig> config) {
    waves->waveConfig = std::move(config);
    gm->currentGameState = GAME_STATE::IN_BATTLE;
    waves->InitWave();
    log.Clear();
  }
  size_t Enemies() const { return pool->enemyList.size(); }

  // Frames of kFrame for `seconds`, noting the time of every frame that spawned and of every
  // banner.
  struct Seen {
    std::vector<double> spawns;
    std::vector<std::pair<std::string, double>> banners;
  };
  Seen Watch(double seconds) {
    Seen seen;
    // The small allowance absorbs rounding: a frame that lands a hair below the end still counts
    // as the last, where an exact comparison could run one frame too many.
    const double until = scene.time().time + seconds - 1e-9;
    while (scene.time().time < until) {
      const size_t enemies = Enemies();
      const size_t calls = log.calls.size();
      scene.Frame(kFrame);
      // A frame gives one entry however many enemies it spawned, so a row of two shows up as a
      // single time.
      if (Enemies() > enemies) seen.spawns.push_back(scene.time().time);
      for (size_t i = calls; i < log.calls.size(); ++i)
        seen.banners.emplace_back(log.calls[i], scene.time().time);
    }
    return seen;
  }

  Transform* spawnAt = nullptr;
};

TEST_F(WaveTest, FramesOfFourTenthsReachADelayOfOneInTheThirdFrameAndTheOvershootIsDropped) {
  // The timer reads 0.4, 0.8, 1.2 and spawns in the third frame. The second row is due 2 - 1 = 1 s
  // later, and from zero that again takes three frames; from 0.2 it would take two.
  Begin({Wave({{1.0f, 1, 0}, {2.0f, 1, 0}})});
  std::vector<size_t> counts;
  for (int frame = 0; frame < 6; ++frame) {
    scene.Frame(0.4f);
    counts.push_back(Enemies());
  }
  // Carrying the 0.2 s over would bring the second row a frame early.
  EXPECT_EQ(counts, (std::vector<size_t>{0, 0, 1, 1, 1, 2}));
}

TEST_F(WaveTest, RowsCountFromTheWavesBeginningAndTheBannerComesWithEachFirstRow) {
  Begin({Wave({{1, 1, 0}}), Wave({{2, 1, 0}, {5, 1, 1}, {5, 1, 2}})});
  const Seen seen = Watch(8);
  // 1 s after the start; the next wave's first row 2 s after that; then 3 s; then the next frame.
  EXPECT_EQ(seen.spawns, (std::vector<double>{1, 3, 6, 6 + kFrame}));
  using Banner = std::pair<std::string, double>;
  EXPECT_EQ(seen.banners,
            (std::vector<Banner>{{"Battle.FadeWavePanel0", 1}, {"Battle.FadeWavePanel1", 3}}));
}

TEST_F(WaveTest, ARowOfThreeSpawnsThemInOneFrameEachAtItsOwnOffset) {
  Begin({Wave({{0, 3, 2}})});
  // This copies the generator before the frame, so the test can replay the same draws. It works as
  // long as the order matches: x, then y, enemy by enemy.
  Random draws = scene.random();
  scene.Frame(kFrame);
  ASSERT_EQ(Enemies(), 3u);
  const Vec3 at = spawnAt->position();
  for (size_t i = 0; i < 3; ++i) {
    const float dx = draws.Range(-0.25f, 0.25f);
    const float dy = draws.Range(0.0f, 0.5f);
    UnitController& unit = *pool->enemyList[i];
    const Vec3 p = unit.transform().position();
    EXPECT_TRUE(SamePoint(p, at + Vec3{dx, dy, 0})) << "enemy " << i;
    EXPECT_TRUE(p.x >= at.x - 0.25f && p.x <= at.x + 0.25f && p.y >= at.y && p.y <= at.y + 0.5f);
    EXPECT_EQ(unit.currentUnitType, BaseController::UNIT_TYPE::ENEMY);
    EXPECT_EQ(unit.gameObject().name(), TemplateName(dm->stageConfig[1].EnemyUnits[2]->unitPrefab));
  }
}

TEST_F(WaveTest, AfterTheLastRowNothingMoreSpawnsAndAnEmptyRowStillShowsItsBanner) {
  // The first row has no enemies but still uses up its delay, so the second wave counts from 0.5 s
  // and its pair comes at 0.5 + 0.5 = 1 s.
  Begin({Wave({{0.5f, 0, 0}}), Wave({{0.5f, 2, 0}})});
  const Seen seen = Watch(30);
  EXPECT_EQ(seen.spawns, (std::vector<double>{1}));
  ASSERT_EQ(seen.banners.size(), 2u);
  EXPECT_EQ(seen.banners[0], (std::pair<std::string, double>{"Battle.FadeWavePanel0", 0.5}));
  EXPECT_EQ(seen.banners[1], (std::pair<std::string, double>{"Battle.FadeWavePanel1", 1}));
  EXPECT_EQ(Enemies(), 2u);
  EXPECT_TRUE(waves->isAllWavesSpawned);
  EXPECT_EQ(gm->currentGameState, GAME_STATE::IN_BATTLE);
}

TEST_F(WaveTest, OutsideTheBattleTheTimerHolds) {
  for (GAME_STATE state : {GAME_STATE::HOME, GAME_STATE::LOSE, GAME_STATE::WIN}) {
    SCOPED_TRACE(int(state));
    Begin({Wave({{1, 1, 0}})});
    const size_t before = Enemies();
    Run(0.5);
    gm->currentGameState = state;
    Run(5);
    EXPECT_EQ(waves->spawnTimer, 0.5f);
    gm->currentGameState = GAME_STATE::IN_BATTLE;
    // The timer kept its 0.5 s, so this stops one frame short of the delay of 1 s and the next
    // frame must spawn.
    Run(0.5 - kFrame);
    EXPECT_EQ(Enemies(), before);
    scene.Frame(kFrame);
    EXPECT_EQ(Enemies(), before + 1);
  }
}

TEST_F(WaveTest, WhilePausedOnlyARowWithoutDelayFallsDue) {
  Begin({Wave({{0.5f, 1, 0}, {0.5f, 1, 0}}), Wave({{0.25f, 1, 0}})});
  Run(0.5);
  ASSERT_EQ(Enemies(), 1u);
  // Both rows of the first wave are due at 0.5 s, which leaves the second a wait of zero, met even
  // by a timer that does not move. The next wave's row needs 0.25 s of game time and stays pending
  // until the scale is restored.
  scene.time().timeScale = 0;
  for (int frame = 0; frame < 64; ++frame) scene.Frame(kFrame);  // game time stands still
  EXPECT_EQ(Enemies(), 2u);
  EXPECT_EQ(waves->currentWaveIndex, 1);
  scene.time().timeScale = 1;
  Run(0.25);
  EXPECT_EQ(Enemies(), 3u);
}

TEST_F(WaveTest, ANewBattleStartsAgainFromTheFirstRowWithTheBattleSound) {
  const std::vector<WavesConfig> config{Wave({{0.25f, 1, 0}, {0.5f, 1, 0}}),
                                        Wave({{0.25f, 1, 0}, {10, 1, 0}})};
  Begin(config);
  // The rows fall at 0.25, 0.5 and 0.5 + 0.25 = 0.75 s; the last would come at 10.5 s.
  Run(1);  // three rows in: the second wave's last row is pending
  ASSERT_EQ(waves->currentWaveIndex, 1);
  ASSERT_EQ(waves->currentWaveNode, 1);
  gm->currentGameState = GAME_STATE::WIN;
  Run(1);

  for (int battle = 0; battle < 2; ++battle) {
    SCOPED_TRACE(battle);
    // Silence first, so the clip found below comes from this start and not from the battle before.
    sound->Stop();
    Begin(config);
    EXPECT_EQ(sound->playingClip().get(), assets().Clip(data().soundConfig.StartBattle).get());
    EXPECT_EQ(waves->currentWaveIndex, 0);
    EXPECT_EQ(waves->currentWaveNode, 0);
    EXPECT_EQ(waves->spawnTimer, 0);
    EXPECT_EQ(waves->nextSpawnDelay, 0.25f);
    EXPECT_FALSE(waves->isAllWavesSpawned);
    const size_t before = Enemies();
    const Seen seen = Watch(0.25);
    EXPECT_EQ(Enemies(), before + 1);
    EXPECT_EQ(seen.banners.size(), 1u);
    Run(12);  // to the end of the schedule, so the next round restarts a finished one
    EXPECT_TRUE(waves->isAllWavesSpawned);
  }
}

}  // namespace
}  // namespace gh::flow_test

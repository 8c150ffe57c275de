// Hit-point numbers a player can read: large and outlined enough for a 540 × 960 window, clear of
// the bases' pictures, and in a crowd drawn only where they neither pile up nor cover a bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/rigidbody.h"
#include "engine/ui/button.h"
#include "game/content/camera_framing.h"
#include "game/controllers/hp_bar.h"
#include "game/controllers/hp_number_layout.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/pool_manager.h"
#include "game/ui/home_screens.h"
#include "ui_game_fixture.h"

namespace gh::ui_test {
namespace {

// Window pixels per world unit on a 540 × 960 window: the view is 16 units tall.
constexpr float kPixelsPerUnitAt540 = 960.0f / (2 * kCameraOrthographicSize);
constexpr float kReadablePixels = 14;

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class HpNumbersTest : public UiGameTest {
 protected:
  void StartBattle() {
    Boot();
    Tap(*BattleButtonOf(home()));
    Run(0.2f);
  }
  // Every unit's bar, shown by a first hit.
  std::vector<HPBar*> Bars() {
    std::vector<HPBar*> bars;
    for (const auto* list : {&refs.poolManager->warriorList, &refs.poolManager->enemyList})
      for (const auto& u : *list) bars.push_back(u->hpBar.get());
    return bars;
  }
  static bool Drawn(const HPBar& bar) { return bar.hpTxt->isVisible(); }
};

TEST_F(HpNumbersTest, EveryNumberIsLargeAndOutlinedEnoughToReadOnASmallWindow) {
  StartBattle();
  std::vector<std::string> templates;
  for (const StageConfig& age : data->stageConfig) {
    templates.push_back(age.BasePrefab);
    templates.push_back(age.BaseEnemyPrefab);
    for (const auto& unit : age.Units) templates.push_back(unit->unitPrefab);
    for (const auto& unit : age.EnemyUnits) templates.push_back(unit->unitPrefab);
  }
  for (const std::string& id : templates) {
    const Prefab* prefab = GameArt().assets.Template(id);
    ASSERT_NE(prefab, nullptr) << id;
    GameObject& copy = scene->Instantiate(*prefab);
    std::vector<HPBar*> bars;
    copy.GetComponentsInChildren<HPBar>(bars);
    ASSERT_EQ(bars.size(), 1u) << id;
    const TextMesh& text = *bars[0]->hpTxt;
    const float pixels =
        text.lineHeight() * std::fabs(text.transform().lossyScale().y) * kPixelsPerUnitAt540;
    EXPECT_GE(pixels, kReadablePixels) << id << ": " << pixels << " pixels high";
    EXPECT_GT(text.outline, 0) << id;
    EXPECT_GT(text.outlineColor.a, 0.5f) << id;
    scene->Destroy(copy);
  }
}

// A base's bar and number stand above its whole picture, flags and poles included.
TEST_F(HpNumbersTest, TheBasesNumbersStandClearOfTheirPictures) {
  StartBattle();
  for (int age = 0; age < int(data->stageConfig.size()); ++age)
    for (const TowerController::TOWER_TYPE side :
         {TowerController::TOWER_TYPE::WARRIOR, TowerController::TOWER_TYPE::ENEMY}) {
      const StageConfig& stage = data->stageConfig[size_t(age)];
      const bool enemy = side == TowerController::TOWER_TYPE::ENEMY;
      dm().enemyStage = age;
      GameObject& base = scene->Instantiate(
          *GameArt().assets.Template(enemy ? stage.BaseEnemyPrefab : stage.BasePrefab));
      base.transform().SetPosition({enemy ? 4.75f : -4.75f, 0, 0});
      TowerController& tower = *base.GetComponent<TowerController>();
      tower.InitTower(side);
      const SpriteRenderer& picture = *tower.viewTrans->gameObject().GetComponent<SpriteRenderer>();
      const float pictureTop =
          tower.viewTrans->TransformPoint({0, picture.sprite->LocalBounds().yMax(), 0}).y;
      const Rect bar = HpNumberLayout::BarBox(*tower.hpBar);
      const Rect number = HpNumberLayout::NumberBox(*tower.hpBar->hpTxt);
      EXPECT_GE(bar.yMin(), pictureTop) << "age " << age << (enemy ? " enemy" : " player");
      EXPECT_GE(number.yMin(), bar.yMax() - 0.05f) << "age " << age;
      scene->Destroy(base);
    }
}

TEST_F(HpNumbersTest, InACrowdOnlyNumbersThatCanBeReadAreDrawnAndEveryBarStays) {
  StartBattle();
  for (int i = 0; i < 8; ++i) gm().SpawnUnits(0);  // all within half a unit of one point
  for (auto& u : refs.poolManager->warriorList) u->Damage(1);
  Run(kFrame);
  std::vector<HPBar*> bars = Bars();
  ASSERT_EQ(bars.size(), 8u);
  std::vector<Rect> drawn;
  for (HPBar* bar : bars) {
    EXPECT_TRUE(bar->hpBackgroundValue->gameObject().activeInHierarchy()) << "every bar shows";
    if (!Drawn(*bar)) continue;
    const Rect number = HpNumberLayout::NumberBox(*bar->hpTxt);
    for (const Rect& other : drawn) EXPECT_FALSE(Overlap(number, other)) << "numbers pile up";
    for (HPBar* other : bars) {
      if (other == bar) continue;
      EXPECT_FALSE(Overlap(number, HpNumberLayout::BarBox(*other))) << "a number hides a bar";
    }
    drawn.push_back(number);
  }
  EXPECT_GE(drawn.size(), 1u) << "the crowd still shows a number";
  EXPECT_LT(drawn.size(), bars.size());

  // Nothing moves: the same numbers stay, no flicker from frame to frame.
  std::vector<bool> before;
  for (HPBar* bar : bars) before.push_back(Drawn(*bar));
  for (auto& u : refs.poolManager->warriorList) {
    u->SetEnabled(false);
    u->rigidbody2D->SetVelocity({0, 0});
  }
  for (int f = 0; f < 5; ++f) {
    Run(kFrame);
    for (size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(Drawn(*bars[i]), bool(before[i])) << i;
  }
}

TEST_F(HpNumbersTest, UnitsApartAllShowTheirNumbers) {
  StartBattle();
  for (int i = 0; i < 4; ++i) gm().SpawnUnits(0);
  float x = -2;
  for (auto& u : refs.poolManager->warriorList) {
    u->transform().SetPosition({x, -1, 0});
    u->Damage(1);
    x += 1.5f;
  }
  Run(kFrame);
  for (HPBar* bar : Bars()) EXPECT_TRUE(Drawn(*bar));
}

// Along a lane of clusters and gaps: a number is drawn exactly when it would cover no drawn
// number and no other bar, wherever along the lane it stands.
TEST_F(HpNumbersTest, ANumberGivesWayOnlyToWhatItWouldCover) {
  StartBattle();
  for (int i = 0; i < 40; ++i) gm().SpawnUnits(0);
  int i = 0;
  for (auto& u : refs.poolManager->warriorList) {
    // Clusters of five, a tenth apart, the clusters 0.7 apart: some strips crowded, some not.
    u->transform().SetPosition(
        {-4 + float(i / 5) * 0.7f + float(i % 5) * 0.1f, -0.8f + float(i % 3) * 0.15f, 0});
    u->Damage(1);
    ++i;
  }
  Run(kFrame);
  const std::vector<HPBar*> bars = Bars();
  std::vector<Rect> drawn;
  for (HPBar* bar : bars)
    if (Drawn(*bar)) drawn.push_back(HpNumberLayout::NumberBox(*bar->hpTxt));
  EXPECT_GT(drawn.size(), 3u);
  EXPECT_LT(drawn.size(), bars.size());
  for (HPBar* bar : bars) {
    const Rect number = HpNumberLayout::NumberBox(*bar->hpTxt);
    bool covers = false;
    for (HPBar* other : bars)
      covers = covers || (other != bar && Overlap(number, HpNumberLayout::BarBox(*other)));
    int numbersCovered = 0;
    for (const Rect& r : drawn) numbersCovered += Overlap(number, r);
    if (Drawn(*bar)) {
      EXPECT_FALSE(covers);
      EXPECT_EQ(numbersCovered, 1) << "only itself";
    } else {
      EXPECT_TRUE(covers || numbersCovered > 0) << "a number left out for nothing";
    }
  }
}

// The order the numbers are laid out in is the comparison's, ties in the order taken, for short
// lists and crowds alike: heights that tie, both zeros, infinities, negatives, and a height that
// is not a number.
TEST(HpNumberOrderTest, TheOrderIsRankThenTheHigherBarWithTiesKept) {
  using Order = HpNumberLayout::Order;
  const float odd[] = {0.0f, -0.0f, INFINITY, -INFINITY, -1.5f, 1.5f, 1e-40f, -1e-40f, 3.25f};
  struct Case {
    size_t size;
    bool withNan;
  };
  uint32_t seed = 7;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (const Case c : {Case{5, false}, Case{255, false}, Case{256, false}, Case{2000, false},
                       Case{2000, true}, Case{40, true}}) {
    std::vector<Order> order;
    for (uint32_t i = 0; i < c.size; ++i) {
      const uint32_t r = next();
      // Few distinct heights, so that many tie; some of them odd.
      const float top = r % 4 == 0 ? odd[(r >> 8) % 9] : float((r >> 8) % 50) * 0.125f - 2;
      order.push_back({int(next() % 3), top, i});
    }
    if (c.withNan) order[c.size / 2].top = NAN;
    std::vector<Order> want = order, scratch;
    if (!c.withNan)
      std::stable_sort(want.begin(), want.end(), [](const Order& a, const Order& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.top > b.top;
      });
    HpNumberLayout::SortOrder(order, scratch);
    std::vector<uint32_t> got, wanted;
    for (size_t i = 0; i < order.size(); ++i) {
      got.push_back(order[i].entry);
      wanted.push_back(want[i].entry);
    }
    if (!c.withNan) {
      EXPECT_EQ(got, wanted) << c.size;
      continue;
    }
    // With a height that is not a number there is no order to match; every bar is still there
    // once, and the ranks still come in turn.
    std::sort(got.begin(), got.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(got, wanted) << c.size;
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1].rank, order[i].rank) << i;
  }
}

}  // namespace
}  // namespace gh::ui_test

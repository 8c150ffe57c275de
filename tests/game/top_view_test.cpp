// The top bar's counters: a credit flies its sprites in and rewrites the counter at the end of
// the fly-in and again when the progress store's own refresh comes; spending rewrites it at once;
// Space and G replay the fly-ins without touching a balance.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_game_fixture.h"

namespace gh::ui_test {
namespace {

class TopBar : public UiGameTest {
 protected:
  std::string& coinText() { return top().coinCacheTxt->text; }
  std::string& gemText() { return top().gemCacheTxt->text; }
  bool Shown(const Ref<RectTransform>& sprite) { return sprite->gameObject().activeSelf(); }
};

// The text changes when the fly-in ends and is written again by the store's timed refresh; a
// marker put in between shows the second write.
TEST_F(TopBar, ACoinCreditShowsAt1Point75AndAgainAt2Seconds) {
  Boot();
  ASSERT_EQ(coinText(), "0");
  const double t0 = now();
  dm().AddMoreCoin(1500);
  EXPECT_EQ(dm().coinCache, 1500);
  for (auto* s :
       {&top().coinVfx1, &top().coinVfx2, &top().coinVfx3, &top().coinVfx4, &top().coinVfx5})
    EXPECT_TRUE(Shown(*s)) << "every sprite appears with the credit";

  RunUntil(t0, 0.49);
  EXPECT_TRUE(Shown(top().coinVfx1));
  RunUntil(t0, 0.51);
  EXPECT_FALSE(Shown(top().coinVfx1)) << "the first sprite lands at 0.5 s";
  EXPECT_EQ(top().coinVfx1->transform().position(), top().coinVfx1HomePos);
  RunUntil(t0, 1.49);
  EXPECT_TRUE(Shown(top().coinVfx5));
  RunUntil(t0, 1.51);
  EXPECT_FALSE(Shown(top().coinVfx5));
  RunUntil(t0, 1.6);
  EXPECT_GT(top().coinImage->transform().localScale().x, 1.1f) << "the icon bumps";
  RunUntil(t0, 1.75 - kFineFrame);
  EXPECT_EQ(coinText(), "0") << "the old balance stays until the fly-in ends";
  RunUntil(t0, 1.75);
  EXPECT_EQ(coinText(), "1.5K");
  coinText() = "marker";
  RunUntil(t0, 2 - kFineFrame);
  EXPECT_EQ(coinText(), "marker");
  RunUntil(t0, 2);
  EXPECT_EQ(coinText(), "1.5K");
  RunUntil(t0, 2.3);
  EXPECT_FLOAT_EQ(top().coinImage->transform().localScale().x, 1);
}

TEST_F(TopBar, AGemCreditShowsAt0Point65AndAgainAt1Second) {
  Boot();
  const std::string before = gemText();
  const double t0 = now();
  dm().AddMoreGems(7);
  EXPECT_TRUE(Shown(top().gemVfx1));
  EXPECT_TRUE(Shown(top().gemVfx2));
  RunUntil(t0, 0.26);
  EXPECT_FALSE(Shown(top().gemVfx1));
  EXPECT_TRUE(Shown(top().gemVfx2));
  RunUntil(t0, 0.41);
  EXPECT_FALSE(Shown(top().gemVfx2));
  // 0.15 s is not a whole number of frames: the second sprite lands in the frame after 0.4 s.
  RunUntil(t0, 0.64);
  EXPECT_EQ(gemText(), before);
  RunUntil(t0, 0.66);
  EXPECT_EQ(gemText(), std::to_string(dm().gems));
  gemText() = "marker";
  RunUntil(t0, 1 - kFineFrame);
  EXPECT_EQ(gemText(), "marker");
  RunUntil(t0, 1);
  EXPECT_EQ(gemText(), std::to_string(dm().gems));
}

TEST_F(TopBar, SpendingRewritesAtOnceCoinsInShortFormGemsInFull) {
  Boot();
  dm().coinCache = 5000;
  dm().gems = 5000;
  dm().SubCoin(3766);
  dm().SubGems(3766);
  EXPECT_EQ(coinText(), "1.2K");
  EXPECT_EQ(gemText(), "1234");
  dm().ResetCoin();
  EXPECT_EQ(coinText(), "0");
}

TEST_F(TopBar, SpaceAndGReplayTheFlyInsWithoutPayingAnything) {
  Boot();
  const double coins = dm().coinCache;
  const int gems = dm().gems;
  coinText() = "marker";
  const double t0 = now();
  scene->input().PressKey(Key::kSpace);
  scene->Frame(0.01f);
  EXPECT_TRUE(Shown(top().coinVfx3));
  RunUntil(t0, 1.8);
  EXPECT_EQ(dm().coinCache, coins);
  EXPECT_EQ(coinText(), "0") << "the replay ends by showing the balance as it is";

  scene->input().PressKey(Key::kG);
  scene->Frame(0.01f);
  EXPECT_EQ(dm().gems, gems + 1000) << "only the game manager's own credit";
  Run(1.2f);
  EXPECT_EQ(gemText(), std::to_string(gems + 1000));
}

TEST_F(TopBar, TheSpritesRestAtTheirHomesHiddenAndFlyToTheCounters) {
  Boot();
  const Vec3 target = top().targetTrs->transform().position();
  dm().AddMoreCoin(10);
  RunUntil(now(), 0.3);
  const Vec3 p = top().coinVfx1->transform().position();
  EXPECT_GT(p.y, top().coinVfx1HomePos.y) << "on its way up to the counter";
  EXPECT_LT(p.y, target.y);
  RunUntil(now(), 3);
  for (auto* s : {&top().coinVfx1, &top().coinVfx5, &top().gemVfx1}) EXPECT_FALSE(Shown(*s));
  EXPECT_EQ(top().coinVfx5->transform().position(), top().coinVfx5HomePos);
}

}  // namespace
}  // namespace gh::ui_test

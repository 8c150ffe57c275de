// The card screen in the game's scene: the one- and ten-card buys and their prices, what the
// grid and the power panel show of a drawn card, and the result view of each buy.
#include <gtest/gtest.h>

#include "engine/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/card_screens_fixture.h"
#include "game/configs/game_data.h"
#include "game/managers/data_manager.h"

namespace gh::ui_test {
namespace {

class CardCollectionTest : public CardScreensTest {
 protected:
  // The result's tiles that show, as (card, count text).
  std::vector<std::pair<int, std::string>> Tiles() {
    std::vector<std::pair<int, std::string>> shown;
    for (size_t i = 0; i < result().cardOpenViewList.size(); ++i)
      if (CardOpenView* tile = result().cardOpenViewList[i].get();
          tile && tile->gameObject().activeSelf())
        shown.emplace_back(int(i), tile->totalTxt->text);
    return shown;
  }
  int CopiesDrawn() {
    int sum = 0;
    for (const auto& [card, text] : Tiles()) sum += std::stoi(text.substr(1));
    return sum;
  }
  int OwnedCells() {
    int n = 0;
    for (const Ref<CardView>& cell : cards().availableCardList)
      if (cell && cell->gameObject().activeSelf()) ++n;
    return n;
  }
};

// The real card list, saved state of none: every draw is a first copy or a duplicate.
TEST_F(CardCollectionTest, ABuyTakesItsGemsOnlyWhenTheyCoverThePrice) {
  struct Case {
    bool ten;
    int gems;
    bool bought;
  };
  const Case cases[] = {{false, 99, false}, {false, 100, true}, {true, 949, false},
                        {true, 950, true},  {false, 0, false},  {true, 2000, true}};
  CardTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.ten ? "ten cards" : "one card") << " with " << c.gems);
    result().HideView();
    Run(0.2f);
    dm().gems = c.gems;
    const int stored = prefs.GetInt(dm().gameConfig.gemTag, -1);
    heard.played.clear();
    const int price = c.ten ? 950 : 100;
    Tap(c.ten ? *cards().openX10Btn : *cards().openX1Btn);
    Run(0.2f);
    EXPECT_EQ(dm().gems, c.bought ? c.gems - price : c.gems);
    EXPECT_EQ(prefs.GetInt(dm().gameConfig.gemTag, -1), c.bought ? c.gems - price : stored);
    if (!c.bought) {
      EXPECT_TRUE(heard.played.empty()) << "not a sound";
      EXPECT_TRUE(Gone(*result().canvasGroup));
      continue;
    }
    EXPECT_TRUE(Shown(*result().canvasGroup));
    EXPECT_EQ(CopiesDrawn(), c.ten ? 10 : 1);
  }
}

TEST_F(CardCollectionTest, ABuyPlaysTheButtonSoundThenTheCardOpeningSound) {
  CardTab();
  for (bool ten : {false, true}) {
    dm().gems = 950;
    heard.played.clear();
    Tap(ten ? *cards().openX10Btn : *cards().openX1Btn);
    EXPECT_EQ(heard.played, (std::vector<std::string>{ClipName(dm().soundConfig.TabButtonDown),
                                                      ClipName(dm().soundConfig.CardSummon)}));
  }
}

TEST_F(CardCollectionTest, AFirstCopyShowsItsCellAndRaisesThePowerPanelADuplicateDoesNeither) {
  CardTab();
  EXPECT_EQ(OwnedCells(), 0);
  EXPECT_TRUE(cards().emptyHint->activeSelf());
  EXPECT_EQ(cards().damageValueTxt->text, "1.00");
  EXPECT_EQ(cards().healthValueTxt->text, "1.00");

  dm().gems = 100;
  Tap(*cards().openX1Btn);
  const auto tiles = Tiles();
  ASSERT_EQ(tiles.size(), 1u);
  const int drawn = tiles[0].first;
  EXPECT_EQ(tiles[0].second, "X1");
  EXPECT_EQ(Card(drawn).cardLevel, 1);

  // The cell of a card owned by a draw: shown at once, in the grid's first place.
  CardView& cell = *cards().Cell(drawn);
  EXPECT_EQ(OwnedCells(), 1);
  EXPECT_TRUE(cell.gameObject().activeSelf());
  EXPECT_FALSE(cards().emptyHint->activeSelf());
  EXPECT_EQ(cell.cardLevel->text, "Level 1");
  EXPECT_EQ(cell.cardProgressText->text, "0/2");
  EXPECT_EQ(cell.cardProgressImage->fillAmount(), 0);
  EXPECT_FALSE(cell.upgradeArrow->gameObject().activeSelf());
  EXPECT_EQ(cell.cardIcon->sprite, GameArt().assets.SpriteFor(Definition(drawn).cardIcon));
  const Rect grid = cards().cardViewRoot->rect();
  const Vec2 gridTopLeft =
      cards().cardViewRoot->transform().position().xy() + Vec2{grid.xMin(), grid.yMax()};
  const Vec2 at = ui::TapPoint(cell);
  EXPECT_LT(at.x - gridTopLeft.x, cell.gameObject().GetComponent<RectTransform>()->rect().width);
  EXPECT_GT(gridTopLeft.y - at.y, 0);

  const float damage = dm().unitDamageMulti, health = dm().unitHealthMulti;
  const float factor = Definition(drawn).upgradeFactorDataList[0];
  switch (Definition(drawn).statType) {
    case StatType::UnitDamageMultiplier:
      EXPECT_EQ(damage, factor);
      break;
    case StatType::UnitHealthMultiplier:
      EXPECT_EQ(health, factor);
      break;
    default:
      EXPECT_EQ(damage * health, 1.0f) << "a food card raises neither";
  }
  EXPECT_EQ(cards().damageValueTxt->text, FormatF(damage, 2));
  EXPECT_EQ(cards().healthValueTxt->text, FormatF(health, 2));

  // The same card again, until it is full: copies only, the multipliers stay.
  for (int copies = 1; copies <= 3; ++copies) {
    result().HideView();
    Run(0.2f);
    dm().gems = 100;
    while (true) {
      Tap(*cards().openX1Btn);
      if (Tiles()[0].first == drawn) break;
      dm().gems = 100;  // another card came up; draw again
      result().HideView();
      Run(0.2f);
    }
    EXPECT_EQ(Card(drawn).cardProgressValue, std::min(copies, 2)) << "a full card keeps 2/2";
    EXPECT_EQ(dm().unitDamageMulti * dm().unitHealthMulti >= damage * health, true);
  }
  EXPECT_EQ(cell.cardProgressText->text, "2/2");
  EXPECT_TRUE(cell.upgradeArrow->gameObject().activeSelf());
}

// The result view holds the latest buy only, and stays until its own key closes it.
TEST_F(CardCollectionTest, EachBuyReplacesTheResultWhichStaysUntilClosed) {
  CardTab();
  dm().gems = 950 + 100;
  Tap(*cards().openX10Btn);
  Run(0.2f);
  EXPECT_EQ(CopiesDrawn(), 10);
  ui().bottomView->ShowBattleNoSound();  // another tab chosen meanwhile
  Run(0.5f);
  EXPECT_TRUE(Shown(*result().canvasGroup));
  Tap(*result().closeBtn);
  Run(0.2f);
  EXPECT_TRUE(Gone(*result().canvasGroup));

  CardTab();  // a second opening reuses the grid
  EXPECT_EQ(cards().cardViewRoot->transform().childCount(), int(dm().cardDataCollection.size()));
  Tap(*cards().openX1Btn);
  Run(0.2f);
  ASSERT_EQ(Tiles().size(), 1u);
  EXPECT_EQ(result().cardOpenViewRoot->transform().childCount(),
            int(dm().cardDataCollection.size()));
  EXPECT_EQ(Tiles()[0].second, "X1");
  EXPECT_EQ(dm().gems, 0);
}

// With a single card in the data every draw is that card.
class OneCardTest : public CardCollectionTest {
 protected:
  void SetUp() override {
    editData = [](GameData& d) { d.cardDataCollection.resize(1); };
    CardCollectionTest::SetUp();
  }
};

TEST_F(OneCardTest, TenDrawsOfANewCardShowOneTileAndLeaveItFullAtLevelOne) {
  CardTab();
  dm().gems = 950;
  Tap(*cards().openX10Btn);
  EXPECT_EQ(Tiles(), (std::vector<std::pair<int, std::string>>{{0, "X10"}}));
  EXPECT_EQ(Card(0).cardUnlock, 1);
  EXPECT_EQ(Card(0).cardLevel, 1);
  EXPECT_EQ(Card(0).cardProgressValue, 2) << "copies past the level's need are lost";
  EXPECT_EQ(prefs.GetInt("CardProgress0"), 2);
  const CardView& cell = *cards().Cell(0);
  EXPECT_TRUE(cell.gameObject().activeSelf());
  EXPECT_EQ(cell.cardLevel->text, "Level 1");
  EXPECT_EQ(cell.cardProgressText->text, "2/2");
  EXPECT_EQ(cell.cardProgressImage->fillAmount(), 1);
  EXPECT_TRUE(cell.upgradeArrow->gameObject().activeSelf());
  EXPECT_EQ(dm().unitDamageMulti, Definition(0).upgradeFactorDataList[0]);
  EXPECT_EQ(cards().damageValueTxt->text, FormatF(dm().unitDamageMulti, 2));
}

}  // namespace
}  // namespace gh::ui_test

// The card details popup in the game's scene: what it shows of a card at each state, the stat
// line of each kind of card, the level-up with its sound and what it redraws, and the refused
// level-up of a card whose copies are not full.
#include <gtest/gtest.h>

#include "engine/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/card_screens_fixture.h"
#include "game/enums/enum_names.h"
#include "game/managers/data_manager.h"
#include "game/ui/upgrade_view.h"

namespace gh::ui_test {
namespace {

class CardDetailsTest : public CardScreensTest {
 protected:
  // The popup for card `index`, opened by a tap on its cell.
  void Open(int index) {
    // Restarting first makes the fresh scene start from the cards that the test set up with Own,
    // so Own has to be called before Open.
    Restart();
    CardTab();
    Tap(*cards().Cell(index));
    Run(0.3f);
  }
  // Entries count from zero while levels count from one: the factor of level 2 is entry 1, and the
  // factor it would rise to is entry 2.
  std::string Factor(int index, int entry) {
    return FormatGeneral(Definition(index).upgradeFactorDataList[size_t(entry)]);
  }
};

TEST_F(CardDetailsTest, ShowsTheLevelTheCopiesAndTheFactorsNowAndNext) {
  struct Case {
    int level, copies;
    const char* copiesLine;
    float fill;
    bool full;
  };
  // In these rows a level needs one copy more than its number: 2 at level 1, 3 at level 2, 5 at
  // level 4. The bar is copies over need, so 2 of 5 gives 0.4.
  const Case cases[] = {
      {1, 0, "0/2", 0, false}, {1, 1, "1/2", 0.5f, false}, {1, 2, "2/2", 1, true},
      {2, 3, "3/3", 1, true},  {4, 2, "2/5", 0.4f, false},
  };
  // Each case has a card of its own, so a single restart serves them all.
  for (int i = 0; i < int(std::size(cases)); ++i) Own(i, cases[i].level, cases[i].copies);
  Restart();
  CardTab();
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.copiesLine);
    Tap(*cards().Cell(i));
    Run(0.3f);
    ASSERT_TRUE(Shown(*details().canvasGroup));
    EXPECT_EQ(details().currentCardIndex, i);
    EXPECT_EQ(details().cardLevelTxt->text, "Level " + std::to_string(c.level));
    EXPECT_EQ(details().cardProgressTxt->text, c.copiesLine);
    EXPECT_FLOAT_EQ(details().cardProgressBar->fillAmount(), c.fill);
    EXPECT_EQ(details().upgradeArrow->gameObject().activeSelf(), c.full);
    // The arrow and the key follow the same condition: both are on only when the copies are full.
    EXPECT_EQ(details().upgradeBtn->interactable, c.full);
    EXPECT_EQ(details().currentFactor->text, Factor(i, c.level - 1));
    EXPECT_EQ(details().nextFactor->text, Factor(i, c.level));
    EXPECT_EQ(details().cardNameTxt->text, Definition(i).cardName);
    EXPECT_EQ(details().cardDescriptionTxt->text, Definition(i).cardDescription);
    EXPECT_EQ(details().cardIcon->sprite, GameArt().assets.SpriteFor(Definition(i).cardIcon));
    Tap(*details().closeBtn);
    Run(0.3f);
    EXPECT_TRUE(Gone(*details().canvasGroup));
  }
}

// One popup opened in turn for cards of each kind: every line is replaced by the next card's.
TEST_F(CardDetailsTest, ShowsTheStatAndRarityOfEachKindOfCard) {
  struct Case {
    int card;
    const char* rarity;
    const char* stat;
    SpriteRef IconConfig::*icon;
  };
  // Neighbouring rows differ in rarity, stat and icon, so a line left over from the card before
  // would be noticed. The first and last rows share a stat but not a rarity.
  const Case cases[] = {
      {0, "Common", "All Unit Damage", &IconConfig::damageIcon},
      {9, "Rare", "Food Production \n Rate", &IconConfig::foodIcon},
      {6, "Epic", "All Unit Health", &IconConfig::healthIcon},
      {3, "Legendary", "All Unit Damage", &IconConfig::damageIcon},
  };
  for (const Case& c : cases) Own(c.card, 1, 0);
  Restart();
  CardTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(Definition(c.card).cardName);
    // The card numbers are tied to the real data. If the cards are reordered, this stops the test
    // with a clear message before the popup is blamed.
    ASSERT_EQ(ToString(Definition(c.card).cardRarity), std::string(c.rarity)) << "the data moved";
    Tap(*cards().Cell(c.card));
    Run(0.3f);
    EXPECT_EQ(details().cardRareTxt->text, c.rarity);
    EXPECT_EQ(details().cardFactorDescriotionTxt->text, c.stat);
    EXPECT_EQ(details().cardFactorIcon->sprite,
              GameArt().assets.SpriteFor(dm().iconConfig.*c.icon));
    EXPECT_EQ(details().cardNameTxt->text, Definition(c.card).cardName);
    Tap(*details().closeBtn);
    Run(0.3f);
  }
}

TEST_F(CardDetailsTest, ALevelUpFromFullCopiesRedrawsThePopupTheCellAndThePowerPanel) {
  Own(4, 2, 3);  // a health card, full at level 2
  Open(4);
  // The panel is compared with two-decimal text elsewhere in this test, so this line also needs
  // the data entry to read the same in both formats.
  EXPECT_EQ(cards().healthValueTxt->text, Factor(4, 1));
  // Drops the sounds of opening the popup, so the list below holds what the level-up alone plays:
  // its own sound, without the button sound.
  heard.played.clear();
  Tap(*details().upgradeBtn);

  EXPECT_EQ(heard.played, std::vector<std::string>{ClipName(dm().soundConfig.CardUpgrade)});
  EXPECT_EQ(Card(4).cardLevel, 3);
  // The level-up spends the three copies. Level 3 needs four new ones, hence "0/4" below, with the
  // arrow and the key off again.
  EXPECT_EQ(Card(4).cardProgressValue, 0);
  EXPECT_EQ(prefs.GetInt("CardLevel4"), 3);
  EXPECT_EQ(prefs.GetInt("CardProgress4"), 0);
  EXPECT_EQ(details().cardLevelTxt->text, "Level 3");
  EXPECT_EQ(details().cardProgressTxt->text, "0/4");
  EXPECT_EQ(details().cardProgressBar->fillAmount(), 0);
  EXPECT_FALSE(details().upgradeArrow->gameObject().activeSelf());
  EXPECT_FALSE(details().upgradeBtn->interactable);
  EXPECT_EQ(details().currentFactor->text, Factor(4, 2));
  EXPECT_EQ(details().nextFactor->text, Factor(4, 3));

  const CardView& cell = *cards().Cell(4);
  EXPECT_EQ(cell.cardLevel->text, "Level 3");
  EXPECT_EQ(cell.cardProgressText->text, "0/4");
  EXPECT_FALSE(cell.upgradeArrow->gameObject().activeSelf());
  // Level 3 reads entry 2. The multiplier is the factor itself and is not multiplied onto the
  // level 2 value.
  EXPECT_EQ(dm().unitHealthMulti, Definition(4).upgradeFactorDataList[2]);
  EXPECT_EQ(cards().healthValueTxt->text, FormatF(dm().unitHealthMulti, 2));
  EXPECT_EQ(cards().damageValueTxt->text, "1.00");
  // The upgrade screen shows the same multiplier and must follow too, although this test never
  // opens it.
  EXPECT_EQ(ui().upgradeView->healthValueTxt->text, FormatF(dm().unitHealthMulti, 2));
  EXPECT_TRUE(Shown(*details().canvasGroup)) << "the popup stays open";
}

TEST_F(CardDetailsTest, TheLevelUpOfACardShortOfCopiesDoesNothing) {
  // Level 2 needs three copies, so two is the closest a card can come without being full.
  Own(0, 2, 2);
  Open(0);
  const float damage = dm().unitDamageMulti;
  prefs.SetInt("CardLevel0", -7);  // would be overwritten by any write of the card
  heard.played.clear();
  Tap(*details().upgradeBtn);
  Run(0.2f);
  EXPECT_TRUE(heard.played.empty());
  EXPECT_EQ(Card(0).cardLevel, 2);
  EXPECT_EQ(Card(0).cardProgressValue, 2);
  EXPECT_EQ(prefs.GetInt("CardLevel0"), -7);
  EXPECT_EQ(dm().unitDamageMulti, damage);
  EXPECT_EQ(details().cardProgressTxt->text, "2/3");
  EXPECT_TRUE(Shown(*details().canvasGroup));
}

TEST_F(CardDetailsTest, OpeningAndClosingPlayTheButtonSound) {
  Own(2, 1, 0);
  Restart();
  CardTab();
  heard.played.clear();
  Tap(*cards().Cell(2));
  EXPECT_TRUE(details().isShow);
  EXPECT_TRUE(Shown(*details().canvasGroup)) << "at once";
  Run(0.3f);
  Tap(*details().closeBtn);
  // One sound for opening and one for closing. The list is read right after the second tap, before
  // the popup has finished closing.
  EXPECT_EQ(heard.played, (std::vector<std::string>(2, ClipName(dm().soundConfig.TabButtonDown))));
  Run(0.3f);
  EXPECT_TRUE(Gone(*details().canvasGroup));
  EXPECT_FALSE(details().isShow);
}

}  // namespace
}  // namespace gh::ui_test

// The upgrade screen and its unit slots in the game's scene, pressed through their keys: the
// affordability rule of every buy, the rows' texts, the sub-tabs, the evolution and what it keeps,
// the power panel, the tutorial's step 3, and an opened slot reaching the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/managers/audio_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/bottom_tab_item.h"
#include "game/ui/bottom_view.h"
#include "game/ui/home_screens.h"
#include "game/ui/unit_game_view.h"
#include "game/ui/unlock_unit_view.h"
#include "game/ui/upgrade_view.h"
#include "game/ui_game_fixture.h"

namespace gh::ui_test {
namespace {

// Every ordered comparison with NaN is false, so a check that refuses only when the coins are less
// than the price would let this balance buy. The tests use it to hold each buy to asking whether
// the coins cover the price.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each test writes levels, cards and coins straight into dm() and then opens the screen, because
// such a write redraws nothing by itself. A test that changes values while the screen is open has
// to call the matching refresh before it reads a text or a colour.
class UpgradeViewTest : public UiGameTest {
 protected:
  void SetUp() override { Boot(); }

  UpgradeView& view() { return *ui().upgradeView; }
  UnlockUnitView& slot(int i) { return *view().unitViewArr[size_t(i)]; }
  // What the upgrade tab does when it is selected.
  void Open() {
    home().HideView();
    mission().HideView();
    view().InitView();
    view().ShowView();
    Run(0.2f);
  }
  // Taps pass the screen until its fade-in ends; `Open` waits for it.
  void Press(Button* key) {
    // The assertion leaves only this helper: a null key is never dereferenced, but the calling
    // test goes on with its next line.
    ASSERT_NE(key, nullptr);
    Tap(*key);
  }
  // Gives the clip still playing, or null when there is none. It can't tell when the clip started,
  // so a test calls Hush right before the tap whose sound it wants to check.
  const AudioClip* Heard() const { return refs.audioManager->gameSound->playingClip().get(); }
  void Hush() { refs.audioManager->gameSound->Stop(); }
  // Sounds are compared by address, which relies on the assets handing out the same clip object
  // for the same id.
  const AudioClip* Clip(const AudioClipRef& id) const { return GameArt().assets.Clip(id).get(); }
  const ColorConfig& Tints() { return dm().uiColorConfig.upgradeButtonColor; }
  // Counts the parents too: an active object under an inactive one is not shown.
  static bool Shown(const Component& c) { return c.gameObject().activeInHierarchy(); }
  // Reads the own flag of the label's parent, the row as a whole, so the answer does not depend on
  // whether anything above the row is active.
  static bool RowShown(const Text& t) { return t.transform().parent()->gameObject().activeSelf(); }
  // A fresh age-0 start: levels 0 and only slot 0 open.
  void Fresh() {
    // Age, coins and tutorial step stay as they are; a test that needs other values sets them
    // itself.
    dm().foodProduceStage = 0;
    dm().baseHPStage = 0;
    dm().ResetUnits();
  }
};

// One buy key of the screen with what it costs, what it raises, and the sound of a purchase.
struct BuyKey {
  const char* name;
  // The entries are functions rather than values, so each round reads the price, the level and the
  // key as they are at that moment.
  std::function<double(DataManager&)> price;
  // A level or an unlock flag: both are 0 after Fresh and 1 after one purchase, so one check
  // serves all the keys.
  std::function<int32_t(DataManager&)> bought;
  std::function<Button*(UpgradeView&)> key;
  std::function<Image*(UpgradeView&)> face;
  // A pointer to member, looked up in dm().soundConfig when the sound is checked. Opening a slot
  // has a different sound from raising a level.
  AudioClipRef SfxConfig::*sound;
};

TEST_F(UpgradeViewTest, AKeyBuysExactlyWhenTheCoinsCoverItsPrice) {
  const BuyKey keys[] = {
      {"food", [](DataManager& d) { return d.GetFoodProductionUpgradePriceValue(); },
       [](DataManager& d) { return d.foodProduceStage; },
       [](UpgradeView& v) { return v.FoodProductionButton(); },
       [](UpgradeView& v) { return v.foodProductionBtn.get(); }, &SfxConfig::TabButtonUp},
      {"base", [](DataManager& d) { return d.GetBaseHealthUpgradePriceValue(); },
       [](DataManager& d) { return d.baseHPStage; },
       [](UpgradeView& v) { return v.BaseHealthButton(); },
       [](UpgradeView& v) { return v.baseHealthBtn.get(); }, &SfxConfig::TabButtonUp},
      {"slot 3", [](DataManager& d) { return d.stageConfig[0].unitData[3].priceUpgrade; },
       [](DataManager& d) { return d.unlockUnit[3]; },
       [](UpgradeView& v) { return v.unitViewArr[3]->UnlockButton(); },
       [](UpgradeView& v) { return v.unitViewArr[3]->unlockBtn.get(); }, &SfxConfig::TabButtonDown},
  };
  // kJustBelow is the nearest double under the price. For a price of 25 the gap is about 3.6e-15,
  // so a comparison narrowed to float would take the two as equal and sell.
  enum class Balance { kEqual, kJustBelow, kNaN };
  for (const BuyKey& k : keys) {
    for (Balance b : {Balance::kEqual, Balance::kJustBelow, Balance::kNaN}) {
      SCOPED_TRACE(::testing::Message() << k.name << ", balance case " << int(b));
      // The covered round before this one raised a level or opened the slot, which would change
      // both the price and the count expected below.
      Fresh();
      const double price = k.price(dm());
      // At a price of 0, nextafter towards 0 would return 0 itself, and the balance just below
      // would equal the price.
      ASSERT_GT(price, 0);
      dm().coinCache = b == Balance::kEqual       ? price
                       : b == Balance::kJustBelow ? std::nextafter(price, 0.0)
                                                  : kNaN;
      // Comes after the balance is set, since the colours checked next are those drawn on opening.
      Open();
      const bool covered = b == Balance::kEqual;
      EXPECT_EQ(k.face(view())->color, covered ? Tints().ButtonActive : Tints().UiBackground);
      Hush();
      Press(k.key(view()));
      EXPECT_EQ(k.bought(dm()), covered ? 1 : 0);
      if (covered) {
        EXPECT_EQ(dm().coinCache, 0);
        EXPECT_EQ(Heard(), Clip(dm().soundConfig.*k.sound));
        // Redrawn for the empty wallet: nothing with a price is covered any more.
        EXPECT_EQ(view().foodProductionBtn->color, Tints().UiBackground);
        // Slot 2 is bought in none of the rounds, so its key still carries a price whichever key
        // was pressed.
        EXPECT_EQ(slot(2).unlockBtn->color, Tints().UiBackground);
      } else {
        EXPECT_EQ(Heard(), nullptr) << "an uncovered buy plays nothing";
        // NaN is unequal even to itself, so it needs isnan. The other balance is compared exactly,
        // to show that nothing was taken off it.
        EXPECT_TRUE(b == Balance::kNaN ? std::isnan(dm().coinCache)
                                       : dm().coinCache == std::nextafter(price, 0.0));
      }
    }
  }
}

TEST_F(UpgradeViewTest, TheRowsShowTheLevelsOwnValuesAndTheirPrices) {
  struct Case {
    int32_t age, food, base;
    const char *rate, *foodPrice, *hp, *basePrice;
  };
  // Past the food table the rate grows by 0.2 and the price by a tenth; the base hit points are
  // written in full, never in the big-number form of the prices.
  const Case cases[] = {{0, 0, 0, "0.8/s", "25", "500", "40"},
                        {0, 10, 10, "2.8/s", "2.5K", "2839", "2.2K"},
                        {1, 10, 0, "2.8/s", "19.8K", "1000", "320"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "age " << c.age << " levels " << c.food << "/" << c.base);
    dm().playerStage = c.age;
    dm().foodProduceStage = c.food;
    dm().baseHPStage = c.base;
    Open();
    EXPECT_EQ(view().foodProductionSpeedTxt->text, c.rate);
    EXPECT_EQ(view().foodProductionUpgradePriceTxt->text, c.foodPrice);
    EXPECT_EQ(view().baseHealthSpeedTxt->text, c.hp);
    EXPECT_EQ(view().baseHealthUpgradePriceTxt->text, c.basePrice);
  }
  // The rate is the level's own, whatever the food cards do to the battle's interval.
  dm().playerStage = 0;
  dm().foodProduceStage = 0;
  dm().NewCard(8);
  // Without this, a card that changed nothing would let the check below pass for no reason.
  ASSERT_NE(dm().unitFoodMulti, 1.0f);
  const Culture before = Culture::Current();
  // The texts are formatted while the screen opens, so the culture has to be in place before Open.
  // It is put back right after, so that later formatting is not affected.
  Culture::SetCurrent(Culture::FromSeparators(".", ","));
  Open();
  Culture::SetCurrent(before);
  EXPECT_EQ(view().foodProductionSpeedTxt->text, "0,8/s");
}

TEST_F(UpgradeViewTest, TheSubTabsSwitchAtOnceAndEveryOpeningShowsTheUpgradesSilently) {
  Open();
  // Checks both canvas groups and all four tab buttons, so a switch that shows one side without
  // hiding the other fails.
  auto expectShown = [&](bool upgrades) {
    const CanvasGroup& on = upgrades ? *view().upgradesTab : *view().evolutionTab;
    const CanvasGroup& off = upgrades ? *view().evolutionTab : *view().upgradesTab;
    EXPECT_EQ(on.alpha, 1);
    EXPECT_TRUE(on.interactable && on.blocksRaycasts);
    EXPECT_EQ(off.alpha, 0);
    EXPECT_FALSE(off.interactable || off.blocksRaycasts);
    EXPECT_EQ(view().upgradesActiveBtn->activeSelf(), upgrades);
    EXPECT_EQ(view().upgradesInactiveBtn->activeSelf(), !upgrades);
    EXPECT_EQ(view().evolutionActiveBtn->activeSelf(), !upgrades);
    EXPECT_EQ(view().evolutionInactiveBtn->activeSelf(), upgrades);
  };
  expectShown(true);

  Hush();
  Tap(*view().evolutionTabBtn);
  expectShown(false);
  EXPECT_EQ(Heard(), Clip(dm().soundConfig.TabButtonDown));
  // The hidden food key lets a tap through: it buys nothing.
  dm().coinCache = 1000;
  // The 1000 coins would cover the level 0 price, so a level still at 0 means the key was not
  // reached, not that the buy was refused.
  Press(view().FoodProductionButton());
  EXPECT_EQ(dm().foodProduceStage, 0);

  Hush();
  Open();
  expectShown(true);
  EXPECT_EQ(Heard(), nullptr) << "the opening selects the upgrades without a sound";

  Tap(*view().upgradesTabBtn);  // the sub-tab already shown: the same steps, sound included
  expectShown(true);
  EXPECT_EQ(Heard(), Clip(dm().soundConfig.TabButtonDown));
}

TEST_F(UpgradeViewTest, EvolvingStartsTheNextAgeAfreshAndKeepsGemsAndCards) {
  dm().foodProduceStage = 4;
  dm().baseHPStage = 3;
  dm().UnlockUnit(1);
  dm().UnlockUnit(2);
  for (int i = 0; i < 2; ++i) dm().NextEnemyStage();
  // Brings the map to enemy stage 2 first, so finding the map of stage 0 after the evolution shows
  // that it was replaced.
  gm().RefreshMap();
  dm().AddMoreGems(77);
  dm().NewCard(0);
  dm().UpgradeCard(0);
  dm().NextDailyTask();
  // A copy, because the evolution puts the missions of the new age in the list. Its progress is
  // moved on here so that the 0 read through it later shows a reset.
  DailyTaskItem oldMission = *dm().CurrentDailyTask();
  oldMission.NextProgress(1);
  // Taken after the cards are added, so it holds their bonus and not just the starting value.
  const float damage = dm().unitDamageMulti;
  dm().coinCache = dm().evolveCosts[1] + 123;
  Open();
  Tap(*view().evolutionTabBtn);
  EXPECT_EQ(view().currentAgeName->text, "Stone Age");
  EXPECT_EQ(view().nextAgeName->text, "Bronze Age");
  EXPECT_EQ(view().priceUpgradeAgeTxt->text, "2.5M");
  ASSERT_TRUE(view().evolutionBtn->interactable);

  Hush();
  Tap(*view().evolutionBtn);
  EXPECT_EQ(Heard(), Clip(dm().soundConfig.Evolve));
  EXPECT_EQ(dm().playerStage, 1);
  EXPECT_EQ(dm().coinCache, 0) << "what was left after paying is lost";
  EXPECT_EQ(dm().foodProduceStage, 0);
  EXPECT_EQ(dm().baseHPStage, 0);
  EXPECT_EQ(dm().unlockUnit, (std::vector<int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(dm().enemyStage, 0);
  EXPECT_EQ(dm().currentDailyTaskProgress, 0);
  EXPECT_EQ(dm().currentDailyTaskList.front().taskID, 3) << "the first mission of age 1";
  EXPECT_EQ(oldMission.GetTaskProgress(), 0);
  ASSERT_TRUE(refs.poolManager->mapObj);
  EXPECT_EQ(refs.poolManager->mapObj->name(),
            GameArt().assets.Template(dm().stageConfig[0].MapPrefab)->name);
  EXPECT_EQ(dm().gems, 77);
  EXPECT_EQ(dm().cardDataCollection[0].cardLevel, 1);
  EXPECT_EQ(dm().cardDataCollection[0].cardProgressValue, 1);
  EXPECT_EQ(dm().unitDamageMulti, damage);
  EXPECT_EQ(dm().tutorialStep, 0);

  // The screen shows the new age and stays on the evolution sub-tab.
  EXPECT_EQ(view().evolutionTab->alpha, 1);
  EXPECT_EQ(view().currentAgeName->text, "Bronze Age");
  EXPECT_EQ(view().nextAgeName->text, "Iron Age");
  EXPECT_EQ(view().priceUpgradeAgeTxt->text, "7.0M");
  EXPECT_FALSE(view().evolutionBtn->interactable);
  EXPECT_EQ(view().foodProductionUpgradePriceTxt->text, "200") << "level 0 at age 1's factor";
  EXPECT_EQ(view().baseHealthSpeedTxt->text, "1000");
  EXPECT_FALSE(Shown(*slot(1).unitName));
  EXPECT_EQ(slot(1).unlockPrice->text, "1.2K");
  EXPECT_EQ(slot(0).unitName->text, "Spearman");
  EXPECT_EQ(slot(0).unitIcon->texture,
            GameArt().assets.SpriteFor(dm().stageConfig[1].unitIcons[0]));
}

TEST_F(UpgradeViewTest, TheLastAgeLeadsBackToTheFirst) {
  const auto ages = int32_t(dm().stageConfig.size());
  dm().playerStage = ages - 1;
  dm().enemyStage = 3;
  // The cost of leaving an age is stored one place after it: age 0 pays evolveCosts[1], and the
  // last age pays the entry at index ages.
  dm().coinCache = dm().evolveCosts[size_t(ages)];
  Open();
  EXPECT_EQ(view().currentAgeName->text, dm().stageConfig.back().Name);
  EXPECT_EQ(view().nextAgeName->text, dm().stageConfig[0].Name);
  EXPECT_EQ(view().nextAgeIcon->sprite, GameArt().assets.SpriteFor(dm().stageConfig[0].Icon));
  EXPECT_EQ(view().priceUpgradeAgeTxt->text, "15.0M");
  Tap(*view().evolutionTabBtn);
  Tap(*view().evolutionBtn);
  EXPECT_EQ(dm().playerStage, 0);
  EXPECT_EQ(dm().enemyStage, 0);
  EXPECT_EQ(dm().coinCache, 0);
  EXPECT_EQ(view().currentAgeName->text, dm().stageConfig[0].Name);
}

TEST_F(UpgradeViewTest, AnEvolveKeyLeftUsableDoesNothingWithoutTheCoins) {
  struct Case {
    const char* name;
    double coins;
  };
  const double price = dm().evolveCosts[1];
  for (const Case& c :
       {Case{"one short", std::nextafter(price, 0.0)}, Case{"not a number", kNaN}}) {
    SCOPED_TRACE(c.name);
    // The key is drawn usable with the full price in hand; the coins go only afterwards. The tap
    // therefore reaches the evolution itself, which has to check the balance again.
    dm().coinCache = price;
    Open();
    Tap(*view().evolutionTabBtn);
    ASSERT_TRUE(view().evolutionBtn->interactable);
    // A slot bought meanwhile leaves the key as it was.
    dm().coinCache = c.coins;
    // Redraws the upgrades but not the evolve key, which stays usable until RefreshEvolutionBtn is
    // called below.
    view().RefreshUpgrade();
    Hush();
    Tap(*view().evolutionBtn);
    EXPECT_EQ(dm().playerStage, 0);
    EXPECT_EQ(Heard(), nullptr);
    view().RefreshEvolutionBtn();
    EXPECT_FALSE(view().evolutionBtn->interactable);
  }
}

TEST_F(UpgradeViewTest, ThePowerPanelShowsTheCardMultipliers) {
  Open();
  EXPECT_EQ(view().damageValueTxt->text, "1.00");
  EXPECT_EQ(view().healthValueTxt->text, "1.00");
  dm().NewCard(0);  // damage, 1.02 at level 1
  dm().NewCard(1);  // damage, 1.07 at level 2
  // UpgradeCard only adds progress; NextLevelCard then raises the level.
  for (int i = 0; i < 2; ++i) dm().UpgradeCard(1);
  dm().NextLevelCard(1);
  dm().NewCard(4);  // health, 1.02
  // The cards came after the opening, so the panel shows the old values until this call.
  view().UpdatePowerBar();
  // Adding the gains gives 1.09 and multiplying gives 1.02 * 1.07 = 1.0914, which prints the same,
  // so this text does not tell which of the two is used.
  EXPECT_EQ(view().damageValueTxt->text, "1.09");
  EXPECT_EQ(view().healthValueTxt->text, "1.02");
}

TEST_F(UpgradeViewTest, AtTutorialStepThreeOnlyAPaidFoodUpgradeMovesOn) {
  struct Case {
    int32_t step;
    bool food;  // else base health
    bool arrowOnOpening;
    int32_t stepAfter;
  };
  const Case cases[] = {{3, true, true, 4},
                        {3, false, true, 3},
                        {2, true, false, 2},
                        {4, true, false, 4},
                        {5, false, false, 5}};
  BottomView& tabs = *ui().bottomView;
  auto allTabsOpen = [&] {
    for (const BottomTabItem* item : tabs.Items())
      if (item->isLock) return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << (c.food ? " food" : " base"));
    Fresh();
    // Both arrows and the tab locks are put back by hand, since a round that moves on changes them
    // and the next would start from its result.
    view().HideArrow();
    tabs.battleTab->HideArrow();
    tabs.TutorialStep2();  // only the battle and upgrade tabs open
    dm().tutorialStep = c.step;
    // Covers either key's price at level 0, so only the step and the choice of key decide the
    // outcome.
    dm().coinCache = 1000;
    Open();
    EXPECT_EQ(view().arrowObj->activeSelf(), c.arrowOnOpening);
    Press(c.food ? view().FoodProductionButton() : view().BaseHealthButton());
    EXPECT_EQ(dm().tutorialStep, c.stepAfter);
    // The arrow stays only where it was shown and the step did not move: paying for base health at
    // step 3 leaves it pointing.
    EXPECT_EQ(view().arrowObj->activeSelf(), c.arrowOnOpening && c.stepAfter == c.step);
    const bool movedOn = c.stepAfter != c.step;
    EXPECT_EQ(allTabsOpen(), movedOn);
    EXPECT_EQ(tabs.battleTab->arrowObj->activeSelf(), movedOn) << "the pointer moves to battle";
  }
  // At step 3 without the coins nothing moves, and a later opening still points.
  Fresh();
  dm().tutorialStep = 3;
  dm().coinCache = 0;
  Open();
  Press(view().FoodProductionButton());
  EXPECT_EQ(dm().tutorialStep, 3);
  view().HideView();
  Run(0.2f);
  Open();
  EXPECT_TRUE(view().arrowObj->activeSelf());
}

TEST_F(UpgradeViewTest, SlotsOpenInAnyOrderAndShowTheUnitsConfiguredValues) {
  dm().NewCard(3);  // a damage card and a health card do not change the slots' texts
  dm().NewCard(7);
  ASSERT_NE(dm().unitDamageMulti, 1.0f);
  // Enough for slot 2 at 500, leaving 100, which no longer covers the 150 of slot 1.
  dm().coinCache = 600;
  Open();
  EXPECT_FALSE(Shown(*slot(2).unitName));
  EXPECT_FALSE(RowShown(*slot(2).damageTxt));
  EXPECT_FALSE(RowShown(*slot(2).hpTxt));
  EXPECT_TRUE(Shown(*slot(2).lockFrame));
  EXPECT_EQ(slot(2).unlockPrice->text, "500");
  EXPECT_EQ(slot(2).unitIcon->texture,
            GameArt().assets.SpriteFor(dm().stageConfig[0].unitIcons[2]));

  Press(slot(2).UnlockButton());  // slot 1 is still locked
  EXPECT_EQ(dm().unlockUnit, (std::vector<int32_t>{1, 0, 1, 0}));
  EXPECT_EQ(dm().coinCache, 100);
  EXPECT_FALSE(Shown(*slot(2).unlockBtn));
  EXPECT_FALSE(Shown(*slot(2).lockFrame));
  EXPECT_TRUE(Shown(*slot(2).unlockFrame));
  EXPECT_EQ(slot(2).unitName->text, "Brute");
  EXPECT_TRUE(RowShown(*slot(2).damageTxt));
  EXPECT_EQ(slot(2).damageTxt->text, "24");
  EXPECT_TRUE(RowShown(*slot(2).hpTxt));
  EXPECT_EQ(slot(2).hpTxt->text, "220");
  EXPECT_TRUE(Shown(*slot(1).unlockBtn));
  EXPECT_EQ(slot(1).unlockBtn->color, Tints().UiBackground) << "150 is no longer covered";
}

TEST_F(UpgradeViewTest, AnOpenedSlotHasItsUnitButtonInTheNextBattle) {
  dm().coinCache = 1500;
  Open();
  Press(slot(3).UnlockButton());
  ASSERT_EQ(dm().unlockUnit[3], 1);
  // Back on the battle tab, then into battle.
  view().InitView();
  view().HideView();
  home().InitView();
  home().ShowView();
  // Lets the home screen finish fading in, as the tap on the battle button would otherwise pass
  // through it.
  Run(0.2f);
  Tap(*BattleButtonOf(home()));
  const auto& keys = ui().battleView->unitGameViewArr;
  // The battle keys keep their slot's place: with slots 0 and 3 open, keys 1 and 2 stay hidden and
  // the fourth does not move up.
  EXPECT_TRUE(keys[0]->gameObject().activeSelf());
  EXPECT_FALSE(keys[1]->gameObject().activeSelf());
  EXPECT_FALSE(keys[2]->gameObject().activeSelf());
  EXPECT_TRUE(keys[3]->gameObject().activeSelf());
}

}  // namespace
}  // namespace gh::ui_test

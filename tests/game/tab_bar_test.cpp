// The tab bar in the game's scene: each tab shows its screens in order and titles the top bar, a
// switch leaves every tab sliding for 0.1 s, locked and selected tabs only sound, and the
// tutorial's locks and pointers follow the chain from a new player's first battle to its end.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle_flow_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/ui/bottom_view.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/home_screens.h"
#include "game/ui/setting_view.h"
#include "game/ui/shop_view.h"
#include "game/ui/unit_game_view.h"
#include "game/ui/upgrade_view.h"
#include "ui_game_fixture.h"

namespace gh::ui_test {
namespace {

using TAB = BottomView::TAB_STATE;
using flow_test::CallLog;
using flow_test::Calls;
using flow_test::Logged;
using GAME_STATE = GameManager::GAME_STATE;

// The upgrade screen as far as the tutorial goes: it notes the step it is set up at, and its
// food upgrade, paid at step 3, opens every tab and moves the tutorial on, as the real one does.
class TutorialUpgradeView : public UpgradeView {
 public:
  void InitView() override { stepsAtInit.push_back(current::Data()->tutorialStep); }
  void PayFoodUpgrade() {
    DataManager& dm = *current::Data();
    const double price = dm.GetFoodProductionUpgradePriceValue();
    if (!(dm.coinCache >= price)) return;
    dm.SubCoin(price);
    dm.NextFoodProduceStage();
    if (dm.tutorialStep == 3) {
      current::Ui()->bottomView->TutorialStep3();
      dm.NextTutorial();
    }
  }
  std::vector<int32_t> stepsAtInit;
};

class TabBarTest : public UiGameTest {
 protected:
  BottomView& tabs() { return *ui().bottomView; }
  BottomTabItem& Item(TAB tab) {
    switch (tab) {
      case TAB::SETTING:
        return *tabs().settingTab;
      case TAB::UPGRADE:
        return *tabs().upgradeTab;
      case TAB::CARD_COLLECTION:
        return *tabs().cardTab;
      case TAB::SHOP:
        return *tabs().storeTab;
      default:
        return *tabs().battleTab;
    }
  }
  void Press(TAB tab) { Tap(*Item(tab).tabButton); }
  // The same in a frame of kFineFrame, to tap close to a moment.
  void PressSoon(TAB tab) {
    scene->input().Tap(ui::TapPoint(*Item(tab).tabButton));
    scene->Frame(kFineFrame);
  }

  // The bar's items left to right: 'L' locked, 'o' open, '^' open with its pointer showing; '?'
  // where the padlock and the icon disagree with the lock.
  std::string Locks() {
    std::string s;
    for (BottomTabItem* item : tabs().Items()) {
      const bool padlock = item->lockObj->activeSelf();
      const bool icon = item->mainIconObj->activeSelf();
      const bool pointer = item->arrowObj && item->arrowObj->activeSelf();
      if (padlock != item->isLock || icon == item->isLock)
        s += '?';
      else
        s += item->isLock ? 'L' : (pointer ? '^' : 'o');
    }
    return s;
  }

  // Logging screens in place of the game's own, from now on.
  void LogScreens() {
    LogInstead<Logged<HomeView>>(&UIManager::homeView, "Home");
    LogInstead<Logged<UpgradeView>>(&UIManager::upgradeView, "Upgrade");
    LogInstead<Logged<CardCollectionView>>(&UIManager::cardCollectionView, "Card");
    LogInstead<flow_test::LoggedDailyTaskView>(&UIManager::dailyTaskView, "Mission");
    LogInstead<Logged<SettingView>>(&UIManager::settingView, "Setting");
    LogInstead<Logged<ShopView>>(&UIManager::shopView, "Shop");
  }
  template <class V, class Slot>
  V& LogInstead(Slot* UIManager::*slot, const char* name) {
    V& view = game->Replace<V>(slot, name);
    view.log = &log;
    view.name = name;
    return view;
  }

  void Hush() { refs.audioManager->gameSound->Stop(); }
  bool TabSoundHeard() const {
    return refs.audioManager->gameSound->playingClip().get() ==
           GameArt().assets.Clip(refs.dataManager->soundConfig.TabButtonDown).get();
  }

  // Starts a battle with the Battle button and, when `sendUnit`, pays the first unit key once
  // the food covers it, as the tutorial's pointer asks.
  void FightFirstBattle(bool sendUnit) {
    Tap(*BattleButtonOf(home()));
    ASSERT_EQ(gm().currentGameState, GAME_STATE::IN_BATTLE);
    if (!sendUnit) return;
    UnitGameView& key = *ui().battleView->unitGameViewArr[0];
    const int32_t cost = dm().stageConfig[0].unitData[0].foodGenerator;
    for (int i = 0; i < 2000 && dm().food < cost; ++i) scene->Frame(kFrame);
    ASSERT_GE(dm().food, cost);
    scene->input().Tap(key.ButtonCenter());
    scene->Frame(kFrame);
  }
  // The battle ends with no coins collected, so the game goes home at once.
  void EndBattle(bool won) {
    dm().coinInGame = 0;
    if (won)
      gm().Win();
    else
      gm().Lose();
    Run(0.3f);
    ASSERT_EQ(gm().currentGameState, GAME_STATE::HOME);
  }

  CallLog log;
};

TEST_F(TabBarTest, EachTabShowsItsScreensInOrderHighlightsItselfAndTitlesTheTopBar) {
  prefs.SetInt("Tutorial", 5);
  Boot();
  LogScreens();
  struct Case {
    TAB tab;
    Calls screens;
    const char* title;
  };
  const Case cases[] = {
      {TAB::UPGRADE,
       {"Home.HideView", "Upgrade.InitView", "Upgrade.ShowView", "Card.HideView",
        "Mission.HideView", "Setting.HideView", "Shop.HideView"},
       "Upgrade"},
      {TAB::CARD_COLLECTION,
       {"Home.HideView", "Upgrade.HideView", "Card.InitView", "Card.ShowView", "Mission.HideView",
        "Setting.HideView", "Shop.HideView"},
       "Card"},
      {TAB::SETTING,
       {"Home.InitView", "Home.HideView", "Upgrade.HideView", "Card.HideView", "Mission.HideView",
        "Setting.InitView", "Setting.ShowView", "Shop.HideView"},
       "Setting"},
      {TAB::SHOP,
       {"Home.HideView", "Upgrade.HideView", "Card.HideView", "Mission.HideView",
        "Setting.HideView", "Shop.InitView", "Shop.ShowView"},
       "Shop"},
      {TAB::BATTLE,
       {"Home.InitView", "Home.ShowView", "Upgrade.InitView", "Upgrade.HideView", "Card.InitView",
        "Card.HideView", "Mission.ShowView", "Setting.HideView", "Shop.HideView"},
       "Battle"},
  };
  const ColorConfig& colors = dm().uiColorConfig.bottomTabItemColor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    log.Clear();
    Press(c.tab);
    EXPECT_EQ(log.calls, c.screens);
    EXPECT_EQ(tabs().currentTab, c.tab);
    EXPECT_EQ(top().titleTxt->text, c.title);
    Run(0.2f);
    for (BottomTabItem* item : tabs().Items()) {
      const bool chosen = item == &Item(c.tab);
      EXPECT_EQ(item->rectFill->transform().localScale().y, chosen ? 1.25f : 1.0f);
      EXPECT_EQ(item->rectFill->color, chosen ? colors.ButtonActive : colors.UiBackground);
      EXPECT_FALSE(item->isSliding);
    }
  }
}

TEST_F(TabBarTest, ASecondTapWithinATenthOfASecondIsRefusedWhateverTabItHits) {
  prefs.SetInt("Tutorial", 5);
  Boot();
  const TAB others[] = {TAB::SETTING, TAB::CARD_COLLECTION, TAB::SHOP, TAB::BATTLE};
  for (TAB second : others) {
    SCOPED_TRACE(int(second));
    Run(0.2f);
    Press(TAB::UPGRADE);
    ASSERT_EQ(tabs().currentTab, TAB::UPGRADE);
    const double switched = now();
    RunUntil(switched, 0.08);
    Hush();
    PressSoon(second);  // handled 0.09375 s after the switch
    EXPECT_TRUE(TabSoundHeard()) << "the sound plays even when the switch is refused";
    EXPECT_EQ(tabs().currentTab, TAB::UPGRADE);
    EXPECT_EQ(top().titleTxt->text, "Upgrade");

    RunUntil(switched, 0.1);  // the slides end
    Press(second);
    EXPECT_EQ(tabs().currentTab, second);
    Run(0.2f);
    Press(TAB::BATTLE);
  }
}

TEST_F(TabBarTest, WhileTimeStandsStillTheTabsStaySlidingAndRefuseEverySwitch) {
  prefs.SetInt("Tutorial", 5);
  Boot();
  Press(TAB::SHOP);
  scene->time().timeScale = 0;
  Run(2);
  Press(TAB::CARD_COLLECTION);
  EXPECT_EQ(tabs().currentTab, TAB::SHOP);
  scene->time().timeScale = 1;
  Run(0.2f);
  Press(TAB::CARD_COLLECTION);
  EXPECT_EQ(tabs().currentTab, TAB::CARD_COLLECTION);
}

TEST_F(TabBarTest, ALockedOrTheSelectedTabOnlyPlaysTheSound) {
  Boot();  // a new player: only the battle tab is open
  ASSERT_EQ(Locks(), "LLoLL");
  LogScreens();
  for (TAB tab : {TAB::SETTING, TAB::UPGRADE, TAB::BATTLE, TAB::CARD_COLLECTION, TAB::SHOP}) {
    SCOPED_TRACE(int(tab));
    Hush();
    Press(tab);
    EXPECT_TRUE(TabSoundHeard());
    EXPECT_TRUE(log.calls.empty()) << log.calls.front();
    EXPECT_EQ(tabs().currentTab, TAB::BATTLE);
    EXPECT_EQ(top().titleTxt->text, "Battle");
    for (BottomTabItem* item : tabs().Items()) EXPECT_FALSE(item->isSliding);
    EXPECT_EQ(dm().tutorialStep, 0);
  }
  EXPECT_EQ(Locks(), "LLoLL");
}

TEST_F(TabBarTest, TheChainRunsFromAFirstBattleLostThroughTheFirstFoodUpgradeToTheBattleTab) {
  Boot();
  auto& upgrade = game->Replace<TutorialUpgradeView>(&UIManager::upgradeView, "Upgrade");
  EXPECT_EQ(dm().tutorialStep, 0);
  EXPECT_EQ(Locks(), "LLoLL");
  EXPECT_TRUE(home().arrowObj->activeSelf());

  FightFirstBattle(true);
  EXPECT_EQ(dm().tutorialStep, 2);
  EndBattle(false);
  EXPECT_EQ(Locks(), "L^oLL") << "a lost battle opens the upgrade tab with its pointer";

  Press(TAB::UPGRADE);
  EXPECT_EQ(dm().tutorialStep, 3);
  EXPECT_EQ(prefs.GetInt("Tutorial", -1), 3);
  EXPECT_EQ(Locks(), "LooLL");
  EXPECT_EQ(upgrade.stepsAtInit, std::vector<int32_t>{3}) << "the step moved on before the set-up";

  // Away through the battle tab and back without upgrading: the step stays.
  Run(0.2f);
  Press(TAB::BATTLE);
  Run(0.2f);
  Press(TAB::UPGRADE);
  EXPECT_EQ(tabs().currentTab, TAB::UPGRADE);
  EXPECT_EQ(dm().tutorialStep, 3);
  EXPECT_EQ(Locks(), "LooLL");
  EXPECT_EQ(upgrade.stepsAtInit, (std::vector<int32_t>{3, 3, 3}));

  // A base upgrade through the data operations leaves the tutorial where it is.
  dm().AddMoreCoin(dm().GetBaseHealthUpgradePriceValue() +
                   dm().GetFoodProductionUpgradePriceValue());
  dm().SubCoin(dm().GetBaseHealthUpgradePriceValue());
  dm().NextBaseHealthStage();
  EXPECT_EQ(dm().tutorialStep, 3);
  EXPECT_EQ(Locks(), "LooLL");

  upgrade.PayFoodUpgrade();
  EXPECT_EQ(dm().tutorialStep, 4);
  EXPECT_EQ(Locks(), "oo^oo") << "every tab open, the pointer at battle";

  Run(0.2f);
  Press(TAB::CARD_COLLECTION);  // no hook on the way
  EXPECT_EQ(dm().tutorialStep, 4);
  Run(0.2f);
  Press(TAB::BATTLE);
  EXPECT_EQ(dm().tutorialStep, 5);
  EXPECT_EQ(prefs.GetInt("Tutorial", -1), 5);
  EXPECT_EQ(Locks(), "ooooo");
  EXPECT_EQ(tabs().currentTab, TAB::BATTLE);
  Run(0.2f);
  EXPECT_TRUE(home().isShow);
  EXPECT_FALSE(home().arrowObj->activeSelf());
}

// How the tutorial's first battle ends decides the locks: only a loss after a unit was sent opens
// the upgrade tab; a loss before it only applies the first step's locks again.
TEST_F(TabBarTest, OnlyAFirstBattleLostAfterSendingAUnitOpensTheUpgradeTab) {
  struct Case {
    bool sendUnit;
    bool won;
    int32_t step;
    const char* locks;
  };
  const Case cases[] = {
      {true, false, 2, "L^oLL"},
      {true, true, 2, "LLoLL"},
      {false, false, 1, "LLoLL"},
      {false, true, 1, "LLoLL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.sendUnit ? "a unit sent, " : "no unit, ") << (c.won ? "won" : "lost"));
    prefs.DeleteKey("Tutorial");  // a new player each time
    Boot();
    FightFirstBattle(c.sendUnit);
    EndBattle(c.won);
    EXPECT_EQ(dm().tutorialStep, c.step);
    EXPECT_EQ(Locks(), c.locks);
    Press(TAB::UPGRADE);
    EXPECT_EQ(tabs().currentTab, c.locks[1] == 'L' ? TAB::BATTLE : TAB::UPGRADE);
  }
}

TEST_F(TabBarTest, AtTheStartOfPlayOnlyANewPlayerFindsTheTabsLocked) {
  for (int32_t stored : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(::testing::Message() << "stored step " << stored);
    prefs.SetInt("Tutorial", stored);
    Boot();
    EXPECT_EQ(Locks(), stored == 0 ? "LLoLL" : "ooooo");
    EXPECT_EQ(tabs().currentTab, TAB::BATTLE);
    EXPECT_EQ(top().titleTxt->text, "Battle");
    EXPECT_TRUE(home().isShow);
    EXPECT_TRUE(mission().isShow);
  }
}

TEST_F(TabBarTest, AnItemLocksAndOpensWithoutTouchingItsPointerAndOneWithoutAPointerIgnoresIt) {
  prefs.SetInt("Tutorial", 5);
  Boot();
  BottomTabItem& upgrade = *tabs().upgradeTab;
  upgrade.ShowArrow();
  upgrade.Lock();
  EXPECT_TRUE(upgrade.arrowObj->activeSelf());
  EXPECT_TRUE(upgrade.lockObj->activeSelf());
  EXPECT_FALSE(upgrade.mainIconObj->activeSelf());
  upgrade.HideArrow();
  upgrade.UnLock();
  EXPECT_FALSE(upgrade.arrowObj->activeSelf());
  EXPECT_FALSE(upgrade.lockObj->activeSelf());
  EXPECT_TRUE(upgrade.mainIconObj->activeSelf());

  BottomTabItem& shop = *tabs().storeTab;
  ASSERT_FALSE(shop.arrowObj);
  shop.ShowArrow();
  shop.HideArrow();
  EXPECT_EQ(Locks(), "ooooo");
}

TEST_F(TabBarTest, TheFillStretchesLinearlyAndTakesTheNormalColourOnlyWhenItLands) {
  prefs.SetInt("Tutorial", 5);
  Boot();
  const ColorConfig& colors = dm().uiColorConfig.bottomTabItemColor;
  Image& battleFill = *tabs().battleTab->rectFill;
  Image& cardFill = *tabs().cardTab->rectFill;
  Press(TAB::CARD_COLLECTION);
  const double switched = now();
  EXPECT_EQ(cardFill.color, colors.ButtonActive) << "at once";
  RunUntil(switched, 0.0625);
  EXPECT_NEAR(cardFill.transform().localScale().y, 1.15625f, 1e-5f);
  EXPECT_NEAR(battleFill.transform().localScale().y, 1.09375f, 1e-5f);
  EXPECT_EQ(battleFill.color, colors.ButtonActive) << "until it has landed";
  RunUntil(switched, 0.1);
  EXPECT_EQ(battleFill.color, colors.UiBackground);
  EXPECT_EQ(battleFill.transform().localScale().y, 1.0f);
}

}  // namespace
}  // namespace gh::ui_test

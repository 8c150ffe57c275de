// A hundred battles in one process: every battle's objects go, nothing piles up, nothing fails.
// The sanitizer build runs this too, so a leak or a stray access anywhere in a battle shows here.
#include <gtest/gtest.h>

#include <utility>

#include "app/battle_bot.h"
#include "app/playable_game.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/real_game_data.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/card_open_list_view.h"
#include "game/ui/ui_manager.h"

namespace gh {
namespace {

TEST(Soak, HundredBattlesLeaveTheSceneAsTheyFoundIt) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load) << load.error;
  MemoryPreferenceStore prefs;
  PlayableGame game(*load.data, prefs, 11);
  BattleBot bot(game.scene(), game.refs(), "steady", 60);
  game.Boot();
  ASSERT_TRUE(game.FinishLoading(1.0f / 60));
  bot.Run(5);
  size_t baseline = game.LiveObjectsOutsidePool();
  // The card grid and the draw's tiles are made once, the first time they show; from then on
  // the count holds.
  const UIManager& ui = *game.refs().uiManager;
  auto madeOnce = [&] {
    return std::pair(ui.cardCollectionView->isLoadCard, ui.cardOpenListView->isLoad);
  };
  auto made = madeOnce();
  Log::ClearRecent();
  for (int battle = 0; battle < 100; ++battle) {
    ASSERT_TRUE(bot.PlayBattle()) << "battle " << battle;
    bot.Run(5);  // explosions, splatters and shots end by themselves
    if (madeOnce() != made) {
      made = madeOnce();
      baseline = game.LiveObjectsOutsidePool();
    }
    ASSERT_EQ(game.LiveObjectsOutsidePool(), baseline) << "after battle " << battle;
    ASSERT_TRUE(game.refs().poolManager->warriorList.empty());
    ASSERT_TRUE(game.refs().poolManager->enemyList.empty());
  }
  for (const LogEntry& e : Log::Recent()) EXPECT_NE(e.level, LogLevel::kError) << e.message;
  EXPECT_EQ(bot.figures().battles, 100);
}

}  // namespace
}  // namespace gh

// The headless player between battles: what it buys through the screens from a given wallet.
#include <gtest/gtest.h>

#include <string>

#include "app/battle_bot.h"
#include "app/playable_game.h"
#include "engine/memory_preference_store.h"
#include "game/configs/preference_keys.h"
#include "game/managers/data_manager.h"
#include "game/real_game_data.h"
#include "game/ui/card_lines.h"

namespace gh {
namespace {

// Every copy a card has taken: the first (level 1), those spent on its level-ups (level l
// takes l + 1), and those towards the next level.
int CopiesTaken(const CardDataItem& card) {
  if (card.cardUnlock == 0) return 0;
  int copies = 1 + card.cardProgressValue;
  for (int level = 1; level < card.cardLevel; ++level) copies += level + 1;
  return copies;
}

class BattleBotHome : public ::testing::Test {
 protected:
  // A store past the tutorial with `coins` and `gems`; the bot then plays one home visit and
  // one battle.
  const DataManager& PlayOnce(double coins, int gems) {
    const auto& load = testing::RealGameData();
    EXPECT_TRUE(load) << load.error;
    const GameConfig& config = load.data->gameConfig;
    prefs.SetInt(std::string(prefkeys::kTutorial), 5);
    prefs.SetFloat(config.coinCacheTag, coins);
    prefs.SetInt(config.gemTag, gems);
    game = std::make_unique<PlayableGame>(*load.data, prefs, 3);
    bot = std::make_unique<BattleBot>(game->scene(), game->refs(), "steady", 60);
    game->Boot();
    EXPECT_TRUE(game->FinishLoading(1.0f / 60));
    EXPECT_TRUE(bot->PlayBattle()) << bot->failure();
    return *game->refs().dataManager;
  }

  MemoryPreferenceStore prefs;
  std::unique_ptr<PlayableGame> game;
  std::unique_ptr<BattleBot> bot;
};

// A covered evolution comes first; then the gems draw ten cards and one, and every card whose
// copies are full is levelled up in its popup.
TEST_F(BattleBotHome, EvolvesFirstThenDrawsTenAndOneAndLevelsUpFullCards) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load);
  const DataManager& dm = PlayOnce(load.data->evolveCosts[1], 950 + 100);
  EXPECT_EQ(dm.playerStage, 1);
  EXPECT_EQ(bot->figures().evolutions, 1);
  EXPECT_EQ(bot->figures().ageReachedAt, (std::vector<int64_t>{0, 0}));
  int copies = 0;
  for (const CardDataItem& card : dm.cardDataCollection) {
    copies += CopiesTaken(card);
    EXPECT_FALSE(card.cardUnlock != 0 && CardIsFull(card)) << "a full card was left";
  }
  EXPECT_EQ(copies, 11);
  EXPECT_EQ(dm.foodProduceStage, 0) << "the evolution took every coin";
}

// Short of the evolution, the gems the cards cannot use buy the coin pack that covers it; the
// evolution follows at once.
TEST_F(BattleBotHome, ACoinPackPaysWhatTheEvolutionLacks) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load);
  const double lacking = load.data->gameConfig.shopCoinValue[0].coinValue[0] / 2;
  const DataManager& dm = PlayOnce(load.data->evolveCosts[1] - lacking, 60);
  EXPECT_EQ(dm.playerStage, 1);
  EXPECT_EQ(bot->figures().evolutions, 1);
  EXPECT_LT(dm.gems, 60) << "the pack took 50 gems (a free ad and missions paid a few)";
}

// The cheapest covered buy each time, until none is covered: food 25, base 40, base 70; the
// 65 coins left pay neither food (80) nor base (110) nor the second slot (150).
TEST_F(BattleBotHome, BuysTheCheapestCoveredUpgradeUntilNoneIsCovered) {
  const DataManager& dm = PlayOnce(200, 0);
  EXPECT_EQ(dm.playerStage, 0);
  EXPECT_EQ(dm.foodProduceStage, 1);
  EXPECT_EQ(dm.baseHPStage, 2);
  EXPECT_EQ(dm.unlockUnit, (std::vector<int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(bot->figures().evolutions, 0);
}

}  // namespace
}  // namespace gh

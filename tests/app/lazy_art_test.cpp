// The art of the ages not in play waits until it is first drawn: after an evolution the battle's
// new units still find every picture, the same pixels the art made at once would have.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/battle_bot.h"
#include "app/playable_game.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "game/game_scene_fixture.h"
#include "game/managers/data_manager.h"

namespace gh {
namespace {

TEST(LazyArt, ABattleAfterAnEvolutionDrawsTheNewAgesUnits) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load) << load.error;
  const ContentTextures& everything = testing::GameArt().textures;
  MemoryPreferenceStore prefs;
  PlayableGame game(*load.data, prefs, 4);
  const size_t madeAtStart = game.textures().size();
  EXPECT_LT(madeAtStart, everything.size()) << "later ages' art waits";
  const std::set<std::string> atStart = [&] {
    std::set<std::string> keys;
    for (const auto& [key, image] : game.textures()) keys.insert(key);
    return keys;
  }();

  BattleBot bot(game.scene(), game.refs(), "steady", 60);
  game.Boot();
  ASSERT_TRUE(game.FinishLoading(1.0f / 60));
  game.refs().dataManager->NextPlayerStage();
  ASSERT_EQ(game.refs().dataManager->playerStage, 1);

  // Every picture of the battle's frames, as a renderer asks for it.
  std::set<std::string> drawn;
  size_t missing = 0, different = 0;
  bot.onBattleFrame = [&](double seconds) {
    if (int(seconds * 60) % 30 != 0) return;
    for (const DrawItem& item : CollectSprites(game.scene())) {
      if (!item.sprite || !drawn.insert(item.sprite->texture).second) continue;
      const art::Image* image = game.Texture(item.sprite->texture);
      auto expected = everything.find(item.sprite->texture);
      if (!image) {
        ++missing;
        ADD_FAILURE() << "no image for " << item.sprite->texture;
      } else if (expected != everything.end() &&
                 (image->w != expected->second.w || image->rgba != expected->second.rgba)) {
        ++different;
        ADD_FAILURE() << "other pixels for " << item.sprite->texture;
      }
    }
  };
  Log::ClearRecent();
  ASSERT_TRUE(bot.PlayBattle()) << bot.failure();
  EXPECT_EQ(missing, 0u);
  EXPECT_EQ(different, 0u);
  size_t madeLater = 0;
  for (const std::string& key : drawn) madeLater += !atStart.count(key);
  EXPECT_GT(madeLater, 5u) << "the new age's units were drawn from waiting art";
  EXPECT_GT(game.textures().size(), madeAtStart);
  for (const LogEntry& e : Log::Recent()) EXPECT_NE(e.level, LogLevel::kError) << e.message;
}

}  // namespace
}  // namespace gh

// The art of the ages not in play waits until it is first drawn: after an evolution the battle's
// new units still find every picture, the same pixels the art made at once would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/battle_bot.h"
#include "app/playable_game.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "game/configs/game_data.h"
#include "game/content/art.h"
#include "game/content/sprite_book.h"
#include "game/content/ui_art.h"
#include "game/game_scene_fixture.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"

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

// Each side's age brings its own side's art only: the player's base of the player's age, the
// enemy's base and the map of the enemy's age. The rest of those ages waits, and comes when asked.
TEST(LazyArt, EachSideOfTheBattleBringsItsOwnArt) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load) << load.error;
  const GameData& data = *load.data;
  ASSERT_GE(data.stageConfig.size(), 2u);
  content::SpriteBook names;  // only for the sprite ids the drawings go under
  const content::AgeStyle playerAge = content::StyleOfAge(data.stageConfig[0], 0);
  const content::AgeStyle enemyAge = content::StyleOfAge(data.stageConfig[1], 1);
  ASSERT_NE(playerAge, enemyAge);
  std::set<std::string> enemyMap;
  for (const content::MapPiece& piece : content::DrawMap(enemyAge, names))
    enemyMap.insert(piece.sprite);
  std::set<std::string> playerMapAlone;
  for (const content::MapPiece& piece : content::DrawMap(playerAge, names))
    if (!enemyMap.count(piece.sprite)) playerMapAlone.insert(piece.sprite);
  ASSERT_FALSE(playerMapAlone.empty());

  MemoryPreferenceStore prefs;
  prefs.SetInt(data.gameConfig.playerStageDataTag, 0);
  prefs.SetInt(data.gameConfig.enemyStageDataTag, 1);
  PlayableGame game(data, prefs, 4);
  struct Case {
    std::string key;
    bool atStart;
  };
  std::vector<Case> cases = {{content::DrawBase(playerAge, false, names), true},
                             {content::DrawBase(enemyAge, true, names), true},
                             {content::DrawBase(playerAge, true, names), false},
                             {content::DrawBase(enemyAge, false, names), false}};
  for (const std::string& key : enemyMap) cases.push_back({key, true});
  for (const std::string& key : playerMapAlone) cases.push_back({key, false});
  for (const Case& c : cases) EXPECT_EQ(game.textures().count(c.key), c.atStart ? 1u : 0u) << c.key;
  const ContentTextures& everything = testing::GameArt().textures;
  for (const Case& c : cases) {
    const art::Image* image = game.Texture(c.key);
    ASSERT_NE(image, nullptr) << c.key;
    EXPECT_EQ(image->rgba, everything.at(c.key).rgba) << c.key;
  }
}

// An evolution leaves the player's old base and the enemy's old base and map to no age in play:
// their images go (a renderer is told, to let their textures go) and come back if asked for. The
// units of both ages stay: the enemy fields the first age's again.
TEST(LazyArt, AnEvolutionLetsGoOfWhatNoAgeInPlayShows) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load) << load.error;
  const GameData& data = *load.data;
  ASSERT_GE(data.stageConfig.size(), 2u);
  content::SpriteBook names;
  const content::AgeStyle first = content::StyleOfAge(data.stageConfig[0], 0);
  const content::AgeStyle second = content::StyleOfAge(data.stageConfig[1], 1);
  std::set<std::string> firstMap, secondMapAlone;
  for (const content::MapPiece& piece : content::DrawMap(first, names))
    firstMap.insert(piece.sprite);
  for (const content::MapPiece& piece : content::DrawMap(second, names))
    if (!firstMap.count(piece.sprite)) secondMapAlone.insert(piece.sprite);

  MemoryPreferenceStore prefs;
  prefs.SetInt(data.gameConfig.playerStageDataTag, 0);
  prefs.SetInt(data.gameConfig.enemyStageDataTag, 1);
  PlayableGame game(data, prefs, 4);
  game.Boot();
  ASSERT_TRUE(game.FinishLoading(1.0f / 60));
  EXPECT_TRUE(game.ArtLetGo().empty()) << "the ages of the saved progress are in play";

  DataManager& progress = *game.refs().dataManager;
  progress.NextPlayerStage();
  progress.ResetEnemyStage();
  const std::vector<std::string> keys = game.ArtLetGo();
  const std::set<std::string> letGo(keys.begin(), keys.end());
  std::vector<std::string> gone = {content::DrawBase(first, false, names),
                                   content::DrawBase(second, true, names)};
  gone.insert(gone.end(), secondMapAlone.begin(), secondMapAlone.end());
  ASSERT_FALSE(secondMapAlone.empty());
  for (const std::string& key : gone) {
    EXPECT_EQ(letGo.count(key), 1u) << key;
    EXPECT_EQ(game.textures().count(key), 0u) << key;
  }
  for (const std::string& key :
       {content::DrawBase(second, false, names), content::DrawBase(first, true, names)})
    EXPECT_EQ(letGo.count(key), 0u) << key;
  for (const std::string& key : letGo)
    EXPECT_NE(key.rfind("unit.", 0), 0u) << key << ": both ages field units";
  EXPECT_TRUE(game.ArtLetGo().empty());

  const ContentTextures& everything = testing::GameArt().textures;
  for (const std::string& key : gone) {
    const art::Image* image = game.Texture(key);
    ASSERT_NE(image, nullptr) << key;
    EXPECT_EQ(image->rgba, everything.at(key).rgba) << key;
  }
}

// A won battle moves the enemy on while its base and map are still on screen: they stay until
// home is back, and only then are they let go.
TEST(LazyArt, AWonBattleLeavesTheOldEnemyBehindOnceHomeIsBack) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load) << load.error;
  const GameData& data = *load.data;
  content::SpriteBook names;
  const std::string oldBase =
      content::DrawBase(content::StyleOfAge(data.stageConfig[0], 0), true, names);
  MemoryPreferenceStore prefs;
  PlayableGame game(data, prefs, 4);
  game.Boot();
  ASSERT_TRUE(game.FinishLoading(1.0f / 60));
  GameManager& manager = *game.refs().gameManager;
  for (auto state : {GameManager::GAME_STATE::IN_BATTLE, GameManager::GAME_STATE::WIN}) {
    manager.currentGameState = state;
    if (state == GameManager::GAME_STATE::WIN) game.refs().dataManager->NextEnemyStage();
    EXPECT_TRUE(game.ArtLetGo().empty()) << int(state);
    EXPECT_NE(game.Texture(oldBase), nullptr);
  }
  manager.currentGameState = GameManager::GAME_STATE::HOME;
  const std::vector<std::string> keys = game.ArtLetGo();
  EXPECT_NE(std::find(keys.begin(), keys.end(), oldBase), keys.end());
}

// The interface's pictures wait until first asked for, each alone, and are the pictures drawn at
// once would be; a sprite stands for each from the start.
TEST(LazyArt, InterfacePicturesAreDrawnWhenFirstAskedFor) {
  const auto& load = testing::RealGameData();
  ASSERT_TRUE(load) << load.error;
  MemoryPreferenceStore prefs;
  PlayableGame game(*load.data, prefs, 4);
  for (const auto& [key, image] : game.textures()) EXPECT_NE(key.rfind("ui.", 0), 0u) << key;
  const ContentTextures& everything = testing::GameArt().textures;
  const std::string keys[] = {ui_art::PanelSpriteFor({400, 96}), ui_art::kStar, ui_art::kPointer};
  for (const std::string& id : keys) {
    EXPECT_NE(game.assets().SpriteFor(id), nullptr) << id;
    const art::Image* image = game.Texture(id);
    ASSERT_NE(image, nullptr) << id;
    EXPECT_EQ(image->rgba, everything.at(id).rgba) << id;
  }
  EXPECT_EQ(game.textures().size(), [&] {
    PlayableGame fresh(*load.data, prefs, 4);
    return fresh.textures().size() + 3;
  }()) << "nothing else came along";
}

}  // namespace
}  // namespace gh

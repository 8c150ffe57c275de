// The data file: the game's own file loads and holds a playable game; broken files are refused
// with one message naming the file, the field and the rule, before the progress is touched.
#include "game/configs/config_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/scene.h"
#include "engine/sqlite_preference_store.h"
#include "game/managers/data_manager.h"
#include "real_game_data.h"

namespace gh::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks the game's data file from both sides: the real file must load and hold sensible numbers,
// and a damaged one must be refused with one exact message. The first tests read the loaded
// configuration through this helper. The later ones use a fixture that parses the same file into
// JSON and writes altered text into a temporary directory. They then pass its path either to the
// loader alone or through a start-up helper that loads first and opens the saved progress only on
// success. Comparing the progress directory's bytes before and after shows that a refused file
// leaves it alone.
const GameData& Real() {
  EXPECT_TRUE(RealGameData()) << RealGameData().error;
  return *RealGameData().data;
}

// The slot number ties several lists together: an age's units, its enemy units and each unit's own
// ID all have to agree on it, so reordering one list in the data file without the others fails
// here.
TEST(GameDataFile, HoldsFiveAgesOfFourUnitSlots) {
  const GameData& d = Real();
  ASSERT_EQ(d.stageConfig.size(), 5u);
  EXPECT_EQ(d.unitSlots, 4);
  std::set<std::string> names;
  for (const StageConfig& age : d.stageConfig) {
    names.insert(age.Name);
    // A fatal check, because the lines below index slots 0 to 3 directly and a shorter list would
    // be read past its end.
    ASSERT_EQ(age.Units.size(), 4u);
    // A basic melee unit, a ranged unit, a heavy melee unit and a boss.
    EXPECT_EQ(age.Units[0]->unitType, UnitType::Meele) << age.Name;
    EXPECT_EQ(age.Units[1]->unitType, UnitType::Range) << age.Name;
    EXPECT_EQ(age.Units[2]->unitType, UnitType::Meele) << age.Name;
    EXPECT_EQ(age.Units[3]->unitType, UnitType::Boss) << age.Name;
    // Together with the next line this fixes the order of hit points within an age: basic melee
    // below heavy melee below boss. The ranged unit in slot 1 is left out of the order.
    EXPECT_GT(age.Units[2]->hP, age.Units[0]->hP) << age.Name;
    EXPECT_GT(age.Units[3]->hP, age.Units[2]->hP) << age.Name;
    for (size_t slot = 0; slot < 4; ++slot) {
      // The ID doubles as an index into the age's unitData rows. That is why a broken row further
      // down, which gives a unit the ID 7, is refused for having only 4 rows.
      EXPECT_EQ(age.Units[slot]->unitID, int32_t(slot)) << age.Name;
      // Compares the references themselves, not the values behind them, so both sides must field
      // the same config object. A separate copy with equal numbers would fail.
      EXPECT_EQ(age.EnemyUnits[slot], age.Units[slot]) << age.Name;
    }
  }
  // The set drops duplicates, so five entries from five ages mean that no two ages share a name.
  EXPECT_EQ(names.size(), 5u);
}

// All growth here is strict: two equal neighbouring prices or rates fail just as a falling one
// does. Loops start at 1 because each entry is compared with the one before it.
TEST(GameDataFile, PricesAndRewardsGrowFromLevelToLevelAndAgeToAge) {
  const GameData& d = Real();
  const auto& food = d.foodProduceConfig.foodProduceLevel;
  for (size_t i = 1; i < food.size(); ++i) {
    EXPECT_GT(food[i].produceRate, food[i - 1].produceRate);
    EXPECT_GT(food[i].priceUpgrade, food[i - 1].priceUpgrade);
  }
  for (size_t a = 0; a < d.stageConfig.size(); ++a) {
    const StageConfig& age = d.stageConfig[a];
    for (size_t h = 1; h < age.playerBaseHealth.size(); ++h) {
      EXPECT_GT(age.playerBaseHealth[h].baseHealth, age.playerBaseHealth[h - 1].baseHealth);
      EXPECT_GT(age.playerBaseHealth[h].priceUpgrade, age.playerBaseHealth[h - 1].priceUpgrade);
    }
    // Within one age, a later slot costs more coins to unlock and more food to field. Only these
    // two columns are ordered by slot; coin earnings are compared between ages instead.
    for (size_t slot = 1; slot < 4; ++slot) {
      EXPECT_GT(age.unitData[slot].priceUpgrade, age.unitData[slot - 1].priceUpgrade);
      EXPECT_GT(age.unitData[slot].foodGenerator, age.unitData[slot - 1].foodGenerator);
    }
    // The first age has no predecessor. The checks above this line hold within a single age and so
    // still run for it.
    if (a == 0) continue;
    const StageConfig& before = d.stageConfig[a - 1];
    EXPECT_GT(age.enemyBaseHealth, before.enemyBaseHealth);
    EXPECT_GT(age.unitData[0].coinEarn, before.unitData[0].coinEarn);
    EXPECT_GT(age.Units[0]->damage, before.Units[0]->damage);
    // The cost list has one entry more than there are ages, so a + 1 stays in range: with five
    // ages, a runs from 1 to 4 and the pairs compared are entries 1 and 2 up to entries 4 and 5.
    EXPECT_GT(d.evolveCosts[a + 1], d.evolveCosts[a]);
  }
  // The tutorial's first upgrade is food production: one lost battle's coins cover it.
  EXPECT_LE(food[0].priceUpgrade, 5 * d.stageConfig[0].unitData[0].coinEarn);
}

// The counts are exact, so adding a card, a wave or a mission to the data file means changing this
// test as well.
TEST(GameDataFile, HoldsThreeWavesTwelveCardsAndTwentyFiveMissions) {
  const GameData& d = Real();
  EXPECT_EQ(d.waveConfig.size(), 3u);  // "Wave 1", "Wave 2", "Final Wave"
  ASSERT_EQ(d.cardDataCollection.size(), 12u);
  std::set<std::pair<StatType, Rarity>> kinds;
  for (const auto& card : d.cardDataCollection) {
    // A card's kind is its pair of stat and rarity. Two cards with the same pair would collapse
    // into one set entry and leave fewer than 12 kinds below.
    kinds.insert({card->statType, card->cardRarity});
    EXPECT_GE(card->upgradeFactorDataList.size(), 30u) << card->cardName;
  }
  EXPECT_EQ(kinds.size(), 12u);  // damage, health and food, each in all four rarities
  const auto& missions = d.dailyTaskConfig.dailyTaskList;
  ASSERT_EQ(missions.size(), 25u);
  for (size_t i = 0; i < missions.size(); ++i) {
    // A mission's number must equal its place in the list. The loader enforces the same rule, as
    // the row with number 23 at place 19 shows.
    EXPECT_EQ(missions[i].taskID, int32_t(i));
    EXPECT_GT(missions[i].taskTotal, 0) << i;
    EXPECT_GT(missions[i].reward, 0) << i;
  }
  EXPECT_EQ(d.gameConfig.shopCoinValue.size(), 5u);
  // One entry per age plus one, so 5 ages need 6.
  EXPECT_EQ(d.evolveCosts.size(), 6u);
}

// --- Broken files -------------------------------------------------------------------------

struct Broken {
  // A label for the failure output only; it takes no part in the comparison.
  const char* what;
  // Edits a sound document in place. It should break a single rule, since the loader reports one
  // message and a second fault could hide the intended one.
  std::function<void(json&)> change;
  // Compared as a whole, so a reworded loader message has to be changed here too.
  std::string message;  // after "<file>: "
};

// Each row is one edit of the real data file and the message it must cause. Rows name real units
// and real positions, so renaming a unit or resizing a list in the data can invalidate them. The
// path in a message is where the loader notices the conflict, which need not be the edited field:
// giving "archer" the clubman's template is reported at clubman, and setting gemTag to
// "UnlockUnit2" is reported at unlockUnitDataTag, slot 2.
std::vector<Broken> BrokenFiles() {
  // Numeric erasures remove the last element, so the others keep their places and only the length
  // is wrong: erase(24) on 25 containers leaves 24. Large values are picked to reach the intended
  // rule. 3000000000 exceeds the 32-bit maximum of 2147483647 and fails as a type error, while a
  // quantity of 2000000000 and a food cost of 2147483000 both fit an integer and so get as far as
  // the limits of 1000 enemies and 2^29 (536870912).
  return {
      {"wrong type", [](json& j) { j["stageConfig"][0]["enemyBaseHealth"] = "lots"; },
       "stageConfig[0].enemyBaseHealth: expected a number, found string"},
      {"missing field", [](json& j) { j["stageConfig"][1].erase("earnCoinDamageToTower"); },
       "stageConfig[1].earnCoinDamageToTower: missing field"},
      {"unknown field", [](json& j) { j["unitConfigs"]["clubman"]["armour"] = 3; },
       "unitConfigs.clubman.armour: unknown field"},
      {"fraction for an integer", [](json& j) { j["unitSlots"] = 4.5; },
       "unitSlots: expected an integer, found number"},
      {"integer out of range", [](json& j) { j["unitSlots"] = 3000000000u; },
       "unitSlots: out of the range of a 32-bit integer"},
      {"unknown enumeration value",
       [](json& j) { j["unitConfigs"]["slinger"]["unitType"] = "Ranged"; },
       "unitConfigs.slinger.unitType: unknown value \"Ranged\" (known: Meele, Range, Boss)"},
      {"unknown unit", [](json& j) { j["stageConfig"][3]["Units"][1] = "nobody"; },
       "stageConfig[3].Units[1]: unknown unit config \"nobody\""},
      {"unknown layer", [](json& j) { j["gameConfig"]["enemyMask"] = json::array({"Enemies"}); },
       "gameConfig.enemyMask[0]: unknown layer \"Enemies\""},
      {"colour out of range", [](json& j) { j["stageConfig"][0]["PlayerUnitColor"][2] = 1.5; },
       "stageConfig[0].PlayerUnitColor[2]: a colour component lies from 0 to 1"},
      {"no age", [](json& j) { j["stageConfig"] = json::array(); },
       "stageConfig: needs at least one age"},
      {"six ages", [](json& j) { j["stageConfig"].push_back(j["stageConfig"][0]); },
       "stageConfig: at most 5 ages: the mission numbers of a sixth age would collide"},
      {"three unit slots", [](json& j) { j["unitSlots"] = 3; },
       "unitSlots: the battle interface has 4 unit buttons: needs 4 unit slots, has 3"},
      {"five unit slots", [](json& j) { j["unitSlots"] = 5; },
       "unitSlots: the battle interface has 4 unit buttons: needs 4 unit slots, has 5"},
      {"a slot without an icon", [](json& j) { j["stageConfig"][1]["unitIcons"].erase(3); },
       "stageConfig[1].unitIcons: needs an entry for each of the 4 unit slots, has 3"},
      {"a wave unit the age lacks", [](json& j) { j["stageConfig"][4]["EnemyUnits"].erase(3); },
       "stageConfig[4].EnemyUnits: the waves use unit number 3, has 3 entries"},
      {"no coin row for an enemy", [](json& j) { j["unitConfigs"]["cave_bear"]["unitID"] = 7; },
       "stageConfig[0].unitData: needs a row for unit ID 7 of \"cave_bear\" (EnemyUnits[3]), has "
       "4 rows"},
      {"24 strike containers", [](json& j) { j["soundConfig"]["HitSfxContainers"].erase(24); },
       "soundConfig.HitSfxContainers: needs 25 containers, one per strike-sound kind"},
      {"7 impact containers", [](json& j) { j["soundConfig"]["ImpactSfxContainers"].erase(7); },
       "soundConfig.ImpactSfxContainers: needs 8 containers: Glass (7) is found at index 7"},
      {"a container without clips",
       [](json& j) { j["soundConfig"]["HitSfxContainers"][4]["Clips"] = json::array(); },
       "soundConfig.HitSfxContainers[4].Clips: needs at least one clip"},
      {"no coin-collect clip", [](json& j) { j["soundConfig"]["CoinCollected"] = json::array(); },
       "soundConfig.CoinCollected: needs at least one clip"},
      {"a missing mission", [](json& j) { j["dailyTaskConfig"]["dailyTaskList"].erase(24); },
       "dailyTaskConfig.dailyTaskList: needs 5 missions per age (25), has 24"},
      {"a mission out of place",
       [](json& j) { j["dailyTaskConfig"]["dailyTaskList"][19]["taskID"] = 23; },
       "dailyTaskConfig.dailyTaskList[19].taskID: the mission at this place has the number 19, "
       "not 23"},
      {"evolution costs for S ages", [](json& j) { j["evolveCosts"].erase(5); },
       "evolveCosts: needs one entry per age plus one (6), has 5"},
      {"shop entries for 4 ages", [](json& j) { j["gameConfig"]["shopCoinValue"].erase(4); },
       "gameConfig.shopCoinValue: needs one entry per age (5), has 4"},
      {"two coin packs", [](json& j) { j["gameConfig"]["shopCoinValue"][1]["coinValue"].erase(2); },
       "gameConfig.shopCoinValue[1].coinValue: needs an amount for each of the 3 coin packs, has "
       "2"},
      {"29 card factors",
       [](json& j) { j["cardDataCollection"][5]["upgradeFactorDataList"].erase(29); },
       "cardDataCollection[5].upgradeFactorDataList: needs at least 30 factors (levels up to 29 "
       "and the next level's), has 29"},
      {"base tag", [](json& j) { j["gameConfig"]["baseEnemyTag"] = "EnemyBase"; },
       "gameConfig.baseEnemyTag: must be \"Base_Enemy\": projectiles look for that tag"},
      {"mask without its layer",
       [](json& j) { j["gameConfig"]["warriorMask"] = json::array({"Enemy"}); },
       "gameConfig.warriorMask: must contain the layer \"Warrior\""},
      {"a fixed key", [](json& j) { j["gameConfig"]["gemTag"] = "Tutorial"; },
       "gameConfig.gemTag: key text \"Tutorial\" is a fixed key of the game"},
      {"a numbered key", [](json& j) { j["gameConfig"]["enemyStageDataTag"] = "TaskProgress3"; },
       "gameConfig.enemyStageDataTag: key text \"TaskProgress3\" is a fixed key of the game"},
      {"two keys alike", [](json& j) { j["gameConfig"]["coinCacheTag"] = "Gems"; },
       "gameConfig.gemTag: key text \"Gems\" is already the text of gameConfig.coinCacheTag"},
      {"slot keys on card keys",
       [](json& j) { j["gameConfig"]["unlockUnitDataTag"] = "CardLevel"; },
       "gameConfig.unlockUnitDataTag: the key of slot 0, \"CardLevel0\", is another key of the "
       "game"},
      {"a slot key on a value key", [](json& j) { j["gameConfig"]["gemTag"] = "UnlockUnit2"; },
       "gameConfig.unlockUnitDataTag: the key of slot 2, \"UnlockUnit2\", is another key of the "
       "game"},
      {"no food", [](json& j) { j["foodProduceConfig"]["foodProduceLevel"][3]["produceRate"] = 0; },
       "foodProduceConfig.foodProduceLevel[3].produceRate: a food rate is above 0"},
      {"no base row", [](json& j) { j["stageConfig"][1]["playerBaseHealth"] = json::array(); },
       "stageConfig[1].playerBaseHealth: needs at least one row"},
      {"two units on one template",
       [](json& j) { j["unitConfigs"]["archer"]["unitPrefab"] = "unit.stone.clubman"; },
       "unitConfigs.clubman.unitPrefab: template \"unit.stone.clubman\" is already the template "
       "of \"archer\""},
      {"a ranged unit without a projectile",
       [](json& j) { j["unitConfigs"]["slinger"]["projectilePrefab"] = ""; },
       "unitConfigs.slinger.projectilePrefab: needs a reference"},
      {"an empty wave", [](json& j) { j["waveConfig"][1]["waves"] = json::array(); },
       "waveConfig[1].waves: needs at least one row"},
      // Values that load but leave a battle that never ends or arithmetic that overflows.
      {"an enemy base without health", [](json& j) { j["stageConfig"][2]["enemyBaseHealth"] = 0; },
       "stageConfig[2].enemyBaseHealth: hit points are above 0"},
      {"an enemy base of negative health",
       [](json& j) { j["stageConfig"][0]["enemyBaseHealth"] = -5; },
       "stageConfig[0].enemyBaseHealth: hit points are above 0"},
      {"a player base without health",
       [](json& j) { j["stageConfig"][1]["playerBaseHealth"][2]["baseHealth"] = 0; },
       "stageConfig[1].playerBaseHealth[2].baseHealth: hit points are above 0"},
      {"an enemy base that cannot fall",
       [](json& j) { j["stageConfig"][4]["enemyBaseHealth"] = 1e15; },
       "stageConfig[4].enemyBaseHealth: more hit points than 2^24 strikes of the weakest unit can "
       "take"},
      {"a unit that cannot fall", [](json& j) { j["unitConfigs"]["knight"]["hP"] = 1e15; },
       "unitConfigs.knight.hP: more hit points than 2^24 strikes of the weakest unit can take"},
      {"a unit without hit points", [](json& j) { j["unitConfigs"]["archer"]["hP"] = 0; },
       "unitConfigs.archer.hP: hit points are above 0"},
      {"a healing strike", [](json& j) { j["unitConfigs"]["brute"]["damage"] = -3; },
       "unitConfigs.brute.damage: damage is above 0"},
      {"a harmless strike", [](json& j) { j["unitConfigs"]["dragon"]["damage"] = 0; },
       "unitConfigs.dragon.damage: damage is above 0"},
      {"a unit that strikes from nowhere",
       [](json& j) { j["unitConfigs"]["brute"]["template"]["attackDistance"] = 0; },
       "unitConfigs.brute.template.attackDistance: a reach is above 0 and at most 20 world units"},
      {"a unit that notices the whole world",
       [](json& j) { j["unitConfigs"]["archer"]["template"]["trackingDistance"] = 25; },
       "unitConfigs.archer.template.trackingDistance: a notice radius is above 0 and at most 20 "
       "world units"},
      {"a strike before the attack",
       [](json& j) { j["unitConfigs"]["knight"]["template"]["fireTrigger"] = -0.1; },
       "unitConfigs.knight.template.fireTrigger: a strike delay lies from 0 to 10 seconds"},
      {"a unit without its template's values",
       [](json& j) { j["unitConfigs"]["dragon"].erase("template"); },
       "unitConfigs.dragon.template: missing field"},
      {"a pool of minus one", [](json& j) { j["scene"]["poolManager"]["initAmount"] = -1; },
       "scene.poolManager.initAmount: a number of pooled splashes lies from 0 to 256"},
      {"a splash that never goes back", [](json& j) { j["scene"]["bloodVfx"]["destroyTime"] = 0; },
       "scene.bloodVfx.destroyTime: a splash lasts above 0 and at most 60 seconds"},
      {"a unit standing still", [](json& j) { j["unitConfigs"]["clubman"]["moveSpeed"] = 0; },
       "unitConfigs.clubman.moveSpeed: a walking speed is above 0 and at most 10 a second"},
      {"a unit walking backwards", [](json& j) { j["unitConfigs"]["hoplite"]["moveSpeed"] = -1; },
       "unitConfigs.hoplite.moveSpeed: a walking speed is above 0 and at most 10 a second"},
      {"a unit stepping past everything",
       [](json& j) { j["unitConfigs"]["spearman"]["moveSpeed"] = 1e6; },
       "unitConfigs.spearman.moveSpeed: a walking speed is above 0 and at most 10 a second"},
      {"a projectile that never arrives",
       [](json& j) { j["unitConfigs"]["archer"]["projectileSpeed"] = 0; },
       "unitConfigs.archer.projectileSpeed: a projectile's speed is above 0 and at most 10 a "
       "second"},
      {"a ranged unit that reaches nothing",
       [](json& j) { j["unitConfigs"]["blaster"]["attackRange"] = 0; },
       "unitConfigs.blaster.attackRange: a ranged unit's reach is above 0"},
      {"a huge wave", [](json& j) { j["waveConfig"][1]["waves"][2]["quantity"] = 2000000000; },
       "waveConfig[1].waves[2].quantity: the waves of a battle bring at most 1000 enemies"},
      {"a food cost near 2^31",
       [](json& j) { j["stageConfig"][3]["unitData"][1]["foodGenerator"] = 2147483000; },
       "stageConfig[3].unitData[1].foodGenerator: a food cost lies from 0 to 2^29"},
      {"a negative food cost",
       [](json& j) { j["stageConfig"][0]["unitData"][0]["foodGenerator"] = -2147483647; },
       "stageConfig[0].unitData[0].foodGenerator: a food cost lies from 0 to 2^29"},
      {"no strength factor", [](json& j) { j["gameConfig"]["levelStepAttack"] = 0; },
       "gameConfig.levelStepAttack: a strength factor is above 0"},
      {"a strength factor past floats", [](json& j) { j["gameConfig"]["levelStepAttack"] = 1e10; },
       "gameConfig.levelStepAttack: the last age's strength factor with the cards takes unit "
       "damage or hit points past the range of a 32-bit float"},
      {"a card factor of 0",
       [](json& j) { j["cardDataCollection"][2]["upgradeFactorDataList"][4] = 0; },
       "cardDataCollection[2].upgradeFactorDataList[4]: a card factor is above 0"},
      {"an ad unit of the wrong form",
       [](json& j) { j["scene"]["ads"]["rewardedVideoAdUnit"] = "6A7F3C21D9E0B458"; },
       "scene.ads.rewardedVideoAdUnit: an ad unit is 16 lowercase hexadecimal digits"},
      {"a fill rate above 1", [](json& j) { j["scene"]["ads"]["network"]["fillRate"] = 1.5; },
       "scene.ads.network.fillRate: a share from 0 to 1"},
      {"a negative load time", [](json& j) { j["scene"]["ads"]["network"]["loadSeconds"] = -1.0; },
       "scene.ads.network.loadSeconds: a time from 0 to 3600 seconds"},
      {"ads that expire at once",
       [](json& j) { j["scene"]["ads"]["network"]["expirySeconds"] = 0.0; },
       "scene.ads.network.expirySeconds: a time above 0, up to 3600 seconds"},
      {"no ad length", [](json& j) { j["scene"]["ads"]["network"].erase("adSeconds"); },
       "scene.ads.network.adSeconds: missing field"},
      {"a time server with an option in its name",
       [](json& j) { j["scene"]["trustedClock"]["sntpServer"] = "-oProxy pool.ntp.org"; },
       "scene.trustedClock.sntpServer: a host name or address (letters, digits, '.', '-', ':'), "
       "or empty for none"},
      {"port 0", [](json& j) { j["scene"]["trustedClock"]["sntpPort"] = 0; },
       "scene.trustedClock.sntpPort: a port from 1 to 65535"},
      {"a long time-server wait",
       [](json& j) { j["scene"]["trustedClock"]["timeoutSeconds"] = 30.0; },
       "scene.trustedClock.timeoutSeconds: a timeout above 0, up to 10 seconds"},
      {"a remote configuration over ftp",
       [](json& j) { j["scene"]["remoteConfig"]["url"] = "ftp://cfg.example/r.json"; },
       "scene.remoteConfig.url: an http, https or file URL, or a path beside the data file"},
      {"no remote configuration", [](json& j) { j["scene"]["remoteConfig"]["url"] = ""; },
       "scene.remoteConfig.url: needs a reference"},
      {"a fetch that never times out",
       [](json& j) { j["scene"]["remoteConfig"]["fetchTimeoutSeconds"] = 0; },
       "scene.remoteConfig.fetchTimeoutSeconds: a fetch timeout is above 0 and at most 120 "
       "seconds"},
      {"checks without a pause", [](json& j) { j["scene"]["internetDetector"]["repeatRate"] = 0; },
       "scene.internetDetector.repeatRate: the pause between two checks is above 0 and at most "
       "3600 seconds"},
  };
}

// A directory of its own per test, removed at the end.
class BrokenFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test runs going on at the same time apart, and the test's name
    // keeps the tests of one run apart.
    dir_ = fs::temp_directory_path() /
           ("gravelhorn-data-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process number may have left, since the tests
    // rely on a progress directory that starts empty.
    fs::remove_all(dir_);
    // Creates the parent and the progress directory in one call. The progress directory must exist
    // before the store can create its database there.
    fs::create_directories(dir_ / "progress");
    std::ifstream in(RealGameDataPath());
    // Parsed with the JSON library directly, without the loader's rules, so that tests can edit
    // the document freely and hand the result to the loader.
    original_ = json::parse(in);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writing to a name already used replaces the old content. The stream is a temporary that closes
  // at the end of its statement, so the bytes are in the file before the path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // Every file of the progress directory with its bytes.
  std::map<std::string, std::string> Progress() const {
    // Keyed by file name, so two snapshots compare equal whatever order the directory listing
    // comes in. A file added, removed or changed makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_ / "progress")) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      // For an empty file this inserts nothing and marks the stream as failed, but str() still
      // gives an empty string, so the file is recorded with empty content.
      bytes << in.rdbuf();
      files[entry.path().filename().string()] = bytes.str();
    }
    return files;
  }
  // Start-up as the executables do it: the data first; only sound data opens the progress.
  std::string StartUp(const std::string& dataPath) {
    // The load has to come before the store is opened: opening creates the database file, so the
    // other order would touch the progress even when the data is refused.
    GameDataLoad load = LoadGameData(dataPath);
    // The loader's text is passed on unchanged, which lets the tests compare it exactly. An empty
    // result means that start-up succeeded.
    if (!load) return load.error;
    std::string error;
    auto store = SqlitePreferenceStore::Open((dir_ / "progress" / "prefs.db").string(), &error);
    if (!store) return error;
    // Declared after the load result and the store, so it is destroyed before them. The component
    // created in it is given references to both.
    Scene scene;
    scene.CreateObject("data").AddComponent<DataManager>(*store, *load.data).LoadData();
    return {};
  }

  fs::path dir_;
  // The game file as parsed in SetUp. Tests copy it or dump it to text and leave it unedited, so
  // that every change starts from sound data.
  json original_;
};

// The control for the tests below: if the unedited file were refused, their messages could come
// from the data itself and not from the edit.
TEST_F(BrokenFileTest, TheGameFileIsItselfSound) {
  EXPECT_EQ(StartUp(RealGameDataPath()), "");
  // Shows that a successful start does leave files where Progress() looks. Without this, finding
  // the directory empty or unchanged elsewhere would prove little.
  EXPECT_FALSE(Progress().empty());
}

TEST_F(BrokenFileTest, EachBrokenRuleIsRefusedWithItsOwnMessageAndTheProgressUntouched) {
  // Fatal, because without saved progress the comparison at the end would have nothing to protect.
  ASSERT_EQ(StartUp(RealGameDataPath()), "");  // a player's progress on disk
  const auto before = Progress();
  std::set<std::string> messages;
  for (const Broken& b : BrokenFiles()) {
    // A fresh copy for each row, so one row's damage does not carry over into the next.
    json j = original_;
    b.change(j);
    const std::string path = Write("broken.json", j.dump(2));
    // Equality over the whole text also rules out a second message appended to the first. The
    // check is not fatal, so one wrong row does not hide the others.
    EXPECT_EQ(StartUp(path), path + ": " + b.message) << b.what;
    messages.insert(b.message);
  }
  // No two rows may expect the same message; each rule has to be recognisable from its text alone.
  EXPECT_EQ(messages.size(), BrokenFiles().size());
  // Compared once, after all rows. A difference shows that some row changed the progress, but not
  // which one.
  EXPECT_EQ(Progress(), before);
}

// The counterpart of the "Ranged" row above: an unknown name is refused, while a plain number is
// accepted and kept as it is, even where the enumeration has no name for it.
TEST_F(BrokenFileTest, EnumerationValuesWithoutANameAreTakenByNumber) {
  json j = original_;
  j["cardDataCollection"][0]["statType"] = 9;
  j["unitConfigs"]["slinger"]["impactSfx"] = 6;
  GameDataLoad load = LoadGameData(Write("numbers.json", j.dump()));
  // Fatal, since the lines below dereference the loaded data, which a refused file does not
  // provide.
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(int32_t(load.data->cardDataCollection[0]->statType), 9);
  EXPECT_EQ(int32_t(load.data->unitConfigs.at("slinger")->impactSfx), 6);
}

// Text the JSON library takes apart itself: numbers it cannot hold, keys given twice.
TEST_F(BrokenFileTest, TextThatNoJsonValueHoldsIsRefusedWithItsPlace) {
  // Indented output writes a space after each colon, and the search patterns below depend on it. A
  // dump without indentation would leave that space out and none of them would match.
  const std::string text = original_.dump(1);
  // Changes the first match only, so a pattern has to meet the intended field first in the dumped
  // text. The patterns contain values from the game file, such as 2500.0 and 60.0, and need
  // changing when those do. If a pattern is absent, the check reports it and replace() then
  // throws, because the position is past the end.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  // These are texts because a parsed document cannot carry them: it holds one value per key and no
  // number such as 1e400. "[[2e+308]]" and the bare 1e400 are not objects either, yet the number
  // is what gets reported, so that check comes before the one on the top-level type. The second hP
  // of 1e15 would also break the hit-point rule, but the repeated key is reported instead. Forty
  // nested arrays exceed the limit of 32 levels.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {replaced("\"enemyBaseHealth\": 2500.0", "\"enemyBaseHealth\": 1e400"),
       "stageConfig[0].enemyBaseHealth: a number out of the range of a 64-bit float"},
      {replaced("\"enemyBaseHealth\": 2500.0", "\"enemyBaseHealth\": -1e400"),
       "stageConfig[0].enemyBaseHealth: a number out of the range of a 64-bit float"},
      {"[[2e+308]]", "[0][0]: a number out of the range of a 64-bit float"},
      {"1e400", "a number out of the range of a 64-bit float"},
      {replaced("\"unitSlots\": 4", "\"unitSlots\": 4, \"unitSlots\": 3"),
       "unitSlots: a field given twice"},
      {replaced("\"hP\": 60.0", "\"hP\": 60.0, \"hP\": 1e15"),
       "unitConfigs.clubman.hP: a field given twice"},
      {std::string(40, '[') + std::string(40, ']'),
       "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
       "[0][0][0]: nested deeper than 32 levels"},
  };
  for (const auto& c : cases) {
    const std::string path = Write("odd.json", c.text);
    EXPECT_EQ(LoadGameData(path).error, path + ": " + c.message) << c.message;
  }
  // SetUp left the directory empty and only the loader has run, so a file here would mean that
  // loading itself writes progress.
  EXPECT_TRUE(Progress().empty());
}

// Only a regular file is read, and never more of it than a data file can hold.
TEST_F(BrokenFileTest, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutWaiting) {
  // A named pipe without a writer: an ordinary blocking open for reading would wait for one and
  // hang the test, so the loader has to turn it down without waiting.
  const std::string fifo = (dir_ / "pipe.json").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = Write("large.json", "");
  // One byte past the limit, the smallest size that must be refused. Resizing sets the length
  // without this test having to write megabytes of content.
  fs::resize_file(large, kMaxDataFileBytes + 1);
  // Exists only to stand where a directory belongs in the last case: a path that continues below a
  // regular file fails differently from one that is merely absent.
  const std::string file = Write("plain.json", "{}");
  // The first three paths exist but are no regular files, and /dev/zero would supply bytes without
  // end if it were read. The last two messages end in the operating system's own error text.
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir_.string(), "not a regular file"},
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {large, "larger than 4 MiB, the most a data file holds"},
      {(dir_ / "absent.json").string(), "cannot be opened: No such file or directory"},
      {file + "/inside.json", "cannot be opened: Not a directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadGameData(c.path).error, c.path + ": " + c.message);
}

TEST_F(BrokenFileTest, UnreadableAndMalformedFilesNameTheFile) {
  const std::string malformed = Write("malformed.json", "{\n  \"layers\": [\"Default\",\n}\n");
  const std::string error = LoadGameData(malformed).error;
  // A search from the end limited to position 0 succeeds only if the text starts with the given
  // prefix. What follows the position is the JSON library's own wording and is left open.
  EXPECT_EQ(error.rfind(malformed + ": malformed JSON: parse error at line 3, column 1", 0), 0u)
      << error;
  // Well-formed JSON this time, so it passes the parser and is refused for its top-level type.
  const std::string list = Write("list.json", "[1, 2]");
  EXPECT_EQ(LoadGameData(list).error, list + ": expected an object, found array");
  EXPECT_TRUE(Progress().empty());
}

}  // namespace
}  // namespace gh::testing

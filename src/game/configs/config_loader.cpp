/*
 * Loads the game's data from JSON text or a file into one GameData. LoadGameData reads the bytes
 * and passes them to LoadGameDataFromText, which parses, converts and validates them and turns the
 * failures it catches into an error text. The record readers share one pattern: wrap the value in
 * a JsonObject, fetch the fields by name, then call Finish. Layers and unit configs are read
 * before the sections that name them, because those names are resolved while reading.
 */
#include "game/configs/config_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "game/configs/config_validation.h"
#include "game/configs/json_reader.h"

namespace gh {

// Readers of the plain records; found by the generic readers through the record's namespace.
void Read(const Json& j, const std::string& path, CoinValuePackage& r) {
  JsonObject o(j, path);
  o.Get("coinValue", r.coinValue);
  o.Finish();
}

void Read(const Json& j, const std::string& path, UnitData& r) {
  JsonObject o(j, path);
  o.Get("priceUpgrade", r.priceUpgrade);
  o.Get("foodGenerator", r.foodGenerator);
  o.Get("coinEarn", r.coinEarn);
  o.Finish();
}

void Read(const Json& j, const std::string& path, PlayerBaseHealth& r) {
  JsonObject o(j, path);
  o.Get("baseHealth", r.baseHealth);
  o.Get("priceUpgrade", r.priceUpgrade);
  o.Finish();
}

void Read(const Json& j, const std::string& path, UnitTemplateConfig& r) {
  JsonObject o(j, path);
  o.Get("attackDistance", r.attackDistance);
  o.Get("trackingDistance", r.trackingDistance);
  o.Get("fireTrigger", r.fireTrigger);
  o.Finish();
}

// A unit kind: its record, and beside it what its template sets.
void ReadUnitKind(const Json& j, const std::string& path, UnitConfig& r, UnitTemplateConfig& t) {
  JsonObject o(j, path);
  o.Get("unitName", r.unitName);
  o.Get("unitID", r.unitID);
  o.Get("unitType", r.unitType);
  o.Get("projectilePrefab", r.projectilePrefab);
  o.Get("projectileSpeed", r.projectileSpeed);
  o.Get("moveSpeed", r.moveSpeed);
  o.Get("damage", r.damage);
  o.Get("hP", r.hP);
  o.Get("attackRange", r.attackRange);
  o.Get("attackDuration", r.attackDuration);
  o.Get("attackSfx", r.attackSfx);
  o.Get("impactSfx", r.impactSfx);
  o.Get("unitPrefab", r.unitPrefab);
  // The nested object goes into the separate record t, which ReadUnitConfigs keeps under the same
  // id as the unit.
  o.Get("template", t);
  o.Finish();
}

void Read(const Json& j, const std::string& path, FoodProduce& r) {
  JsonObject o(j, path);
  o.Get("produceRate", r.produceRate);
  o.Get("priceUpgrade", r.priceUpgrade);
  o.Finish();
}

void Read(const Json& j, const std::string& path, FoodProduceConfig& r) {
  JsonObject o(j, path);
  o.Get("foodProduceLevel", r.foodProduceLevel);
  o.Finish();
}

void Read(const Json& j, const std::string& path, HitSfxContainer& r) {
  JsonObject o(j, path);
  o.Get("AttackSfx", r.AttackSfx);
  o.Get("Volume", r.Volume);
  o.Get("Clips", r.Clips);
  o.Finish();
}

void Read(const Json& j, const std::string& path, ImpactSfxContainer& r) {
  JsonObject o(j, path);
  o.Get("ImpactSfx", r.ImpactSfx);
  o.Get("Volume", r.Volume);
  o.Get("Clips", r.Clips);
  o.Finish();
}

void Read(const Json& j, const std::string& path, SfxConfig& r) {
  JsonObject o(j, path);
  o.Get("BattleSfxMasterVolume", r.BattleSfxMasterVolume);
  o.Get("HitSfxContainers", r.HitSfxContainers);
  o.Get("ImpactSfxContainers", r.ImpactSfxContainers);
  o.Get("BaseDestroyedClips", r.BaseDestroyedClips);
  o.Get("StartBattle", r.StartBattle);
  o.Get("WinBattle", r.WinBattle);
  o.Get("Evolve", r.Evolve);
  o.Get("BeveledButtonDown", r.BeveledButtonDown);
  o.Get("BeveledButtonUp", r.BeveledButtonUp);
  o.Get("TabButtonDown", r.TabButtonDown);
  o.Get("TabButtonUp", r.TabButtonUp);
  o.Get("CoinSpawn", r.CoinSpawn);
  o.Get("CoinDrop", r.CoinDrop);
  o.Get("CoinFly", r.CoinFly);
  o.Get("CoinCollected", r.CoinCollected);
  o.Get("CardUpgrade", r.CardUpgrade);
  o.Get("CardSummon", r.CardSummon);
  o.Finish();
}

void Read(const Json& j, const std::string& path, CardDataConfig& r) {
  JsonObject o(j, path);
  o.Get("cardID", r.cardID);
  o.Get("cardName", r.cardName);
  o.Get("cardDescription", r.cardDescription);
  o.Get("cardIcon", r.cardIcon);
  o.Get("cardRarity", r.cardRarity);
  o.Get("statType", r.statType);
  // The order in the file matters: CardFactorAt takes entry level - 1, so the first number is the
  // factor at level 1.
  o.Get("upgradeFactorDataList", r.upgradeFactorDataList);
  o.Finish();
}

// Fills a mutable record first and then hands it over as a pointer to const, so holders get a
// finished card they cannot change through it. If the inner read throws, r keeps its old value.
void Read(const Json& j, const std::string& path, std::shared_ptr<const CardDataConfig>& r) {
  auto card = std::make_shared<CardDataConfig>();
  Read(j, path, *card);
  r = std::move(card);
}

void Read(const Json& j, const std::string& path, DailyTaskItem& r) {
  JsonObject o(j, path);
  o.Get("taskID", r.taskID);
  o.Get("taskName", r.taskName);
  o.Get("taskTotal", r.taskTotal);
  o.Get("reward", r.reward);
  o.Finish();
}

void Read(const Json& j, const std::string& path, DailyTaskConfig& r) {
  JsonObject o(j, path);
  o.Get("dailyTaskList", r.dailyTaskList);
  o.Finish();
}

void Read(const Json& j, const std::string& path, IconConfig& r) {
  JsonObject o(j, path);
  // A SpriteRef is a plain string, so only the id is stored here; whether a sprite of that name
  // exists is not looked up.
  o.Get("healthIcon", r.healthIcon);
  o.Get("damageIcon", r.damageIcon);
  o.Get("foodIcon", r.foodIcon);
  o.Finish();
}

void Read(const Json& j, const std::string& path, ColorConfig& r) {
  JsonObject o(j, path);
  o.Get("ButtonActive", r.ButtonActive);
  o.Get("UiBackground", r.UiBackground);
  o.Get("UiBackgroundHighlight", r.UiBackgroundHighlight);
  o.Finish();
}

// Both members are of the same type, so one ColorConfig reader serves them, and the path passed
// along tells them apart in an error.
void Read(const Json& j, const std::string& path, UIColorConfigs& r) {
  JsonObject o(j, path);
  o.Get("bottomTabItemColor", r.bottomTabItemColor);
  o.Get("upgradeButtonColor", r.upgradeButtonColor);
  o.Finish();
}

void Read(const Json& j, const std::string& path, CoinSpriteConfig& r) {
  JsonObject o(j, path);
  o.Get("WorldCoin", r.WorldCoin);
  o.Get("Coin", r.Coin);
  o.Get("CoinS", r.CoinS);
  o.Get("CoinM", r.CoinM);
  o.Get("CoinL", r.CoinL);
  o.Get("CoinXL", r.CoinXL);
  o.Get("CoinXXL", r.CoinXXL);
  o.Get("Food", r.Food);
  o.Finish();
}

void Read(const Json& j, const std::string& path, WaveData& r) {
  JsonObject o(j, path);
  o.Get("spawnTime", r.spawnTime);
  o.Get("quantity", r.quantity);
  o.Get("unitId", r.unitId);
  o.Finish();
}

void Read(const Json& j, const std::string& path, WavesConfig& r) {
  JsonObject o(j, path);
  o.Get("waves", r.waves);
  o.Get("waveIndicatorTimes", r.waveIndicatorTimes);
  o.Finish();
}

// Reads the nested sections straight into the members of r instead of through a reader for each.
// Every section has its own block, which lets the name v be reused and ends one section with its
// Finish before the next one is opened. A new setting needs its Get before the Finish of the
// section it belongs to.
void Read(const Json& j, const std::string& path, SceneSettings& r) {
  JsonObject o(j, path);
  {
    JsonObject v(o.Field("poolManager"), o.PathOf("poolManager"));
    v.Get("initAmount", r.poolManager.initAmount);
    v.Finish();
  }
  {
    JsonObject v(o.Field("bloodVfx"), o.PathOf("bloodVfx"));
    v.Get("destroyTime", r.bloodVfx.destroyTime);
    v.Finish();
  }
  {
    JsonObject v(o.Field("loadingView"), o.PathOf("loadingView"));
    v.Get("timeLoading", r.loadingView.timeLoading);
    v.Finish();
  }
  {
    JsonObject v(o.Field("freeAdsTimer"), o.PathOf("freeAdsTimer"));
    v.Get("DefaultFreeAds", r.freeAdsTimer.DefaultFreeAds);
    v.Get("MinutesToRecover", r.freeAdsTimer.MinutesToRecover);
    v.Get("CustomFullLivesText", r.freeAdsTimer.CustomFullLivesText);
    v.Get("SimpleHourFormat", r.freeAdsTimer.SimpleHourFormat);
    v.Finish();
  }
  {
    JsonObject v(o.Field("audioManager"), o.PathOf("audioManager"));
    v.Get("backgroundMusic", r.audioManager.backgroundMusic);
    v.Finish();
  }
  {
    JsonObject v(o.Field("settingView"), o.PathOf("settingView"));
    v.Get("androidGameUrl", r.settingView.androidGameUrl);
    v.Get("iosGameUrl", r.settingView.iosGameUrl);
    v.Get("privacyUrl", r.settingView.privacyUrl);
    v.Get("termUrl", r.settingView.termUrl);
    v.Get("contactUrl", r.settingView.contactUrl);
    v.Get("redditUrl", r.settingView.redditUrl);
    v.Finish();
  }
  {
    JsonObject v(o.Field("rateController"), o.PathOf("rateController"));
    v.Get("gameStoreUrl", r.rateController.gameStoreUrl);
    v.Get("developerPageUrl", r.rateController.developerPageUrl);
    v.Finish();
  }
  {
    JsonObject v(o.Field("ads"), o.PathOf("ads"));
    v.Get("AdSdkKey", r.ads.AdSdkKey);
    v.Get("rewardedVideoAdUnit", r.ads.rewardedVideoAdUnit);
    // This object lies one level deeper, so its value and path come from v and not from o, and it
    // is finished before v is.
    JsonObject n(v.Field("network"), v.PathOf("network"));
    n.Get("initDelaySeconds", r.ads.network.initDelaySeconds);
    n.Get("fillRate", r.ads.network.fillRate);
    n.Get("loadSeconds", r.ads.network.loadSeconds);
    n.Get("adSeconds", r.ads.network.adSeconds);
    n.Get("expirySeconds", r.ads.network.expirySeconds);
    n.Finish();
    v.Finish();
  }
  {
    JsonObject v(o.Field("trustedClock"), o.PathOf("trustedClock"));
    v.Get("sntpServer", r.trustedClock.sntpServer);
    v.Get("sntpPort", r.trustedClock.sntpPort);
    v.Get("timeoutSeconds", r.trustedClock.timeoutSeconds);
    v.Finish();
  }
  {
    JsonObject v(o.Field("internetDetector"), o.PathOf("internetDetector"));
    v.Get("repeatRate", r.internetDetector.repeatRate);
    v.Finish();
  }
  {
    JsonObject v(o.Field("remoteConfig"), o.PathOf("remoteConfig"));
    v.Get("url", r.remoteConfig.url);
    v.Get("fetchTimeoutSeconds", r.remoteConfig.fetchTimeoutSeconds);
    v.Finish();
  }
  {
    JsonObject v(o.Field("review"), o.PathOf("review"));
    v.Get("storePageUrl", r.review.storePageUrl);
    v.Finish();
  }
  // The outer reader is finished last, after every section has been fetched from it.
  o.Finish();
}

namespace {

constexpr size_t kMaxLayers = 32;  // a layer mask has 32 bits

// A layer's number is its position in this list, so a name may appear only once: in "A", "B", "A"
// the entry at index 2 is rejected as already being layer 0. Reordering the list in the data
// changes the bits of every mask built from it. The size limit keeps the shift in ReadMask below
// 32.
void ReadLayers(const Json& j, const std::string& path, std::vector<std::string>& layers) {
  Read(j, path, layers);
  if (layers.size() > kMaxLayers) ThrowConfigError(path, "at most 32 layers fit a layer mask");
  for (size_t i = 0; i < layers.size(); ++i)
    for (size_t k = 0; k < i; ++k)
      if (layers[i] == layers[k])
        ThrowConfigError(IndexPath(path, i),
                         "layer \"" + layers[i] + "\" is already layer " + std::to_string(k));
}

// A mask is written as the names of its layers.
uint32_t ReadMask(const Json& j, const std::string& path, const std::vector<std::string>& layers) {
  std::vector<std::string> names;
  Read(j, path, names);
  uint32_t mask = 0;
  // With layers "A", "B", "C", the names "A" and "C" give 1 | 4 = 5. A repeated name sets the same
  // bit again, and an empty list gives mask 0.
  for (size_t i = 0; i < names.size(); ++i) {
    size_t layer = 0;
    while (layer < layers.size() && layers[layer] != names[i]) ++layer;
    // The search ran off the end, so no layer has this name. Loading stops here, as a name skipped
    // silently would leave a mask that misses a layer.
    if (layer == layers.size())
      ThrowConfigError(IndexPath(path, i), "unknown layer \"" + names[i] + "\"");
    // The shift is done on an unsigned 32-bit value because layer 31 would reach the sign bit of
    // an int.
    mask |= uint32_t{1} << layer;
  }
  return mask;
}

// The masks are read by hand because their names only mean something together with the layer list;
// the other fields need no such context and go through Get. The list passed in must already be
// filled, or every layer name would be unknown.
void ReadGameConfig(const Json& j, const std::string& path, const std::vector<std::string>& layers,
                    GameConfig& r) {
  JsonObject o(j, path);
  r.warriorMask = ReadMask(o.Field("warriorMask"), o.PathOf("warriorMask"), layers);
  r.enemyMask = ReadMask(o.Field("enemyMask"), o.PathOf("enemyMask"), layers);
  r.baseMask = ReadMask(o.Field("baseMask"), o.PathOf("baseMask"), layers);
  r.baseWarriorMask = ReadMask(o.Field("baseWarriorMask"), o.PathOf("baseWarriorMask"), layers);
  r.baseEnemyMask = ReadMask(o.Field("baseEnemyMask"), o.PathOf("baseEnemyMask"), layers);
  o.Get("baseWarriorTag", r.baseWarriorTag);
  o.Get("baseEnemyTag", r.baseEnemyTag);
  o.Get("playerStageDataTag", r.playerStageDataTag);
  o.Get("enemyStageDataTag", r.enemyStageDataTag);
  o.Get("foodProduceStageDataTag", r.foodProduceStageDataTag);
  o.Get("baseHPStageDataTag", r.baseHPStageDataTag);
  o.Get("unlockUnitDataTag", r.unlockUnitDataTag);
  o.Get("coinCacheTag", r.coinCacheTag);
  o.Get("gemTag", r.gemTag);
  o.Get("levelStepAttack", r.levelStepAttack);
  o.Get("projectileLifeTime", r.projectileLifeTime);
  o.Get("bloodPlatterPrefab", r.bloodPlatterPrefab);
  o.Get("cannonExplosionPrefab", r.cannonExplosionPrefab);
  o.Get("shopCoinValue", r.shopCoinValue);
  o.Finish();
}

using UnitConfigs = std::map<std::string, std::shared_ptr<const UnitConfig>>;

// Fills two maps under the same key: the shared unit record and the settings of its template. Both
// maps must outlive the reading of this section, since the stages look their units up afterwards.
void ReadUnitConfigs(const Json& j, const std::string& path, UnitConfigs& units,
                     std::map<std::string, UnitTemplateConfig>& templates) {
  // The loop below walks the JSON directly, and in nlohmann's library key() throws for an iterator
  // that does not belong to an object, so the kind is checked first.
  if (!j.is_object()) ThrowKindError(j, path, "an object of unit configs by id");
  for (auto it = j.begin(); it != j.end(); ++it) {
    // JSON permits an empty string as a key, so it has to be refused explicitly. The error carries
    // the parent's path, as the key has no text to add.
    if (it.key().empty()) ThrowConfigError(path, "a unit config needs a non-empty id");
    auto unit = std::make_shared<UnitConfig>();
    // operator[] creates the template entry, which is then filled in place. The unit itself enters
    // its map only after it has been read completely.
    ReadUnitKind(it.value(), FieldPath(path, it.key()), *unit, templates[it.key()]);
    units[it.key()] = std::move(unit);
  }
}

// An age's unit lists name unit configs by id.
void ReadUnitRefs(const Json& j, const std::string& path, const UnitConfigs& units,
                  std::vector<std::shared_ptr<const UnitConfig>>& out) {
  std::vector<std::string> ids;
  Read(j, path, ids);
  // The result replaces whatever the list held before, but only once the ids themselves have been
  // read.
  out.clear();
  for (size_t i = 0; i < ids.size(); ++i) {
    auto it = units.find(ids[i]);
    if (it == units.end())
      ThrowConfigError(IndexPath(path, i), "unknown unit config \"" + ids[i] + "\"");
    // Copies the pointer and not the record, so all ages that name an id share one UnitConfig. The
    // order and any repeats of the ids are kept.
    out.push_back(it->second);
  }
}

// The two unit lists are resolved against units, which therefore has to be complete before the
// first stage is read. The remaining fields depend on nothing outside this object.
void ReadStage(const Json& j, const std::string& path, const UnitConfigs& units, StageConfig& r) {
  JsonObject o(j, path);
  o.Get("Name", r.Name);
  o.Get("TimeText", r.TimeText);
  o.Get("Description", r.Description);
  o.Get("Icon", r.Icon);
  ReadUnitRefs(o.Field("Units"), o.PathOf("Units"), units, r.Units);
  o.Get("unitIcons", r.unitIcons);
  ReadUnitRefs(o.Field("EnemyUnits"), o.PathOf("EnemyUnits"), units, r.EnemyUnits);
  o.Get("PlayerUnitColor", r.PlayerUnitColor);
  o.Get("EnemyUnitColor", r.EnemyUnitColor);
  o.Get("EnemyWeaponColor", r.EnemyWeaponColor);
  o.Get("MapPrefab", r.MapPrefab);
  o.Get("BasePrefab", r.BasePrefab);
  o.Get("BaseEnemyPrefab", r.BaseEnemyPrefab);
  o.Get("enemyBaseHealth", r.enemyBaseHealth);
  o.Get("playerBaseHealth", r.playerBaseHealth);
  o.Get("unitData", r.unitData);
  o.Get("earnCoinDamageToTower", r.earnCoinDamageToTower);
  o.Finish();
}

void ReadStages(const Json& j, const std::string& path, const UnitConfigs& units,
                std::vector<StageConfig>& stages) {
  if (!j.is_array()) ThrowKindError(j, path, "an array");
  // Creates all the records up front so that each can be filled in place. An empty array passes
  // this point and leaves the list empty.
  stages.assign(j.size(), StageConfig{});
  // The index becomes part of the path, so a problem in the third stage is reported under
  // "stageConfig[2]".
  for (size_t i = 0; i < j.size(); ++i) ReadStage(j[i], IndexPath(path, i), units, stages[i]);
}

// The order of the first four reads matters: gameConfig needs the layers, and stageConfig needs
// the unit configs. It is set by these calls and not by the order of the keys in the file. The
// data is owned by a unique_ptr from the start, so an exception halfway frees what was built.
std::unique_ptr<GameData> ReadGameData(const Json& root) {
  auto data = std::make_unique<GameData>();
  GameData& d = *data;
  // The empty path stands for the file as a whole; FieldPath puts no dot after it, so top-level
  // fields go by their bare names.
  JsonObject o(root, "");
  ReadLayers(o.Field("layers"), "layers", d.layers);
  ReadGameConfig(o.Field("gameConfig"), "gameConfig", d.layers, d.gameConfig);
  ReadUnitConfigs(o.Field("unitConfigs"), "unitConfigs", d.unitConfigs, d.unitTemplates);
  ReadStages(o.Field("stageConfig"), "stageConfig", d.unitConfigs, d.stageConfig);
  o.Get("soundConfig", d.soundConfig);
  o.Get("foodProduceConfig", d.foodProduceConfig);
  o.Get("uiColorConfig", d.uiColorConfig);
  o.Get("iconConfig", d.iconConfig);
  o.Get("unitSlots", d.unitSlots);
  o.Get("evolveCosts", d.evolveCosts);
  o.Get("cardDataCollection", d.cardDataCollection);
  o.Get("dailyTaskConfig", d.dailyTaskConfig);
  o.Get("coinSpriteConfig", d.coinSpriteConfig);
  o.Get("waveConfig", d.waveConfig);
  o.Get("scene", d.scene);
  o.Finish();
  return data;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
std::string LibraryMessage(const Json::exception& e) {
  std::string what = e.what();
  const size_t close = what.find("] ");
  // Skips the bracket and the space, so "[json.exception.type_error.302] type must be string"
  // becomes "type must be string". A message without that marker is returned whole.
  return close == std::string::npos ? what : what.substr(close + 2);
}

// Works in three stages: text to JSON, JSON to records, records against the rules. Validation sees
// only data that was read completely. What it finds is thrown, so it leaves by the same route as a
// failure during reading, and the data is freed on the way out.
std::unique_ptr<GameData> ReadAndCheck(const std::string& text) {
  Json root = ParseDataText(text);
  auto data = ReadGameData(root);
  if (auto problem = ValidateGameData(*data)) throw *problem;
  return data;
}

// Opens without blocking (a FIFO would wait for a writer) and checks what was opened, not what
// the name pointed at a moment before.
bool ReadDataFile(const std::string& path, std::string* text, std::string* reason) {
  // O_CLOEXEC keeps the descriptor out of programs started with exec, and O_NOCTTY keeps a
  // terminal opened by mistake from becoming the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *reason = std::string("cannot be opened: ") + std::strerror(errno);
    return false;
  }
  // Closes the descriptor on every return from here on. The error texts are built before this
  // destructor runs, so close cannot change the errno they report.
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    *reason = std::string("cannot be read: ") + std::strerror(errno);
    return false;
  }
  // A directory can be opened read-only without an error, so it is turned away here, along with
  // devices and pipes.
  if (!S_ISREG(st.st_mode)) {
    *reason = "not a regular file";
    return false;
  }
  // Shifting right by 20 divides by 1048576, so a limit of 3145728 bytes would be shown as 3 MiB.
  // The text is built once because two checks below use it.
  const std::string tooLarge =
      "larger than " + std::to_string(kMaxDataFileBytes >> 20) + " MiB, the most a data file holds";
  // Refuses a file known to be too large before reading any of it. A file of exactly the limit is
  // accepted.
  if (st.st_size > off_t(kMaxDataFileBytes)) {
    *reason = tooLarge;
    return false;
  }
  text->clear();
  char buffer[65536];
  for (;;) {
    // read may return fewer bytes than the buffer holds, so a short count does not mean the end;
    // only 0 does.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      // A signal arrived before any data was read, so nothing is lost by trying again.
      if (errno == EINTR) continue;
      *reason = std::string("cannot be read: ") + std::strerror(errno);
      return false;
    }
    text->append(buffer, size_t(n));
    // Checked after every chunk, so the text goes past the limit by at most one buffer of 65536
    // bytes before reading stops.
    if (text->size() > kMaxDataFileBytes) {  // it grew while being read
      *reason = tooLarge;
      return false;
    }
  }
}

}  // namespace

// Does not open a file: fileName only starts the error messages. After a caught failure data stays
// null and error says why, so callers can test either. Exceptions of types not listed here pass on
// to the caller.
GameDataLoad LoadGameDataFromText(const std::string& text, const std::string& fileName) {
  GameDataLoad result;
  try {
    result.data = ReadAndCheck(text);
  } catch (const ConfigError& e) {
    result.error = fileName + ": " + e.Text();
  } catch (const Json::parse_error& e) {
    // parse_error derives from Json::exception, so its handler has to stand before the general one
    // to be reached.
    result.error = fileName + ": malformed JSON: " + LibraryMessage(e);
  } catch (const Json::exception& e) {
    // The reader checks every kind before it converts; this is the last line of defence.
    result.error = fileName + ": unreadable JSON: " + LibraryMessage(e);
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported like any other failed load; the partly built data was
    // already released while the exception unwound.
    result.error = fileName + ": too large to load";
  }
  return result;
}

// The path is also handed on as the name for messages, so errors from opening, parsing and
// validating all start with it.
GameDataLoad LoadGameData(const std::string& path) {
  std::string text, reason;
  // Returns before any parsing, so a partly read text never reaches the JSON parser.
  if (!ReadDataFile(path, &text, &reason)) return {nullptr, path + ": " + reason};
  return LoadGameDataFromText(text, path);
}

}  // namespace gh

/*
 * Checks parsed game data against the rules that the battle, missions, shop and scene rely on, and
 * stops at the first broken one. Each helper throws through ThrowConfigError with the field's path
 * and the rule; ValidateGameData runs the helpers in a fixed order, catches the ConfigError and
 * returns it as a value. That order matters, because later checks index with, cast or subtract
 * from values that earlier ones have bounded, such as the number of ages, the slot count and the
 * unit numbers. The data is only read; the one record carried from check to check is UnitCheck.
 */
#include "game/configs/config_validation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

#include "game/configs/preference_keys.h"

namespace gh {
namespace {

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}
std::string Num(size_t n) {
  return std::to_string(n);
}

// Only emptiness is tested here; a reference that names an asset which does not exist still
// passes.
void NeedReference(const std::string& ref, const std::string& path) {
  if (ref.empty()) ThrowConfigError(path, "needs a reference");
}

// The list itself is tested first, then each clip under its own index, so a message can name a
// path like "soundConfig.CoinDrop[1]".
void NeedClips(const std::vector<AudioClipRef>& clips, const std::string& path) {
  if (clips.empty()) ThrowConfigError(path, "needs at least one clip");
  for (size_t i = 0; i < clips.size(); ++i) NeedReference(clips[i], IndexPath(path, i));
}

// One stageConfig row is one age. The shop, mission and evolve-cost lists are all measured against
// this count.
size_t AgeCount(const GameData& d) {
  return d.stageConfig.size();
}

// Must run before the other checks: CheckStrength subtracts 1 from the age count, which would wrap
// for an empty list, and CheckUnitSlots casts unitSlots to an unsigned size, where a negative
// count would become huge.
void CheckAges(const GameData& d) {
  if (d.stageConfig.empty()) ThrowConfigError("stageConfig", "needs at least one age");
  // With five ages the last spawn mission is 3 * 4 + 2 = 14, just below the first coin mission,
  // 15. A sixth age would start its spawn missions at 15 and share that number.
  if (AgeCount(d) > static_cast<size_t>(kMaxAges))
    ThrowConfigError("stageConfig",
                     "at most 5 ages: the mission numbers of a sixth age would collide");
  // The battle interface indexes the slots by its buttons.
  if (d.unitSlots != kUnitSlots)
    ThrowConfigError("unitSlots", "the battle interface has " + std::to_string(kUnitSlots) +
                                      " unit buttons: needs " + std::to_string(kUnitSlots) +
                                      " unit slots, has " + std::to_string(d.unitSlots));
}

// The smallest damage of any unit: every unit and base must fall to such strikes. (A unit whose
// damage is not above 0 is refused by its own rule.)
float WeakestDamage(const GameData& d) {
  // Starting at the largest float means any real damage replaces it. A NaN damage never compares
  // as smaller, so it is passed over here and left to the damage rule in CheckUnitConfig.
  float weakest = std::numeric_limits<float>::max();
  for (const auto& [id, unit] : d.unitConfigs) weakest = std::min(weakest, unit->damage);
  return weakest;
}

// Each hit reports the hit points left as a 32-bit fraction of the whole, whose 24 bits cannot
// tell a strike smaller than 2^-24 of it: more hit points than that many of the weakest strikes
// make a unit or base that is, in practice, never brought down.
void CheckHitPoints(float weakest, double hitPoints, const std::string& path) {
  // The negated comparison refuses NaN as well as 0 and below, since NaN fails every comparison.
  // Keep this form for float ranges: "hitPoints <= 0" would let NaN through.
  if (!(hitPoints > 0)) ThrowConfigError(path, "hit points are above 0");
  // The product is taken in double, so a large weakest damage does not overflow the limit. A
  // weakest damage of 2 allows up to 33554432 hit points. When the weakest damage is 0 or less the
  // limit makes no sense and is skipped, so that the unit with the bad damage gets the blame
  // rather than some hit points.
  if (weakest > 0 && hitPoints > kMaxStrikesToFall * double(weakest))
    ThrowConfigError(path, "more hit points than 2^24 strikes of the weakest unit can take");
}

// The first pass settles that every wave has rows and that no unit number is negative;
// CheckEnemySide later uses those numbers as indices and depends on it. The second pass only adds
// up quantities.
void CheckWaves(const GameData& d) {
  if (d.waveConfig.empty()) ThrowConfigError("waveConfig", "needs at least one wave");
  for (size_t w = 0; w < d.waveConfig.size(); ++w) {
    const std::string path = IndexPath("waveConfig", w);
    if (d.waveConfig[w].waves.empty())
      ThrowConfigError(FieldPath(path, "waves"), "needs at least one row");
    for (size_t r = 0; r < d.waveConfig[w].waves.size(); ++r)
      if (d.waveConfig[w].waves[r].unitId < 0)
        ThrowConfigError(FieldPath(IndexPath(FieldPath(path, "waves"), r), "unitId"),
                         "a unit number is 0 or more");
  }
  // All enemies of a battle may be alive at once, each a scene object with a body.
  int64_t enemies = 0;
  for (size_t w = 0; w < d.waveConfig.size(); ++w)
    for (size_t r = 0; r < d.waveConfig[w].waves.size(); ++r) {
      // A negative quantity counts as no enemies, so it cannot make room for others: rows of 600,
      // -500 and 500 add up to 1100 and are refused. The 64-bit sum is tested after each row, so
      // it cannot overflow and the message names the row that crossed the limit. Exactly
      // kMaxEnemiesPerBattle passes.
      enemies += std::max(d.waveConfig[w].waves[r].quantity, 0);
      if (enemies > kMaxEnemiesPerBattle)
        ThrowConfigError(
            FieldPath(IndexPath(FieldPath(IndexPath("waveConfig", w), "waves"), r), "quantity"),
            "the waves of a battle bring at most " + std::to_string(kMaxEnemiesPerBattle) +
                " enemies");
    }
}

void CheckSounds(const SfxConfig& s) {
  const std::string path = "soundConfig";
  // These counts are minimums. Surplus containers are allowed, but the loops below demand clips in
  // them too, because a unit may select any index that exists.
  if (s.HitSfxContainers.size() < static_cast<size_t>(kAttackSfxKinds))
    ThrowConfigError(FieldPath(path, "HitSfxContainers"),
                     "needs 25 containers, one per strike-sound kind");
  if (s.ImpactSfxContainers.size() < static_cast<size_t>(kImpactSfxContainers))
    ThrowConfigError(FieldPath(path, "ImpactSfxContainers"),
                     "needs 8 containers: Glass (7) is found at index 7");
  for (size_t i = 0; i < s.HitSfxContainers.size(); ++i)
    NeedClips(s.HitSfxContainers[i].Clips,
              FieldPath(IndexPath(FieldPath(path, "HitSfxContainers"), i), "Clips"));
  for (size_t i = 0; i < s.ImpactSfxContainers.size(); ++i)
    NeedClips(s.ImpactSfxContainers[i].Clips,
              FieldPath(IndexPath(FieldPath(path, "ImpactSfxContainers"), i), "Clips"));
  NeedClips(s.BaseDestroyedClips, FieldPath(path, "BaseDestroyedClips"));
  NeedClips(s.CoinDrop, FieldPath(path, "CoinDrop"));
  NeedClips(s.CoinCollected, FieldPath(path, "CoinCollected"));
  NeedReference(s.StartBattle, FieldPath(path, "StartBattle"));
  NeedReference(s.Evolve, FieldPath(path, "Evolve"));
  NeedReference(s.TabButtonDown, FieldPath(path, "TabButtonDown"));
  NeedReference(s.TabButtonUp, FieldPath(path, "TabButtonUp"));
  NeedReference(s.CardUpgrade, FieldPath(path, "CardUpgrade"));
  NeedReference(s.CardSummon, FieldPath(path, "CardSummon"));
}

// The unit configs by id, each checked against what the ones before it have claimed.
struct UnitCheck {
  float weakest;                                     // the smallest damage of all units
  std::map<std::string, std::string> templateOwner;  // template -> the unit that has it
};

// Called once per unit with the same UnitCheck, which collects the templates claimed so far. A
// fresh one for each unit would never notice two units sharing a template.
void CheckUnitConfig(const GameData& d, const std::string& id, const UnitConfig& u,
                     UnitCheck& check) {
  const std::string path = FieldPath("unitConfigs", id);
  NeedReference(u.unitPrefab, FieldPath(path, "unitPrefab"));
  // Each unit's template carries its own record: two records cannot share one template.
  if (auto [owner, added] = check.templateOwner.emplace(u.unitPrefab, id); !added)
    ThrowConfigError(
        FieldPath(path, "unitPrefab"),
        "template " + Quote(u.unitPrefab) + " is already the template of " + Quote(owner->second));
  // Other unit types may leave the projectile empty. One that does name a projectile is still held
  // to the projectile speed rule further down.
  if (u.unitType == UnitType::Range)
    NeedReference(u.projectilePrefab, FieldPath(path, "projectilePrefab"));
  // CheckEnemySide casts this number to an unsigned size to find a row, so a negative one has to
  // be stopped here.
  if (u.unitID < 0) ThrowConfigError(FieldPath(path, "unitID"), "a unit number is 0 or more");
  // The limit is converted to int first because std::to_string on a float would print "10.000000"
  // in the message.
  const std::string fastest = std::to_string(int(kMaxSpeed));
  if (!(u.moveSpeed > 0 && u.moveSpeed <= kMaxSpeed))
    ThrowConfigError(FieldPath(path, "moveSpeed"),
                     "a walking speed is above 0 and at most " + fastest + " a second");
  if (!u.projectilePrefab.empty() && !(u.projectileSpeed > 0 && u.projectileSpeed <= kMaxSpeed))
    ThrowConfigError(FieldPath(path, "projectileSpeed"),
                     "a projectile's speed is above 0 and at most " + fastest + " a second");
  if (u.unitType == UnitType::Range && !(u.attackRange > 0))
    ThrowConfigError(FieldPath(path, "attackRange"), "a ranged unit's reach is above 0");
  if (!(u.damage > 0)) ThrowConfigError(FieldPath(path, "damage"), "damage is above 0");
  CheckHitPoints(check.weakest, u.hP, FieldPath(path, "hP"));
  // The bound is the actual number of containers rather than the required minimum, so a file with
  // extra containers may use their indices. CheckSounds has already made sure the minimum is
  // there.
  const auto attack = static_cast<int32_t>(u.attackSfx);
  if (attack >= static_cast<int32_t>(d.soundConfig.HitSfxContainers.size()))
    ThrowConfigError(FieldPath(path, "attackSfx"),
                     "no strike-sound container at index " + std::to_string(attack));
  const auto impact = static_cast<int32_t>(u.impactSfx);
  if (impact >= static_cast<int32_t>(d.soundConfig.ImpactSfxContainers.size()))
    ThrowConfigError(FieldPath(path, "impactSfx"),
                     "no impact-sound container at index " + std::to_string(impact));
}

// Template values are looked up by the same id as the unit config, so every unit needs an entry of
// its own. Entries in unitTemplates that match no unit are not looked at.
void CheckUnitTemplate(const GameData& d, const std::string& id) {
  const std::string path = FieldPath(FieldPath("unitConfigs", id), "template");
  const auto found = d.unitTemplates.find(id);
  if (found == d.unitTemplates.end()) ThrowConfigError(path, "needs the template's values");
  const UnitTemplateConfig& t = found->second;
  const std::string widest = std::to_string(int(kMaxUnitReach));
  if (!(t.attackDistance > 0 && t.attackDistance <= kMaxUnitReach))
    ThrowConfigError(FieldPath(path, "attackDistance"),
                     "a reach is above 0 and at most " + widest + " world units");
  if (!(t.trackingDistance > 0 && t.trackingDistance <= kMaxUnitReach))
    ThrowConfigError(FieldPath(path, "trackingDistance"),
                     "a notice radius is above 0 and at most " + widest + " world units");
  // Unlike the two distances above, 0 is accepted here: the strike may follow the start of the
  // attack without delay.
  if (!(t.fireTrigger >= 0 && t.fireTrigger <= kMaxFireTrigger))
    ThrowConfigError(
        FieldPath(path, "fireTrigger"),
        "a strike delay lies from 0 to " + std::to_string(int(kMaxFireTrigger)) + " seconds");
}

// Units, unitIcons and unitData are parallel lists read by slot. Each may be longer than the slot
// count but not shorter, and the rules for food costs and icons cover the surplus entries as well.
// At the food limit, the start and the doubled bonus take 3 * 2^29 = 1610612736, which leaves
// 536870911 of a signed 32-bit count for production.
void CheckUnitSlots(const GameData& d, size_t age) {
  const StageConfig& s = d.stageConfig[age];
  const std::string path = IndexPath("stageConfig", age);
  const auto slots = static_cast<size_t>(d.unitSlots);
  const std::string need = "needs an entry for each of the " + Num(slots) + " unit slots, has ";
  if (s.Units.size() < slots)
    ThrowConfigError(FieldPath(path, "Units"), need + Num(s.Units.size()));
  if (s.unitIcons.size() < slots)
    ThrowConfigError(FieldPath(path, "unitIcons"), need + Num(s.unitIcons.size()));
  if (s.unitData.size() < slots)
    ThrowConfigError(FieldPath(path, "unitData"), need + Num(s.unitData.size()));
  // Slot 0 sets the starting food and slot 1 the bonus food.
  if (s.unitData.size() < 2) ThrowConfigError(FieldPath(path, "unitData"), "needs at least 2 rows");
  // Food is a 32-bit count: the start (slot 0's cost), twice slot 1's cost as the bonus and a
  // battle's production must add up without overflow.
  for (size_t i = 0; i < s.unitData.size(); ++i)
    if (s.unitData[i].foodGenerator < 0 || s.unitData[i].foodGenerator > kMaxFoodCost)
      ThrowConfigError(FieldPath(IndexPath(FieldPath(path, "unitData"), i), "foodGenerator"),
                       "a food cost lies from 0 to 2^29");
  for (size_t i = 0; i < s.unitIcons.size(); ++i)
    NeedReference(s.unitIcons[i], IndexPath(FieldPath(path, "unitIcons"), i));
}

// Every age must be able to field the same waves, as waveConfig is shared by all ages while
// EnemyUnits and unitData belong to one. The list is first shown to reach the highest unit number
// used, then the entries in use are checked for a coin row.
void CheckEnemySide(const GameData& d, size_t age) {
  const StageConfig& s = d.stageConfig[age];
  const std::string path = IndexPath("stageConfig", age);
  // The -1 would mean that no wave has a row, which CheckWaves has already refused, so the search
  // ends at 0 or more.
  int32_t highest = -1;
  for (const WavesConfig& w : d.waveConfig)
    for (const WaveData& row : w.waves) highest = std::max(highest, row.unitId);
  // The size is widened to a signed 64-bit value so that both sides of the comparison are signed.
  // A highest unit number of 4 needs at least 5 entries.
  if (static_cast<int64_t>(s.EnemyUnits.size()) <= highest)
    ThrowConfigError(FieldPath(path, "EnemyUnits"), "the waves use unit number " +
                                                        std::to_string(highest) + ", has " +
                                                        Num(s.EnemyUnits.size()) + " entries");
  // Indexing by unitId stays in range because CheckWaves refused negative numbers and the test
  // above put the highest one below the size.
  std::vector<bool> used(s.EnemyUnits.size(), false);
  for (const WavesConfig& w : d.waveConfig)
    for (const WaveData& row : w.waves) used[static_cast<size_t>(row.unitId)] = true;
  for (size_t n = 0; n < s.EnemyUnits.size(); ++n) {
    // Entries that no wave brings never pay coins in a battle, so they may carry a unit ID without
    // a row.
    if (!used[n]) continue;
    // The entry's position in EnemyUnits and its unitID are separate numbers: the entry at index 1
    // may have unitID 5, and then this age's unitData needs at least 6 rows.
    const UnitConfig& u = *s.EnemyUnits[n];
    // A dying enemy pays the coins of the row at its unit ID.
    if (static_cast<size_t>(u.unitID) >= s.unitData.size())
      ThrowConfigError(FieldPath(path, "unitData"),
                       "needs a row for unit ID " + std::to_string(u.unitID) + " of " +
                           Quote(d.UnitConfigId(&u)) + " (EnemyUnits[" + Num(n) + "]), has " +
                           Num(s.unitData.size()) + " rows");
  }
}

// Bases obey the same limit as units. For the player every row is checked, so no health level can
// make the base practically unbeatable.
void CheckAgeHealth(float weakest, const StageConfig& s, const std::string& path) {
  CheckHitPoints(weakest, s.enemyBaseHealth, FieldPath(path, "enemyBaseHealth"));
  for (size_t h = 0; h < s.playerBaseHealth.size(); ++h)
    CheckHitPoints(weakest, s.playerBaseHealth[h].baseHealth,
                   FieldPath(IndexPath(FieldPath(path, "playerBaseHealth"), h), "baseHealth"));
}

void CheckAgeReferences(const StageConfig& s, const std::string& path) {
  NeedReference(s.Icon, FieldPath(path, "Icon"));
  NeedReference(s.MapPrefab, FieldPath(path, "MapPrefab"));
  NeedReference(s.BasePrefab, FieldPath(path, "BasePrefab"));
  NeedReference(s.BaseEnemyPrefab, FieldPath(path, "BaseEnemyPrefab"));
  // CheckAgeHealth only loops over these rows and would accept an empty list in silence, so the
  // emptiness has to be caught here.
  if (s.playerBaseHealth.empty())
    ThrowConfigError(FieldPath(path, "playerBaseHealth"), "needs at least one row");
}

void CheckFood(const FoodProduceConfig& f) {
  const std::string path = "foodProduceConfig.foodProduceLevel";
  if (f.foodProduceLevel.empty()) ThrowConfigError(path, "needs at least one row");
  // The battle's food interval divides by the rate.
  for (size_t i = 0; i < f.foodProduceLevel.size(); ++i)
    if (!(f.foodProduceLevel[i].produceRate > 0))
      ThrowConfigError(FieldPath(IndexPath(path, i), "produceRate"), "a food rate is above 0");
}

// The number of shop entries must match the ages exactly, whereas each entry may hold more amounts
// than the coin packs need.
void CheckShop(const GameData& d) {
  const std::string path = "gameConfig.shopCoinValue";
  const auto& shop = d.gameConfig.shopCoinValue;
  if (shop.size() != AgeCount(d))
    ThrowConfigError(path,
                     "needs one entry per age (" + Num(AgeCount(d)) + "), has " + Num(shop.size()));
  for (size_t a = 0; a < shop.size(); ++a)
    if (shop[a].coinValue.size() < kShopCoinPacks)
      ThrowConfigError(
          FieldPath(IndexPath(path, a), "coinValue"),
          "needs an amount for each of the 3 coin packs, has " + Num(shop[a].coinValue.size()));
}

void CheckTagsAndMasks(const GameData& d) {
  const GameConfig& g = d.gameConfig;
  // Projectiles recognise the bases by these literal tags.
  if (g.baseWarriorTag != "Base_Warrior")
    ThrowConfigError("gameConfig.baseWarriorTag",
                     "must be \"Base_Warrior\": projectiles look for that tag");
  if (g.baseEnemyTag != "Base_Enemy")
    ThrowConfigError("gameConfig.baseEnemyTag",
                     "must be \"Base_Enemy\": projectiles look for that tag");
  // The mask must have the bit of the named layer; further layers in it are allowed. A layer at
  // index 8, for instance, needs the bit 1 << 8 = 256. A layer that is not found is refused before
  // the shift, because shifting by a negative count is undefined.
  auto needLayer = [&](uint32_t mask, const char* field, const char* layer) {
    const int index = d.LayerIndex(layer);
    if (index < 0) ThrowConfigError("layers", "needs the layer " + Quote(layer));
    if (!(mask & (uint32_t{1} << index)))
      ThrowConfigError(FieldPath("gameConfig", field), "must contain the layer " + Quote(layer));
  };
  needLayer(g.warriorMask, "warriorMask", "Warrior");
  needLayer(g.enemyMask, "enemyMask", "Enemy");
  // Both bases share one mask but sit on different layers, so it is tested once for each.
  needLayer(g.baseMask, "baseMask", "Base_Warrior");
  needLayer(g.baseMask, "baseMask", "Base_Enemy");
  NeedReference(g.bloodPlatterPrefab, "gameConfig.bloodPlatterPrefab");
  NeedReference(g.cannonExplosionPrefab, "gameConfig.cannonExplosionPrefab");
}

// "CardLevel7" and the like: a numbered prefix followed by a number as the game writes it.
bool IsNumberedKey(std::string_view key) {
  for (std::string_view prefix : prefkeys::kNumberedPrefixes) {
    // A mismatch moves on to the next prefix instead of returning, because another prefix may
    // still fit the key.
    if (!key.starts_with(prefix)) continue;
    std::string_view digits = key.substr(prefix.size());
    // Numbers are written without leading zeros, so "CardLevel0" and "CardLevel12" count as
    // numbered keys while "CardLevel" and "CardLevel07" do not: the game never produces those.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) continue;
    // The cast to uint8_t is needed because isdigit is undefined for a negative char, which bytes
    // outside ASCII can be.
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
      return true;
  }
  return false;
}

// A key is taken either as a whole literal or as a prefix with a number. A configurable text equal
// to one of them would make two values share one key.
bool IsFixedKey(std::string_view key) {
  return std::find(prefkeys::kFixedKeys.begin(), prefkeys::kFixedKeys.end(), key) !=
             prefkeys::kFixedKeys.end() ||
         IsNumberedKey(key);
}

void CheckKeys(const GameData& d) {
  const GameConfig& g = d.gameConfig;
  // unlockUnitDataTag has to stay the last entry: the slot loop below leaves out the last element
  // when it looks for clashes. Add new texts above it.
  const std::pair<const char*, const std::string*> texts[] = {
      {"playerStageDataTag", &g.playerStageDataTag},
      {"enemyStageDataTag", &g.enemyStageDataTag},
      {"foodProduceStageDataTag", &g.foodProduceStageDataTag},
      {"baseHPStageDataTag", &g.baseHPStageDataTag},
      {"coinCacheTag", &g.coinCacheTag},
      {"gemTag", &g.gemTag},
      {"unlockUnitDataTag", &g.unlockUnitDataTag},
  };
  for (size_t i = 0; i < std::size(texts); ++i) {
    const std::string path = FieldPath("gameConfig", texts[i].first);
    const std::string& text = *texts[i].second;
    if (text.empty()) ThrowConfigError(path, "needs a key text");
    // Comparing with the earlier texts only covers each pair once, and the message blames the
    // later of the two fields.
    for (size_t k = 0; k < i; ++k)
      if (*texts[k].second == text)
        ThrowConfigError(path, "key text " + Quote(text) + " is already the text of gameConfig." +
                                   texts[k].first);
    if (IsFixedKey(text))
      ThrowConfigError(path, "key text " + Quote(text) + " is a fixed key of the game");
  }
  // The unlock text is a stem to which the slot number is added, so each finished key needs its
  // own test. With the stem "Unit", slot 1 gives "Unit1", which clashes if gemTag is "Unit1" even
  // though the two texts differ.
  for (int32_t slot = 0; slot < d.unitSlots; ++slot) {
    const std::string key = g.unlockUnitDataTag + std::to_string(slot);
    bool taken = IsFixedKey(key);
    // The stem itself is left out, since it can never equal itself with a number added.
    for (size_t i = 0; i + 1 < std::size(texts); ++i) taken = taken || *texts[i].second == key;
    if (taken)
      ThrowConfigError("gameConfig.unlockUnitDataTag", "the key of slot " + std::to_string(slot) +
                                                           ", " + Quote(key) +
                                                           ", is another key of the game");
  }
}

void CheckCards(const GameData& d) {
  const std::string path = "cardDataCollection";
  if (d.cardDataCollection.empty()) ThrowConfigError(path, "needs at least one card");
  for (size_t i = 0; i < d.cardDataCollection.size(); ++i) {
    const CardDataConfig& c = *d.cardDataCollection[i];
    const std::string card = IndexPath(path, i);
    NeedReference(c.cardIcon, FieldPath(card, "cardIcon"));
    // Only the length is judged here, and longer lists pass. The factors themselves are checked in
    // CheckStrength, which reads every one of them.
    if (c.upgradeFactorDataList.size() < kCardFactorsNeeded)
      ThrowConfigError(FieldPath(card, "upgradeFactorDataList"),
                       "needs at least 30 factors (levels up to 29 and the next level's), has " +
                           Num(c.upgradeFactorDataList.size()));
  }
}

// Per age its three spawn missions, then per age its coin and kill missions.
int32_t ExpectedTaskId(size_t position, size_t ages) {
  // Spawn missions are numbered by position, as 3 * age + slot. After them the positions run on
  // while the numbers jump to 15: with two ages, positions 0 to 5 expect 0 to 5, and positions 6,
  // 7, 8 and 9 expect 15, 16, 17 and 18. With five ages there is no gap.
  const auto p = static_cast<int32_t>(position);
  const auto spawns = static_cast<int32_t>(3 * ages);
  if (p < spawns) return p;
  const int32_t age = (p - spawns) / 2;
  return (p - spawns) % 2 == 0 ? CoinMissionNumber(age) : KillMissionNumber(age);
}

// The order is checked as well as the content. The expected numbers are all different as long as
// CheckAges holds the ages to kMaxAges, so a duplicate or missing mission also shows up as a wrong
// number at some place.
void CheckMissions(const GameData& d) {
  const std::string path = "dailyTaskConfig.dailyTaskList";
  const auto& list = d.dailyTaskConfig.dailyTaskList;
  const size_t need = static_cast<size_t>(kMissionsPerAge) * AgeCount(d);
  if (list.size() != need)
    ThrowConfigError(path, "needs 5 missions per age (" + Num(need) + "), has " + Num(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    const int32_t expected = ExpectedTaskId(i, AgeCount(d));
    if (list[i].taskID != expected)
      ThrowConfigError(FieldPath(IndexPath(path, i), "taskID"),
                       "the mission at this place has the number " + std::to_string(expected) +
                           ", not " + std::to_string(list[i].taskID));
  }
}

void CheckEvolveCosts(const GameData& d) {
  if (d.evolveCosts.size() != AgeCount(d) + 1)
    ThrowConfigError("evolveCosts", "needs one entry per age plus one (" + Num(AgeCount(d) + 1) +
                                        "), has " + Num(d.evolveCosts.size()));
}

// Damage is a 32-bit float multiplied by the age's strength factor and the damage cards; hit
// points by the same factor and the health cards. The largest of each must stay finite.
void CheckStrength(const GameData& d) {
  // A factor of 0 or below would wipe out or reverse damage and hit points in later ages, and the
  // estimate below assumes a positive base.
  const float step = d.gameConfig.levelStepAttack;
  if (!(step > 0)) ThrowConfigError("gameConfig.levelStepAttack", "a strength factor is above 0");
  // The first age has the factor 1 and each further age multiplies by the step, so a step of 2
  // over five ages ends at 16. With a step below 1 the factors shrink, and the largest is the
  // first age's 1.
  const float ageFactor = std::max(1.0f, powf(step, float(AgeCount(d) - 1)));
  float strongest = 0, toughest = 0;
  for (const auto& [id, unit] : d.unitConfigs) {
    strongest = std::max(strongest, unit->damage);
    toughest = std::max(toughest, unit->hP);
  }
  float cards[2] = {1, 1};  // the largest damage and health multipliers all cards can reach
  for (size_t i = 0; i < d.cardDataCollection.size(); ++i) {
    const CardDataConfig& c = *d.cardDataCollection[i];
    float largest = 0;
    for (size_t f = 0; f < c.upgradeFactorDataList.size(); ++f) {
      if (!(c.upgradeFactorDataList[f] > 0))
        ThrowConfigError(
            IndexPath(FieldPath(IndexPath("cardDataCollection", i), "upgradeFactorDataList"), f),
            "a card factor is above 0");
      largest = std::max(largest, c.upgradeFactorDataList[f]);
    }
    // The StatType value doubles as the index into cards, and the final test reads damage from 0
    // and health from 1. The two enumerators must therefore keep the values 0 and 1; the condition
    // keeps any other stat from indexing past the array.
    const int stat = static_cast<int>(c.statType);
    if (stat == static_cast<int>(StatType::UnitDamageMultiplier) ||
        stat == static_cast<int>(StatType::UnitHealthMultiplier))
      cards[stat] *= std::max(1.0f, largest);
  }
  // The products are formed in float on purpose, since overflow there turns into infinity. Hit
  // points of 1e30 with an age factor of 16 and cards worth 1e8 come to 1.6e39, past the float
  // limit of about 3.4e38.
  if (!std::isfinite(strongest * ageFactor * cards[0]) ||
      !std::isfinite(toughest * ageFactor * cards[1]))
    ThrowConfigError("gameConfig.levelStepAttack",
                     "the last age's strength factor with the cards takes unit damage or hit "
                     "points past the range of a 32-bit float");
}

void CheckIcons(const IconConfig& i) {
  NeedReference(i.healthIcon, "iconConfig.healthIcon");
  NeedReference(i.damageIcon, "iconConfig.damageIcon");
  NeedReference(i.foodIcon, "iconConfig.foodIcon");
}

// The local ad network's times are seconds of play; an hour is far beyond any use.
void CheckAdNetwork(const LocalAdNetworkSettings& n) {
  const std::string path = "scene.ads.network.";
  // Adds the field to the shared path and applies the common range of an hour. Of the times
  // checked, only expirySeconds may not be 0.
  auto seconds = [&](double v, const char* field, bool zeroAllowed) {
    if (!(v >= 0 && v <= 3600) || (!zeroAllowed && v == 0))
      ThrowConfigError(path + field, zeroAllowed ? "a time from 0 to 3600 seconds"
                                                 : "a time above 0, up to 3600 seconds");
  };
  seconds(n.initDelaySeconds, "initDelaySeconds", true);
  if (!(n.fillRate >= 0 && n.fillRate <= 1))
    ThrowConfigError(path + "fillRate", "a share from 0 to 1");
  seconds(n.loadSeconds, "loadSeconds", true);
  seconds(n.adSeconds, "adSeconds", true);
  seconds(n.expirySeconds, "expirySeconds", false);
}

void CheckTrustedClock(const TrustedClockSettings& c) {
  // A host name or an address, nothing a resolver would read as something else.
  const bool hostChars = std::all_of(c.sntpServer.begin(), c.sntpServer.end(), [](char ch) {
    return std::isalnum(uint8_t(ch)) || ch == '.' || ch == '-' || ch == ':';
  });
  // An empty name passes all three tests and stands for no server; the port and timeout must be
  // valid even then. The 253 characters are the longest a DNS name can be in text form, and the
  // colon admits IPv6 addresses.
  if (!hostChars || c.sntpServer.size() > 253 || c.sntpServer.starts_with('-'))
    ThrowConfigError("scene.trustedClock.sntpServer",
                     "a host name or address (letters, digits, '.', '-', ':'), or empty for none");
  if (c.sntpPort < 1 || c.sntpPort > 65535)
    ThrowConfigError("scene.trustedClock.sntpPort", "a port from 1 to 65535");
  if (!(c.timeoutSeconds > 0 && c.timeoutSeconds <= 10))
    ThrowConfigError("scene.trustedClock.timeoutSeconds", "a timeout above 0, up to 10 seconds");
}

void CheckOnlineServices(const SceneSettings& s) {
  if (!(s.internetDetector.repeatRate > 0 && s.internetDetector.repeatRate <= 3600))
    ThrowConfigError("scene.internetDetector.repeatRate",
                     "the pause between two checks is above 0 and at most 3600 seconds");
  const std::string& url = s.remoteConfig.url;
  NeedReference(url, "scene.remoteConfig.url");
  const auto scheme = url.find("://");
  if (scheme != std::string::npos) {
    const std::string name = url.substr(0, scheme);
    if (name != "http" && name != "https" && name != "file")
      ThrowConfigError("scene.remoteConfig.url",
                       "an http, https or file URL, or a path beside the data file");
  }
  const double timeout = s.remoteConfig.fetchTimeoutSeconds;
  if (!(timeout > 0 && timeout <= 120))
    ThrowConfigError("scene.remoteConfig.fetchTimeoutSeconds",
                     "a fetch timeout is above 0 and at most 120 seconds");
}

void CheckScene(const SceneSettings& s) {
  if (!(s.poolManager.initAmount >= 0 && s.poolManager.initAmount <= kMaxPooledSplashes))
    ThrowConfigError("scene.poolManager.initAmount", "a number of pooled splashes lies from 0 to " +
                                                         std::to_string(kMaxPooledSplashes));
  if (!(s.bloodVfx.destroyTime > 0 && s.bloodVfx.destroyTime <= kMaxSplashSeconds))
    ThrowConfigError("scene.bloodVfx.destroyTime", "a splash lasts above 0 and at most " +
                                                       std::to_string(int(kMaxSplashSeconds)) +
                                                       " seconds");
  if (!(s.loadingView.timeLoading >= 0))
    ThrowConfigError("scene.loadingView.timeLoading", "a loading time is 0 or more");
  if (s.freeAdsTimer.DefaultFreeAds < 0)
    ThrowConfigError("scene.freeAdsTimer.DefaultFreeAds", "a number of free ads is 0 or more");
  if (!(s.freeAdsTimer.MinutesToRecover > 0))
    ThrowConfigError("scene.freeAdsTimer.MinutesToRecover", "a recovery time is above 0");
  NeedReference(s.audioManager.backgroundMusic, "scene.audioManager.backgroundMusic");
  NeedReference(s.settingView.androidGameUrl, "scene.settingView.androidGameUrl");
  NeedReference(s.settingView.privacyUrl, "scene.settingView.privacyUrl");
  NeedReference(s.settingView.redditUrl, "scene.settingView.redditUrl");
  NeedReference(s.rateController.gameStoreUrl, "scene.rateController.gameStoreUrl");
  NeedReference(s.rateController.developerPageUrl, "scene.rateController.developerPageUrl");
  const std::string& key = s.ads.AdSdkKey;
  const bool keyChars = std::all_of(key.begin(), key.end(),
                                    [](char c) { return std::isalnum(uint8_t(c)) || c == '_'; });
  // The length test also catches an empty key, for which all_of returns true. Only the shape is
  // judged: a well-formed key that the ad network does not know passes. The same holds for the ad
  // unit below.
  if (key.size() != 86 || !keyChars)
    ThrowConfigError("scene.ads.AdSdkKey", "an SDK key is 86 letters, digits and underscores");
  const std::string& unit = s.ads.rewardedVideoAdUnit;
  const bool hex = std::all_of(unit.begin(), unit.end(), [](char c) {
    return std::isdigit(uint8_t(c)) || (c >= 'a' && c <= 'f');
  });
  if (unit.size() != 16 || !hex)
    ThrowConfigError("scene.ads.rewardedVideoAdUnit",
                     "an ad unit is 16 lowercase hexadecimal digits");
  CheckAdNetwork(s.ads.network);
  CheckTrustedClock(s.trustedClock);
  CheckOnlineServices(s);
}

}  // namespace

// Returns the first broken rule in the order of the calls, so a file with several faults reveals
// them one load at a time. Only ConfigError becomes a return value; any other exception, such as a
// failed allocation, reaches the caller.
std::optional<ConfigError> ValidateGameData(const GameData& d) {
  try {
    CheckAges(d);
    CheckWaves(d);
    CheckSounds(d.soundConfig);
    // The weakest damage has to be known over all units before the first one is checked, because
    // every unit's hit points are measured against it.
    UnitCheck units{WeakestDamage(d), {}};
    for (const auto& [id, unit] : d.unitConfigs) {
      CheckUnitConfig(d, id, *unit, units);
      CheckUnitTemplate(d, id);
    }
    // Ages come after waves and units, since CheckEnemySide uses wave unit numbers and unit IDs as
    // indices without testing their sign again.
    for (size_t age = 0; age < AgeCount(d); ++age) {
      CheckUnitSlots(d, age);
      CheckEnemySide(d, age);
      CheckAgeReferences(d.stageConfig[age], IndexPath("stageConfig", age));
      CheckAgeHealth(units.weakest, d.stageConfig[age], IndexPath("stageConfig", age));
    }
    CheckFood(d.foodProduceConfig);
    CheckShop(d);
    CheckTagsAndMasks(d);
    CheckKeys(d);
    CheckCards(d);
    CheckMissions(d);
    CheckEvolveCosts(d);
    CheckStrength(d);
    CheckIcons(d.iconConfig);
    CheckScene(d.scene);
  } catch (const ConfigError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace gh

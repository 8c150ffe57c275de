/*
 * Draws the data's pictures into a SpriteBook, publishes them as sprites and images, then builds
 * the templates and the sound clips. The Drawn record carries looks, sprite ids and map pieces
 * from the drawing steps to BuildTemplates(). The order matters: age icons need the looks of units
 * drawn earlier, and templates come after publishing. BuildContent() drops the book at the end,
 * while BuildContentForAges() hands it to an ArtOnDemand that can draw the remaining pictures
 * later.
 */
#include "game/content/content.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/physics.h"
#include "engine/render/screen.h"
#include "game/configs/game_data.h"
#include "game/content/art.h"
#include "game/content/assets.h"
#include "game/content/camera_framing.h"
#include "game/content/clips.h"
#include "game/content/game_scene.h"
#include "game/content/sprite_book.h"
#include "game/content/templates.h"
#include "game/content/unit_look.h"

namespace gh {

namespace {

using namespace content;

// Canvas pixels per design unit: the camera shows 16 world units over 1920 pixels, and a world
// unit is 100 design units.
constexpr float kCanvasPixelsPerDesignUnit = kCanvasHeight / (2 * kCameraOrthographicSize) / 100.0f;

// LayerIndex() answers with a negative number for a name the data lacks; that must not reach a
// template as a layer.
int LayerOr(const GameData& data, const char* name, int fallback) {
  int i = data.LayerIndex(name);
  return i >= 0 ? i : fallback;
}

Layers LayersOf(const GameData& data) {
  Layers l;
  l.warrior = LayerOr(data, "Warrior", 0);
  l.baseWarrior = LayerOr(data, "Base_Warrior", 0);
  l.baseEnemy = LayerOr(data, "Base_Enemy", 0);
  l.projectile = LayerOr(data, "Projectile", 0);
  l.map = LayerOr(data, "Map", 0);
  return l;
}

// The unit kind's drawing key: the record's id, or the last word of its template's id when the
// record's id has no drawing of its own.
std::string DrawingKey(const std::string& id, const UnitConfig& cfg) {
  static const std::set<std::string> kDrawn = {
      "clubman",      "slinger",       "brute",       "cave_bear",   "spearman",
      "archer",       "hoplite",       "war_chariot", "swordsman",   "crossbowman",
      "knight",       "dragon",        "sabreur",     "musketeer",   "grenadier",
      "field_cannon", "blade_trooper", "blaster",     "mech_walker", "mind_lord"};
  if (kDrawn.count(id)) return id;
  // A template id "units.stone.clubman" gives "clubman"; one without a dot is tried whole. If that
  // has no drawing either, the record's own id goes on unchanged.
  auto dot = cfg.unitPrefab.rfind('.');
  std::string tail = dot == std::string::npos ? cfg.unitPrefab : cfg.unitPrefab.substr(dot + 1);
  return kDrawn.count(tail) ? tail : id;
}

// The style of the first age that fields the unit, on either side.
AgeStyle StyleOfUnit(const GameData& data, const UnitConfig* cfg) {
  // Units are compared by address, so two records with equal values are still different units.
  // Ages are searched in order, which makes the earliest one decide the style.
  for (size_t a = 0; a < data.stageConfig.size(); ++a) {
    const StageConfig& age = data.stageConfig[a];
    for (const auto* list : {&age.Units, &age.EnemyUnits})
      for (const auto& u : *list)
        if (u.get() == cfg) return StyleOfAge(age, int(a));
  }
  // Reached by a unit that no age fields.
  return AgeStyle::Stone;
}

// What the data says the unit's template sets (the loader refuses a unit without it).
const UnitTemplateConfig& TuningOf(const GameData& data, const std::string& id) {
  auto it = data.unitTemplates.find(id);
  if (it == data.unitTemplates.end())
    throw std::runtime_error("content: unit \"" + id + "\" has no template values");
  return it->second;
}

// What the drawing steps leave for the templates. The looks are keyed by the address of the unit
// record, so the game data must stay in place while this is in use.
struct Drawn {
  std::map<const UnitConfig*, UnitLook> looks;
  std::map<std::string, std::pair<ProjectileKind, std::string>> projectiles;
  std::map<std::string, std::string> basePictures;  // template id → sprite id
  // Filled together with basePictures, key for key; BuildTemplates() relies on that when it reads
  // this map with at().
  std::map<std::string, bool> baseIsEnemy;
  std::map<std::string, std::vector<MapPiece>> maps;
};

// The ages that field the unit, on either side; none: a unit of every age.
AgeMask AgesOfUnit(const GameData& data, const UnitConfig* cfg) {
  // Age bits are added onto kEveryAge, so the result names just the fielding ages as long as that
  // constant has no age bit of its own.
  AgeMask ages = kEveryAge;
  for (size_t a = 0; a < data.stageConfig.size(); ++a)
    for (const auto* list : {&data.stageConfig[a].Units, &data.stageConfig[a].EnemyUnits})
      for (const auto& u : *list)
        if (u.get() == cfg) ages |= AgeBit(int(a));
  return ages;
}

// Must run before DrawAges(), which looks up the unit looks stored here to draw the icons. Null
// records get no look, and later lookups count on that.
void DrawUnitsAndShots(const GameData& data, SpriteBook& book, Drawn& out) {
  for (const auto& [id, cfg] : data.unitConfigs) {
    if (!cfg) continue;
    book.ForAges(AgesOfUnit(data, cfg.get()));
    UnitKind kind;
    kind.key = DrawingKey(id, *cfg);
    kind.age = int(StyleOfUnit(data, cfg.get()));
    kind.slot = cfg->unitID;
    kind.rangedData = !cfg->projectilePrefab.empty();
    out.looks[cfg.get()] = DrawUnit(kind, book);
    // Several units may name the same projectile; it is drawn for the first and reused for the
    // others.
    if (!cfg->projectilePrefab.empty() && !out.projectiles.count(cfg->projectilePrefab)) {
      ProjectileKind shot = ProjectileKindOf(cfg->projectilePrefab);
      out.projectiles[cfg->projectilePrefab] = {shot, DrawProjectile(shot, book)};
    }
  }
  // The setting stays in the book until changed, so without this the pictures added next would be
  // tied to the last unit's ages.
  book.ForAges(kEveryAge);
}

// Walks the ages in order and sets the book's ages anew before each group of pictures. A base or
// map id named by several ages is drawn once, in the style of the first that names it.
void DrawAges(const GameData& data, SpriteBook& book, Drawn& out) {
  for (size_t a = 0; a < data.stageConfig.size(); ++a) {
    const StageConfig& age = data.stageConfig[a];
    const AgeStyle style = StyleOfAge(age, int(a));
    // The player's base shows while the age is the player's; the enemy's base and the map while
    // it is the enemy's.
    book.ForAges(PlayerAgeBit(int(a)));
    if (!age.BasePrefab.empty() && !out.basePictures.count(age.BasePrefab)) {
      out.basePictures[age.BasePrefab] = DrawBase(style, false, book);
      out.baseIsEnemy[age.BasePrefab] = false;
    }
    book.ForAges(EnemyAgeBit(int(a)));
    if (!age.BaseEnemyPrefab.empty() && !out.basePictures.count(age.BaseEnemyPrefab)) {
      out.basePictures[age.BaseEnemyPrefab] = DrawBase(style, true, book);
      out.baseIsEnemy[age.BaseEnemyPrefab] = true;
    }
    if (!age.MapPrefab.empty() && !out.maps.count(age.MapPrefab))
      out.maps[age.MapPrefab] = DrawMap(style, book);
    book.ForAges(AgeBit(int(a)));
    if (!age.Icon.empty()) DrawAgeIcon(age.Icon, style, book);
    for (size_t i = 0; i < age.unitIcons.size(); ++i) {
      const std::string& icon = age.unitIcons[i];
      // There may be more icons than units: with three units, the fourth icon gets a null unit,
      // finds no look and becomes a placeholder.
      const UnitConfig* unit = i < age.Units.size() ? age.Units[i].get() : nullptr;
      auto look = out.looks.find(unit);
      if (look != out.looks.end())
        DrawUnitIcon(icon, look->second, style, book);
      else
        DrawPlaceholderIcon(icon, book);
    }
  }
  book.ForAges(kEveryAge);
}

// Runs after DrawAges() has set the book back to every age, so these pictures belong to no single
// age.
void DrawInterfacePictures(const GameData& data, SpriteBook& book) {
  for (const auto& card : data.cardDataCollection)
    if (card && !card->cardIcon.empty()) DrawCardIcon(card->cardIcon, card.get(), book);
  for (const SpriteRef* id :
       {&data.iconConfig.healthIcon, &data.iconConfig.damageIcon, &data.iconConfig.foodIcon})
    if (!id->empty()) DrawStatIcon(*id, book);
  const CoinSpriteConfig& c = data.coinSpriteConfig;
  for (const SpriteRef* id :
       {&c.WorldCoin, &c.Coin, &c.CoinS, &c.CoinM, &c.CoinL, &c.CoinXL, &c.CoinXXL, &c.Food})
    if (!id->empty()) DrawCoinIcon(*id, book);
}

// Templates under their ids; an id named twice keeps its first template, so pointers handed
// out earlier stay valid.
class TemplateShelf {
 public:
  explicit TemplateShelf(Assets& assets) : assets_(assets) {}
  void Put(const std::string& id, Prefab prefab) {
    // An id counts as made from its first Put(), so the order of the calls in BuildTemplates()
    // settles which template a shared id gets.
    if (id.empty() || !made_.insert(id).second) return;
    assets_.AddTemplate(id, std::move(prefab));
  }

 private:
  Assets& assets_;
  std::set<std::string> made_;
};

// Projectiles, units, bases and maps are built from what was drawn, so a record without a drawn
// look gets no template.
void BuildTemplates(const GameData& data, const Drawn& drawn, Assets& assets) {
  const Layers layers = LayersOf(data);
  TemplateShelf shelf(assets);
  shelf.Put(kBaseExplosionTemplate, ExplosionTemplate(kBaseExplosionTemplate, true, assets));
  shelf.Put(kBloodVfxTemplate,
            BloodSplashTemplate(kBloodVfxTemplate, data.scene.bloodVfx.destroyTime, assets));
  const GameConfig& gc = data.gameConfig;
  shelf.Put(gc.bloodPlatterPrefab, SplatterTemplate(gc.bloodPlatterPrefab, assets));
  shelf.Put(gc.cannonExplosionPrefab, ExplosionTemplate(gc.cannonExplosionPrefab, false, assets));

  for (const auto& [id, shot] : drawn.projectiles)
    shelf.Put(id, ProjectileTemplate(id, shot.first, shot.second, assets, layers));
  for (const auto& [id, cfg] : data.unitConfigs) {
    // A null record is never among the looks, so cfg is read below only when it is set.
    auto look = drawn.looks.find(cfg.get());
    if (look != drawn.looks.end())
      shelf.Put(cfg->unitPrefab, UnitTemplate(cfg->unitPrefab, look->second, cfg,
                                              TuningOf(data, id), assets, layers));
  }
  // The base templates keep this pointer. It holds because the explosion was put on the shelf
  // first and the shelf does not replace a template.
  const Prefab* boom = assets.Template(kBaseExplosionTemplate);
  for (const auto& [id, picture] : drawn.basePictures)
    shelf.Put(id, BaseTemplate(id, picture, drawn.baseIsEnemy.at(id), boom, assets, layers));
  for (const auto& [id, pieces] : drawn.maps)
    shelf.Put(id, MapTemplate(id, pieces, assets, layers));
}

}  // namespace

void IgnoreUnitContacts(const GameData& data, Physics2D& physics) {
  // A layer the data lacks has a negative number, and the pairs containing it are skipped. The
  // double loop also pairs each layer with itself, so units of one side pass through each other
  // too.
  const int warrior = data.LayerIndex("Warrior"), enemy = data.LayerIndex("Enemy");
  const int shots = data.LayerIndex("Projectile");
  for (int a : {warrior, enemy})
    for (int b : {warrior, enemy})
      if (a >= 0 && b >= 0) physics.IgnoreLayerCollision(a, b);
  // Units that never touch each other can stay out of the broad phase.
  for (int layer : {warrior, enemy}) physics.SetCrowdLayer(layer);
  if (shots >= 0) physics.IgnoreLayerCollision(shots, shots);
}

namespace {

void BuildContentWith(SpriteBook& book, const GameData& data, float pixelScale, Assets& assets,
                      ContentTextures& textures, AgeMask ages) {
  // Written as a negated test so that NaN, which compares false with everything, is refused along
  // with zero and negatives; infinity needs the second check.
  if (!(pixelScale > 0) || !std::isfinite(pixelScale))
    throw std::runtime_error("content: the pixel scale must be a positive number");

  // Drawn before the first ForAges() call, so the effects are added under the book's initial
  // setting.
  DrawEffects(book);
  Drawn drawn;
  DrawUnitsAndShots(data, book, drawn);
  DrawAges(data, book, drawn);
  DrawInterfacePictures(data, book);
  try {
    // Converts image pixels per canvas pixel into image pixels per design unit: 1920 / 16 / 100 =
    // 1.2, so at scale 1 a box 20 units wide covers 24 pixels.
    book.Publish(pixelScale * kCanvasPixelsPerDesignUnit, assets, textures, ages);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("content: ") + e.what());
  }

  // Uses the same assets that Publish() was given, so it has to follow it.
  BuildTemplates(data, drawn, assets);
  BuildClips(data, assets);
}

}  // namespace

void BuildContent(const GameData& data, float pixelScale, Assets& assets,
                  ContentTextures& textures) {
  SpriteBook book;
  // With all ages asked for, no picture is left for later and the book can end with this call.
  BuildContentWith(book, data, pixelScale, assets, textures, kAllAges);
}

std::unique_ptr<content::ArtOnDemand> BuildContentForAges(const GameData& data, float pixelScale,
                                                          Assets& assets, ContentTextures& textures,
                                                          content::AgeMask ages) {
  // Drawings may point back into their book, so it stays where it is made.
  auto book = std::make_unique<SpriteBook>();
  BuildContentWith(*book, data, pixelScale, assets, textures, ages);
  // Gets the same scale as Publish() did, so that pictures drawn later match the first ones in
  // size, and takes over the book with the drawings still waiting in it.
  return std::make_unique<content::ArtOnDemand>(
      std::move(book), pixelScale * kCanvasPixelsPerDesignUnit, textures, ages);
}

}  // namespace gh

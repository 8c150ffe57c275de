// The game's scene for the controller tests, built on a hand-made configuration of two ages and
// on unit and base templates made here, with recording views and services. A battle is running
// from the start; the tests place every unit and base themselves. One frame is one physics step
// of 0.02 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/collider.h"
#include "engine/memory_preference_store.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"
#include "game/configs/game_data.h"
#include "game/content/assets.h"
#include "game/controllers/animator.h"
#include "game/controllers/auto_destroy.h"
#include "game/controllers/blood_splatter.h"
#include "game/controllers/body_component.h"
#include "game/controllers/destroy_vfx.h"
#include "game/controllers/hp_bar.h"
#include "game/controllers/projectile.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/audio_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/managers/wave_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"
#include "game_scene_fixture.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"

namespace gh::battle_test {

using UNIT_TYPE = BaseController::UNIT_TYPE;
using UNIT_STATE = BaseController::UNIT_STATE;
using TOWER_TYPE = TowerController::TOWER_TYPE;

// Frames steps the scene by exactly this much, so the tests turn seconds into frames by dividing
// by 0.02: five frames are 0.1 s.
constexpr float kStep = Time::kFixedStep;  // one frame of the fixture, one physics step

// Physics layers of the test battle.
constexpr int kWarriorLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr int kBaseWarriorLayer = 10;
constexpr int kBaseEnemyLayer = 11;
constexpr int kBaseColliderLayer = 12;
// This must stay the highest layer number, because NameLayers sizes its table by it. A higher
// layer would be written past the end of that table.
constexpr int kProjectileLayer = 13;

// Records the coins the battle drops and the loss hint (HideArrow is called by Lose while the
// tutorial is at step 1).
class RecordingBattleView : public BattleView {
 public:
  struct Coin {
    Vec3 at;
    double value;
  };
  // Keeps the coins in the order they were dropped, so a test can check the place and the value of
  // each.
  void SpawnCoin(Vec3 worldPosition, double coinValue) override {
    coins.push_back({worldPosition, coinValue});
  }
  void HideArrow() override { ++arrowsHidden; }
  std::vector<Coin> coins;
  int arrowsHidden = 0;
};

class RecordingDailyTaskView : public DailyTaskView {
 public:
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

// What a unit template carries besides its configuration.
struct UnitShape {
  // The defaults go with Melee, where the unit does not move. A test that wants a unit to leave
  // others alone passes a shorter distance.
  float trackingDistance = 3;
  float attackDistance = 1;
  float fireTrigger = 0.1f;
  UnitController::ATTACK_TYPE templateAttackType = UnitController::ATTACK_TYPE::MELEE;
  // Switching one of these off leaves the matching pointer of the unit unset, which lets a test
  // run the unit code with that part absent.
  bool withBar = true;
  bool withBody = true;
  bool withSfx = true;
};

class BattleFixture : public ::testing::Test {
 protected:
  BattleFixture() {
    // The views are replaced and the battle state is set before the first frame, so the managers'
    // start steps already find them. The frame that follows has zero length and thus passes no
    // game time.
    SetUpBattle();
    scene.Frame(0);  // the managers' start steps (the pool fills its lists)
  }

  // --- the hand-made configuration -------------------------------------------------------------

  static void NameLayers(GameData& data) {
    // The table gets 14 entries, all empty at first. Just the layers used in these battles are
    // then named, so 1 to 7 stay without a name.
    data.layers.assign(kProjectileLayer + 1, "");
    data.layers[0] = "Default";
    data.layers[kWarriorLayer] = "Warrior";
    data.layers[kEnemyLayer] = "Enemy";
    data.layers[kBaseWarriorLayer] = "Base_Warrior";
    data.layers[kBaseEnemyLayer] = "Base_Enemy";
    data.layers[kBaseColliderLayer] = "BaseCollider";
    data.layers[kProjectileLayer] = "Projectile";
  }

  static StageConfig Age(double enemyBaseHealth, double playerBaseHealth, double coin0,
                         double coin1, int32_t towerCoin, Color player, Color enemy, Color weapon) {
    StageConfig age;
    age.PlayerUnitColor = player;
    age.EnemyUnitColor = enemy;
    age.EnemyWeaponColor = weapon;
    age.enemyBaseHealth = enemyBaseHealth;
    age.playerBaseHealth = {{playerBaseHealth, 0}};
    // One record for each of the age's two units. Just the coin value differs from zero, as the
    // other fields are of no use to these tests.
    age.unitData = {{0, 0, coin0}, {0, 0, coin1}};
    age.earnCoinDamageToTower = towerCoin;
    return age;
  }

  // Static because it fills the `data` member while the fixture is still being constructed, when
  // the members further down do not exist yet.
  static GameData HandMadeData() {
    GameData data;
    NameLayers(data);
    // The scene's own values (the loading time, the services' settings...) are the game's.
    data.scene = testing::RealGameData().data->scene;
    // This has to follow the copy of the whole scene record, which would otherwise overwrite it.
    // The pool tests count on exactly three effects.
    data.scene.poolManager.initAmount = 3;
    GameConfig& gc = data.gameConfig;
    // A mask has one bit for each layer, so the warrior layer 8 becomes 256, the enemy layer 9
    // becomes 512 and the base collider layer 12 becomes 4096.
    gc.warriorMask = 1u << kWarriorLayer;
    gc.enemyMask = 1u << kEnemyLayer;
    gc.baseMask = 1u << kBaseColliderLayer;
    gc.baseWarriorTag = "Base_Warrior";
    gc.baseEnemyTag = "Base_Enemy";
    gc.levelStepAttack = 2;
    gc.projectileLifeTime = 3;
    // These two names must match templates added in HandMadeTemplates, since the configuration
    // refers to them by name.
    gc.bloodPlatterPrefab = "splatter";
    gc.cannonExplosionPrefab = "cannonExplosion";
    // The two ages differ in every value passed here, so code that reads the wrong age gives a
    // visibly wrong number or colour.
    data.stageConfig = {
        Age(500, 1000, 5, 7, 3, {0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, {0.7f, 0.8f, 0.9f}),
        Age(900, 2000, 50, 70, 9, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})};
    HitSfxContainer hits;
    hits.Clips = {"strike0", "strike1"};
    data.soundConfig.HitSfxContainers = {hits};
    // Each of the eight containers holds a single clip with its own number in the name, so the
    // clip that was played tells which container was chosen.
    for (int k = 0; k < 8; ++k) {
      ImpactSfxContainer impact;
      impact.Clips = {"impact" + std::to_string(k)};
      data.soundConfig.ImpactSfxContainers.push_back(impact);
    }
    // Two ages: spawn missions at positions 0 to 5, then coin and kill missions per age.
    for (int32_t id : {0, 1, 2, 3, 4, 5, 15, 16, 17, 18}) {
      DailyTaskItem task;
      task.taskID = id;
      task.taskTotal = 100;
      data.dailyTaskConfig.dailyTaskList.push_back(task);
    }
    return data;
  }

  static Assets HandMadeTemplates() {
    Assets assets;
    // The ids repeat the clip names written into the sound configuration by HandMadeData. A name
    // added there needs a clip here as well.
    for (const char* id : {"strike0", "strike1", "impact0", "impact1", "impact2", "impact3",
                           "impact4", "impact5", "impact6", "impact7"}) {
      auto clip = std::make_shared<AudioClip>();
      clip->name = id;
      clip->samples.assign(44100, 0);  // one second
      assets.AddClip(id, clip);
    }
    // The build function runs for each copy, so the pointer it stores leads to the sprite of that
    // same copy and not to one shared by all.
    assets.AddTemplate("splatter", {"splatter", [](GameObject& root) {
                                      auto& sprite = root.AddComponent<SpriteRenderer>();
                                      root.AddComponent<BloodSplatter>().bloodSprite = &sprite;
                                    }});
    assets.AddTemplate("cannonExplosion", {"cannonExplosion", [](GameObject& root) {
                                             root.AddComponent<DestroyVfx>();
                                           }});
    // The arrow is the projectile that Ranged units name in their configuration. The ball differs
    // from it just in the two flags, having an explosion in place of the arrow behaviour.
    assets.AddTemplate("arrow", ProjectileTemplate("arrow", true, false));
    assets.AddTemplate("ball", ProjectileTemplate("ball", false, true));
    assets.AddTemplate(kBloodVfxTemplate, {"blood", [](GameObject& root) {
                                             auto& effect = root.AddComponent<ParticleSystem>();
                                             auto& back = root.AddComponent<AutoDestroy>();
                                             // The pool test relies on this second: it expects the
                                             // effect to be in use at 0.9 s and back in the pool
                                             // by 1.1 s.
                                             back.destroyTime = 1;
                                             back.vfx = &effect;
                                           }});
    return assets;
  }

  static Prefab ProjectileTemplate(const char* name, bool isArrow, bool genExplosion) {
    // The flags are captured by value because the template is kept and run long after this call
    // has returned.
    return {name, [isArrow, genExplosion](GameObject& root) {
              root.SetLayer(kProjectileLayer);
              root.AddComponent<Rigidbody2D>();
              root.AddComponent<CircleCollider2D>(0.05f, Vec2{}, true);
              auto& p = root.AddComponent<Projectile>();
              p.isArrow = isArrow;
              p.genExplosion = genExplosion;
            }};
  }

  // The options keep the addresses of all four arguments and copy none of them, so the objects
  // passed in must outlive the scene that is built from the options.
  static testing::SceneOptions Options(const GameData& data, const Assets& assets,
                                       RecordingEventLog& events, CountingHaptics& haptics) {
    testing::SceneOptions o;
    o.data = &data;
    o.assets = &assets;
    // One log serves both services, so a test finds analytics and attribution events in a single
    // list, in the order in which they came.
    o.services.analytics = &events;
    o.services.attribution = &events;
    o.services.haptics = &haptics;
    o.loadingScreen = false;
    return o;
  }

  void SetUpBattle() {
    // The replacements are made through the UI manager's own fields, so the game code reaches the
    // recording views just as it would reach the real ones. The returned objects are kept for the
    // tests to read.
    battleView = &game.Replace<RecordingBattleView>(&UIManager::battleView, "BattleView");
    missionView = &game.Replace<RecordingDailyTaskView>(&UIManager::dailyTaskView, "DailyTaskView");
    gm->currentGameState = GameManager::GAME_STATE::IN_BATTLE;
    // No wave comes: the tests place every unit themselves.
    game.refs().waveManager->isAllWavesSpawned = true;
    dm->coinInGame = 1;  // a won or lost battle waits for its reward screen instead of going home
    dm->ResetDailyTask();
    // With both factors at 1, the hit points and damage in a unit's record can be used in the
    // tests as they are written.
    dm->unitHealthMulti = 1;
    dm->unitDamageMulti = 1;
    audio->hapticState = 0;

    // Units pass through each other here; projectiles touch everything.
    for (int a : {kWarriorLayer, kEnemyLayer})
      for (int b : {kWarriorLayer, kEnemyLayer}) scene.physics().IgnoreLayerCollision(a, b);
  }

  // --- records and objects ---------------------------------------------------------------------

  static UnitConfig Melee(int32_t unitID = 1, float hp = 100, float damage = 10,
                          float moveSpeed = 0) {
    UnitConfig cfg;
    cfg.unitID = unitID;
    cfg.unitType = UnitType::Meele;
    cfg.hP = hp;
    cfg.damage = damage;
    // A speed of 0 is the default, so a unit stays where the test put it unless the test asks for
    // movement.
    cfg.moveSpeed = moveSpeed;
    cfg.attackDuration = 1;
    cfg.attackRange = 5;
    return cfg;
  }
  static UnitConfig Ranged(int32_t unitID = 1, float hp = 100, float damage = 10) {
    // Starts from the melee record, so a ranged unit has the same attack duration and range and
    // also stands still.
    UnitConfig cfg = Melee(unitID, hp, damage);
    cfg.unitType = UnitType::Range;
    cfg.projectilePrefab = "arrow";
    cfg.projectileSpeed = 10;
    cfg.impactSfx = ImpactSfx::Metal;
    return cfg;
  }

  // A copy of a unit template at `at`, set up for its side and listed, as the spawns do it.
  UnitController& Spawn(UNIT_TYPE side, const UnitConfig& cfg, Vec3 at,
                        const UnitShape& shape = {}) {
    // The record is copied into shared storage because the argument is often a temporary. The unit
    // holds on to the copy after this call is over.
    auto config = std::make_shared<const UnitConfig>(cfg);
    Prefab unitTemplate{"unit",
                        [config, shape](GameObject& root) { BuildUnit(root, config, shape); }};
    GameObject& copy = scene.Instantiate(unitTemplate);
    copy.transform().SetPosition(at);
    UnitController& unit = *copy.GetComponent<UnitController>();
    // The side must be known before InitUnit runs, because the set-up of the unit depends on it.
    unit.currentUnitType = side;
    unit.InitUnit();
    (side == UNIT_TYPE::ENEMY ? pool->enemyList : pool->warriorList).push_back(&unit);
    return unit;
  }

  static void BuildUnit(GameObject& root, std::shared_ptr<const UnitConfig> config,
                        const UnitShape& shape) {
    Scene& s = root.scene();
    root.SetTag("Unit");
    auto& body = root.AddComponent<Rigidbody2D>();
    // The circle is centred half a unit above the object's origin and covers heights from 0.25 to
    // 0.75, so the origin itself stays at the feet.
    root.AddComponent<CircleCollider2D>(0.25f, Vec2{0, 0.5f});  // the body above the feet
    auto& animator = root.AddComponent<Animator>();
    auto& unit = root.AddComponent<UnitController>();
    unit.rigidbody2D = &body;
    unit.animator = &animator;
    // The last use of the parameter, so it can be moved from. The template's function keeps its
    // own reference for further copies.
    unit.unitConfig = std::move(config);
    unit.trackingDistance = shape.trackingDistance;
    unit.attackDistance = shape.attackDistance;
    unit.fireTrigger = shape.fireTrigger;
    unit.currentAttackType = shape.templateAttackType;
    GameObject& muzzle = s.CreateObject("firePos", &root.transform());
    muzzle.transform().SetLocalPosition({0.3f, 0.5f, 0});
    unit.firePos = &muzzle.transform();
    if (shape.withBar) unit.hpBar = &BuildBar(root, {0, 1, 0});
    if (shape.withBody) {
      auto& bodyPart = s.CreateObject("body", &root.transform()).AddComponent<SpriteRenderer>();
      auto& weapon = s.CreateObject("weapon", &root.transform()).AddComponent<SpriteRenderer>();
      auto& colours = root.AddComponent<BodyComponent>();
      colours.bodyPart = &bodyPart;
      colours.weapon = &weapon;
      // Both sprites are in the list, so a hit makes the weapon blink along with the body, while
      // `bodyPart` and `weapon` allow each to have its own colour.
      colours.spriteArr = {&bodyPart, &weapon};
      unit.bodyComponent = &colours;
    }
    if (shape.withSfx) unit.unitSfx = &root.AddComponent<AudioSource>();
  }

  // A bar under `parent`: the bar object, its shown root, and the two layers and the number.
  static HPBar& BuildBar(GameObject& parent, Vec3 localPosition, bool withText = true) {
    Scene& s = parent.scene();
    GameObject& barObject = s.CreateObject("hpBar", &parent.transform());
    barObject.transform().SetLocalPosition(localPosition);
    auto& bar = barObject.AddComponent<HPBar>();
    // Both layers and the number hang under this object, so switching it off hides the whole bar
    // at once while the bar component on its parent stays active.
    GameObject& back = s.CreateObject("background", &barObject.transform());
    bar.hpBackgroundValue = &back.transform();
    bar.hpCoreValue = &s.CreateObject("core", &back.transform()).transform();
    bar.hpForeValue = &s.CreateObject("fore", &back.transform()).transform();
    if (withText) bar.hpTxt = &s.CreateObject("text", &back.transform()).AddComponent<TextMesh>();
    return bar;
  }

  // A base placed at `at` and set up for its side, as the battle set-up does it.
  TowerController& PlaceBase(TOWER_TYPE side, Vec3 at) {
    // The pointer leads to a member of the fixture and not to a local, because the base keeps it
    // and uses it long after this function has returned.
    const Prefab* explosion = &deathExplosion;
    Prefab baseTemplate{
        "base", [explosion](GameObject& root) {
          Scene& s = root.scene();
          auto& tower = root.AddComponent<TowerController>();
          GameObject& hit = s.CreateObject("collider", &root.transform());
          // The layer goes on the child with the collider and not on the base's root, so
          // `baseMask` matches this collider's object.
          hit.SetLayer(kBaseColliderLayer);
          tower.baseCollider = &hit.AddComponent<BoxCollider2D>(Vec2{1, 2}, Vec2{}, true);
          tower.hpBar = &BuildBar(root, {-0.5f, 2.5f, 0.25f});
          GameObject& view = s.CreateObject("view", &root.transform());
          view.transform().SetLocalPosition({0.2f, 0, 0});
          auto& picture = view.AddComponent<SpriteRenderer>();
          tower.viewTrans = &view.transform();
          auto& flash = root.AddComponent<BodyComponent>();
          // A base has a single sprite and sets neither `bodyPart` nor `weapon`, so its flash
          // shows on this picture alone.
          flash.spriteArr = {&picture};
          tower.bodyComponent = &flash;
          tower.unitSfx = &root.AddComponent<AudioSource>();
          GameObject& boom = s.CreateObject("explosionPos", &root.transform());
          boom.transform().SetLocalPosition({0, 1, 0});
          tower.explosionPos = &boom.transform();
          tower.spawnPoint = &s.CreateObject("spawn", &root.transform()).transform();
          tower.deathExplosion = explosion;
        }};
    GameObject& copy = scene.Instantiate(baseTemplate);
    // The base is moved before InitTower runs, so whatever the set-up reads from the position is
    // already the final place.
    copy.transform().SetPosition(at);
    TowerController& tower = *copy.GetComponent<TowerController>();
    tower.InitTower(side);
    // The base is listed by hand because no spawn does it here. Code that goes through the pool's
    // list of bases would not find it otherwise.
    pool->towerList.push_back(&tower);
    return tower;
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) scene.Frame(kStep);
  }

  // Live objects made from the template of that name (those asked to go still count until the
  // frame ends).
  int CountObjects(const std::string& name) const {
    int n = 0;
    for (auto& o : scene.objects())
      if (o->name() == name && !o->destroyRequested()) ++n;
    return n;
  }

  int Wins() const {
    // Counts the logged events whose text begins with "finish_level", whatever follows it. A test
    // can thereby see that a battle was won once and not twice.
    int n = 0;
    for (auto& e : events.events)
      if (e.rfind("finish_level", 0) == 0) ++n;
    return n;
  }

  // Members used by the scene's objects come first, so the scene goes before them.
  MemoryPreferenceStore prefs;
  Prefab deathExplosion{"deathExplosion",
                        [](GameObject& root) { root.AddComponent<DestroyVfx>(); }};
  // Members are built in the order they are declared and destroyed in reverse. The configuration,
  // templates and services must therefore stay above `game`, which holds their addresses.
  GameData data = HandMadeData();
  Assets assets = HandMadeTemplates();
  RecordingEventLog events;
  CountingHaptics haptics;
  testing::GameSceneFixture game{prefs, Options(data, assets, events, haptics)};
  // A shorthand into `game`, as are the manager pointers below, so these must be declared after
  // it.
  Scene& scene = game.scene();

  GameManager* gm = game.refs().gameManager;
  DataManager* dm = game.refs().dataManager;
  PoolManager* pool = game.refs().poolManager;
  AudioManager* audio = game.refs().audioManager;
  UIManager* ui = game.refs().uiManager;
  // Both views stay null until SetUpBattle fills them in from the constructor's body, which runs
  // after all the members have been initialised.
  RecordingBattleView* battleView = nullptr;
  RecordingDailyTaskView* missionView = nullptr;
};

}  // namespace gh::battle_test

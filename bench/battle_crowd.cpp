/*
 * Starts a battle in a PlayableGame and holds it at a fixed number of units by working directly on
 * the pool manager's lists. The constructor starts the battle, makes the bases stand and fills
 * both sides; the caller then runs scene frames with Refill between them, and Kill before a frame
 * to load it with deaths. The sizes of the two unit lists decide how many units Spawn adds.
 */
#include "battle_crowd.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/home_view.h"
#include "game/ui/ui_manager.h"

namespace gh {
namespace {

// Far beyond what any crowd deals in a measurement.
constexpr double kStandingBaseHp = 1e15;

}  // namespace

SteadyCrowd::SteadyCrowd(PlayableGame& game, int count, bool withInterface)
    : game_(game), count_(count) {
  const GameSceneRefs& refs = game.refs();
  if (withInterface) {
    refs.uiManager->homeView->GoBattle();
  } else {
    refs.gameManager->currentGameState = GameManager::GAME_STATE::IN_BATTLE;
    refs.dataManager->InitData();
    refs.gameManager->CreateScene();
  }
  // The bases are read from towerList, so the battle has to be started first.
  MakeBasesStand();
  Refill();
}

void SteadyCrowd::MakeBasesStand() {
  for (const Ref<TowerController>& base : game_.refs().poolManager->towerList)
    if (TowerController* t = base.get()) t->Hp = t->currentHp = kStandingBaseHp;
}

void SteadyCrowd::Spawn(bool enemy) {
  const GameSceneRefs& refs = game_.refs();
  const StageConfig& age = refs.dataManager->stageConfig[0];
  const auto& units = enemy ? age.EnemyUnits : age.Units;
  PoolManager& pool = *refs.poolManager;
  // The side's present size picks the slot: with 3 slots and 4 units listed, 4 % 3 = 1 gives the
  // second one.
  auto& side = enemy ? pool.enemyList : pool.warriorList;
  // Every slot of the age in turn, as a player who can afford them all would send them.
  const Prefab* prefab = game_.assets().Template(units[side.size() % units.size()]->unitPrefab);
  Scene& scene = game_.scene();
  GameObject& copy = scene.Instantiate(*prefab);
  const float x = scene.random().Range(-3.5f, 3.5f);
  copy.transform().SetPosition({x, scene.random().Range(-0.4f, 0.1f), 0});
  auto* unit = copy.GetComponent<UnitController>();
  // The side is set before InitUnit, so it is in place when the unit sets itself up.
  unit->currentUnitType =
      enemy ? BaseController::UNIT_TYPE::ENEMY : BaseController::UNIT_TYPE::WARRIOR;
  unit->InitUnit();
  side.push_back(unit);
}

void SteadyCrowd::RetireFromBases(UnitList& side) {
  // Switched off at once, so it neither acts nor is found in the next frame, and gone at its end.
  side.EraseIf([this](const Ref<UnitController>& ref) {
    UnitController* unit = ref.get();
    if (!unit || unit->currentState != BaseController::UNIT_STATE::ATTACK_BASE) return false;
    unit->gameObject().SetActive(false);
    game_.scene().Destroy(unit->gameObject());
    return true;
  });
}

// Retiring comes first, so the loops also make up for the units just removed. An odd count gives
// the enemy the extra one: 5 makes 2 warriors and 3 enemies.
void SteadyCrowd::Refill() {
  PoolManager& pool = *game_.refs().poolManager;
  RetireFromBases(pool.warriorList);
  RetireFromBases(pool.enemyList);
  while (int(pool.warriorList.size()) < count_ / 2) Spawn(false);
  while (int(pool.enemyList.size()) < count_ - count_ / 2) Spawn(true);
}

// Takes index 0 of both sides, then index 1, so n = 3 picks warrior, enemy, warrior if all are
// alive. Once the shorter list ends, the longer supplies the rest.
void SteadyCrowd::Kill(int n) {
  const PoolManager& pool = *game_.refs().poolManager;
  std::vector<UnitController*> chosen;
  const size_t longer = std::max(pool.warriorList.size(), pool.enemyList.size());
  for (size_t i = 0; i < longer && int(chosen.size()) < n; ++i)
    for (const auto* side : {&pool.warriorList, &pool.enemyList})
      if (UnitController* u = i < side->size() ? (*side)[i].get() : nullptr;
          u && u->IsAlive() && int(chosen.size()) < n)
        chosen.push_back(u);
  // Damage starts once the choice is complete, so the lists are not being walked while units fall.
  for (UnitController* u : chosen) u->Damage(1e30f);
}

int SteadyCrowd::alive() const {
  const PoolManager& pool = *game_.refs().poolManager;
  return int(pool.warriorList.size() + pool.enemyList.size());
}

}  // namespace gh

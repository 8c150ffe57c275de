/*
 * Keeps track of what a battle puts in the scene and recycles its blood splashes. InitPool fills
 * the pool with inactive copies, GetBloodVfx takes one out and RemoveBloodVfx puts it back, while
 * ClearScene destroys units, bases and map but leaves the pool for the next battle.
 */
#include "game/managers/pool_manager.h"

#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/scene.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"

namespace gh {

namespace {
void ParkUnder(Transform& t, Transform* parent) {
  t.SetParent(parent, false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(Quat::Identity());
  t.SetLocalScale({1, 1, 1});
}
}  // namespace

void PoolManager::InitPool() {
  warriorList.clear();
  enemyList.clear();
  towerList.clear();
  bloodVfxPools.clear();
  // Without a prefab the lists are still emptied, which destroys none of their objects.
  if (!bloodVfxPrefab) return;
  for (int i = 0; i < initAmount; ++i) {
    GameObject& copy = scene().Instantiate(*bloodVfxPrefab);
    ParkUnder(copy.transform(), poolParent.get());
    copy.SetActive(false);
    bloodVfxPools.push_back(copy.GetComponent<ParticleSystem>());
  }
}

ParticleSystem* PoolManager::GetBloodVfx() {
  while (!bloodVfxPools.empty()) {
    Ref<ParticleSystem> vfx = std::move(bloodVfxPools.front());
    bloodVfxPools.pop_front();
    if (!vfx) continue;  // an effect can only vanish with the scene; skip it if it did
    vfx->transform().SetParent(nullptr, true);
    vfx->gameObject().SetActive(true);
    vfx->Play();
    return vfx.get();
  }
  // An empty pool grows on demand: with initAmount 2, a third splash in use at once is a new copy,
  // and the pool holds three once all are returned.
  if (!bloodVfxPrefab) return nullptr;
  GameObject& copy = scene().Instantiate(*bloodVfxPrefab);
  copy.SetActive(true);
  copy.transform().SetPositionAndRotation({0, 0, 0}, Quat::Identity());
  copy.transform().SetLocalScale({1, 1, 1});
  return copy.GetComponent<ParticleSystem>();
}

void PoolManager::RemoveBloodVfx(ParticleSystem& vfx) {
  ParkUnder(vfx.transform(), poolParent.get());
  vfx.gameObject().SetActive(false);
  bloodVfxPools.push_back(&vfx);
}

void PoolManager::ClearScene() {
  // An entry's object may already be gone, hence the test of each reference before destroying.
  auto destroyAll = [this](auto& list) {
    for (auto& entry : list)
      if (entry) scene().Destroy(entry->gameObject());
    list.clear();
  };
  destroyAll(warriorList);
  destroyAll(enemyList);
  destroyAll(towerList);
  if (GameObject* map = mapObj.get()) scene().Destroy(*map);
  mapObj.Reset();
}

}  // namespace gh

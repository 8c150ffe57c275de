#include "game/controllers/tower_controller.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/controllers/body_component.h"
#include "game/controllers/hp_bar.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/game_screens.h"
#include "platform/services/haptics.h"

namespace gh {

namespace {

// Where the enemy base's bar sits once the base is mirrored.
constexpr float kEnemyBarX = 1.9f;
// How far a fallen base's picture slides out, and in how long.
constexpr float kSlideDistance = 3.0f;
constexpr float kSlideSeconds = 2.0f;

void SetLayerByName(GameObject& object, const char* name) {
  const int layer = object.scene().layers().NameToLayer(name);
  if (layer < 0) {
    Log::Error(std::string("base: no physics layer named \"") + name + "\"");
    return;
  }
  object.SetLayer(layer);
}

}  // namespace

void TowerController::InitTower(TOWER_TYPE towerType) {
  const DataManager* data = current::Data();
  if (!data) {
    Log::Error("base: set up outside a game scene");
    return;
  }
  const DataManager& dm = *data;
  const GameConfig& gc = dm.gameConfig;
  currentTowerType = towerType;
  currentState = UNIT_STATE::IDLE;
  if (towerType == TOWER_TYPE::ENEMY) {
    transform().SetLocalScale({-1, 1, 1});
    MirrorBarBack();
    if (baseCollider) baseCollider->gameObject().SetTag(gc.baseEnemyTag);
    SetLayerByName(gameObject(), "Base_Enemy");
    const auto age = size_t(dm.enemyStage);
    Hp = currentHp = age < dm.stageConfig.size() ? dm.stageConfig[age].enemyBaseHealth : 0;
    currentUnitType = UNIT_TYPE::TOWER_ENEMY;
  } else if (towerType == TOWER_TYPE::WARRIOR) {
    if (baseCollider) baseCollider->gameObject().SetTag(gc.baseWarriorTag);
    SetLayerByName(gameObject(), "Base_Warrior");
    Hp = currentHp = dm.GetBaseHealthValue();
    currentUnitType = UNIT_TYPE::TOWER_WARRIOR;
  }
  if (HPBar* bar = hpBar.get()) {
    bar->Show(true);
    bar->InitHPView(currentHp);
  }
}

// The base's mirroring and the bar's cancel out, so the bar reads the right way round.
void TowerController::MirrorBarBack() {
  HPBar* bar = hpBar.get();
  if (!bar) {
    Log::Error("base: the enemy base's template has no hpBar to mirror back");
    return;
  }
  Transform& t = bar->transform();
  const Vec3 s = t.localScale();
  t.SetLocalScale({-s.x, s.y, s.z});
  const Vec3 p = t.localPosition();
  t.SetLocalPosition({kEnemyBarX, p.y, p.z});
}

void TowerController::Damage(float damage) {
  if (const AudioManager* audio = current::Audio(); audio && audio->hapticState == 1)
    if (Haptics* haptics = current::GameHaptics()) haptics->Play(HapticPattern::kWarning);
  if (HPBar* bar = hpBar.get()) bar->Show(true);
  const float fraction = LoseHp(damage);
  if (HPBar* bar = hpBar.get()) bar->SetValueProgress(fraction);
  if (BodyComponent* body = bodyComponent.get()) body->Blink(1);
  if (currentHp == 0) Die();
  // Every hit on the enemy base pays, the killing one and those after the fall included.
  if (currentTowerType == TOWER_TYPE::ENEMY) DropCoin();
}

void TowerController::DropCoin() {
  const float rx = scene().random().Range(-0.5f, 0.5f);
  const float ry = scene().random().Range(-0.5f, 0.5f);
  const DataManager* dm = current::Data();
  if (!dm) return;
  const auto age = size_t(dm->enemyStage);
  if (age >= dm->stageConfig.size()) return;
  if (IBattleScreen* view = current::BattleScreen())
    view->SpawnCoin(transform().position() + Vec3{rx, ry, 0},
                    double(dm->stageConfig[age].earnCoinDamageToTower));
}

void TowerController::Die() {
  if (currentState == UNIT_STATE::DIE) return;
  if (GameManager* gm = current::Game()) {
    if (currentTowerType == TOWER_TYPE::ENEMY)
      gm->Win();
    else
      gm->Lose();
  }
  // Win or Lose may have cleared the battle already; the base still exists until the frame ends.
  currentState = UNIT_STATE::DIE;
  if (AudioManager* audio = current::Audio()) audio->PlayExplosion();
  if (deathExplosion && *deathExplosion && explosionPos)
    scene().Instantiate(*deathExplosion, explosionPos->position(), Quat::Identity());
  if (Transform* view = viewTrans.get())
    scene()
        .tweens()
        .LocalMoveX(*view, SlideBy(*view), kSlideSeconds)
        .SetRelative()
        .SetEase(Ease::kLinear);
}

// Away from the lane and off the screen: left for the player's base, right for the enemy's. The
// picture moves in its parent's frame, which the enemy base mirrors.
float TowerController::SlideBy(const Transform& view) const {
  const float away = currentTowerType == TOWER_TYPE::ENEMY ? kSlideDistance : -kSlideDistance;
  const Transform* frame = view.parent();
  const float xAxis = frame ? frame->localToWorld().MultiplyVector({1, 0, 0}).x : 1.0f;
  return xAxis < 0 ? -away : away;
}

void TowerController::PlayImpactSfx(int impactSfx) {
  AudioSource* source = unitSfx.get();
  if (!source) return;
  const DataManager* dm = current::Data();
  if (!dm) return;
  const auto& containers = dm->soundConfig.ImpactSfxContainers;
  if (impactSfx < 0 || size_t(impactSfx) >= containers.size() ||
      containers[size_t(impactSfx)].Clips.empty()) {
    Log::Error("base: no impact sound of kind " + std::to_string(impactSfx));
    return;
  }
  PlayOneOf(*source, containers[size_t(impactSfx)].Clips);
}

}  // namespace gh

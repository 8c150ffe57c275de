#include "game/ui/flying_coin.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/daily_task_item.h"
#include "game/managers/audio_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/battle_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/views.h"

namespace gh {

namespace {

constexpr float kFlightTime = 0.75f;
constexpr float kBumpTime = 0.25f;
constexpr float kBumpScale = 1.25f;

BattleView* Battle() {
  GameManager* gm = GameManager::instance;
  return gm && gm->uiManager ? gm->uiManager->battleView : nullptr;
}

}  // namespace

void FlyingCoin::StartFly(const std::vector<Vec3>& coinPathPoints, double coinValue, float delay) {
  Ref<GameObject> coin(gameObject());
  scene()
      .tweens()
      .LocalPath(transform(), coinPathPoints, kFlightTime)
      .SetEase(Ease::kLinear)
      .SetDelay(delay)
      .OnComplete([coin] {
        if (coin) coin->SetActive(false);
      });

  BattleView* battle = Battle();
  RectTransform* icon = battle ? battle->coinImage.get() : nullptr;
  if (!icon) return;
  Ref<FlyingCoin> self(this);
  Ref<RectTransform> iconRef(icon);
  scene()
      .tweens()
      .Scale(icon->transform(), kBumpScale, kBumpTime)
      .SetEase(Ease::kBounceOut)
      .SetDelay(delay + kFlightTime)
      .OnComplete([self, iconRef, coinValue] {
        if (RectTransform* i = iconRef.get())
          i->scene().tweens().Scale(i->transform(), 1, kBumpTime).SetEase(Ease::kBounceOut);
        Land(coinValue);
        if (self) self->scene().Destroy(self->gameObject());
      });
}

void FlyingCoin::Land(double coinValue) {
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  DataManager& dm = *gm->dataManager;
  dm.coinInGame += coinValue;
  const auto index = size_t(dm.currentDailyTaskProgress);
  if (dm.currentDailyTaskProgress >= 0 && index < dm.currentDailyTaskList.size()) {
    DailyTaskItem& task = dm.currentDailyTaskList[index];
    if (task.taskID == 2 * dm.playerStage + 15) {
      task.NextProgress(coinValue);
      if (DailyTaskView* panel = gm->uiManager->dailyTaskView) panel->Refresh();
    }
  }
  if (BattleView* battle = gm->uiManager->battleView) battle->UpdateCoinTxt();
  if (AudioManager::instance) AudioManager::instance->PlayCoinDrop();
}

}  // namespace gh

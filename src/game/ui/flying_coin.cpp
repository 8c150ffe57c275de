/*
 * Flies an earned coin to the counter with tweens and then adds its value to the battle's coins.
 * The flight and the bump of the counter icon are separate tweens started together, and the bump's
 * delay makes it follow the flight. The value is counted when the bump has grown, not when the
 * coin arrives.
 */
#include "game/ui/flying_coin.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/ui/battle_view.h"
#include "game/ui/ui_manager.h"

namespace gh {

namespace {

constexpr float kFlightTime = 0.75f;
constexpr float kBumpTime = 0.25f;
constexpr float kBumpScale = 1.25f;

BattleView* Battle() {
  UIManager* ui = current::Ui();
  return ui ? ui->battleView : nullptr;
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
        // Only hidden here; the object is destroyed once its value has been counted.
        if (coin) coin->SetActive(false);
      });

  BattleView* battle = Battle();
  RectTransform* icon = battle ? battle->coinImage.get() : nullptr;
  if (!icon) return;
  Ref<FlyingCoin> self(this);
  Ref<RectTransform> iconRef(icon);
  // Waits out the flight: with a delay of 0.2 the coin arrives at 0.95 s, and the bump is full and
  // the coin counted at 1.2 s.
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
  DataManager* dm = current::Data();
  if (!dm) return;
  // Raised before the counter text is redrawn.
  dm->coinInGame += coinValue;
  dm->AdvanceMission(MissionKind::Coin, coinValue);
  if (BattleView* battle = Battle()) battle->UpdateCoinTxt();
  if (AudioManager* audio = current::Audio()) audio->PlayCoinDrop();
}

}  // namespace gh

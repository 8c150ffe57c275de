#include "game/ui/battle_view.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/managers/ads.h"
#include "game/managers/audio_manager.h"
#include "game/managers/common.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/ui/unit_game_view.h"

namespace gh {

namespace {

void SetActive(const Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

template <class C>
void SetActive(const Ref<C>& component, bool on) {
  if (C* c = component.get()) c->gameObject().SetActive(on);
}

// Fades in for 1 s, stays 2 s, fades out for 1 s and switches itself off. Nothing stops an
// earlier banner's tweens, which then run on their own schedule.
void FadeInHoldOut(Graphic& graphic) {
  Ref<Graphic> g(graphic);
  TweenAlpha(graphic, 1, 1).OnComplete([g] {
    if (!g) return;
    TweenAlpha(*g, 0, 1).SetDelay(2).OnComplete([g] {
      if (g) g->gameObject().SetActive(false);
    });
  });
}

}  // namespace

void BattleView::InitView() {
  const DataManager* data = current::Data();
  if (!data) return;
  const DataManager& dm = *data;
  foodProduceTimer = 0;
  for (size_t i = 0; i < unitGameViewArr.size(); ++i) {
    UnitGameView* item = unitGameViewArr[i].get();
    if (!item) continue;
    // A key without a slot in the data stays hidden.
    if (i < dm.unlockUnit.size() && dm.unlockUnit[i] == 1) {
      item->gameObject().SetActive(true);
      item->InitItem();
    } else {
      item->gameObject().SetActive(false);
    }
  }
  UpdateCoinTxt();
  UpdateFoodTxt();
  foodProduceInterval = dm.unitFoodMulti / dm.GetFoodProductionSpeedValue();
  DrawFoodReward();
}

// Two draws in every battle, in this order, so the random sequence does not depend on the
// tutorial: the amount, then whether the button shows at all.
void BattleView::DrawFoodReward() {
  const DataManager& dm = *current::Data();  // InitView, the only caller, has found it
  Random& random = scene().random();
  const int r1 = random.Range(1, 3);
  foodRewardAmount = dm.stageConfig[size_t(dm.playerStage)].unitData[1].foodGenerator * r1;
  if (Text* t = foodRewardTxt.get()) t->text = std::to_string(foodRewardAmount);
  const int r2 = random.Range(0, 3);
  SetActive(foodRewardBtn, r2 == 1 && dm.tutorialStep == 5);
}

void BattleView::Update() {
  ProduceFood();
}

void BattleView::ProduceFood() {
  if (!current::InBattle()) return;
  foodProduceTimer += scene().time().deltaTime;
  if (Image* bar = foodProductionProgress.get())
    bar->SetFillAmount(foodProduceTimer / foodProduceInterval);
  if (foodProduceTimer < foodProduceInterval) return;
  // The time beyond the interval is dropped: at most one food per frame.
  foodProduceTimer = 0;
  DataManager& dm = *current::Data();  // a battle runs in a game scene
  dm.food += 1;
  UpdateFoodTxt();
  RefreshUnlockUnits();
  if (dm.food >= 3 && dm.tutorialStep == 1) ShowArrow();
}

void BattleView::UpdateFoodTxt() {
  const DataManager* dm = current::Data();
  if (Text* t = foodTxt.get(); t && dm) t->text = std::to_string(dm->food);
}

void BattleView::UpdateCoinTxt() {
  const DataManager* dm = current::Data();
  if (Text* t = coinInGameTxt.get(); t && dm) t->text = Common::ConvertPrice(dm->coinInGame);
}

void BattleView::RefreshUnlockUnits() {
  for (const Ref<UnitGameView>& item : unitGameViewArr)
    if (UnitGameView* view = item.get()) view->RefreshUnitView();
}

void BattleView::ShowArrow() {
  SetActive(arrowObj, true);
}

void BattleView::HideArrow() {
  SetActive(arrowObj, false);
}

void BattleView::FadeWavePanel(int waveIndex) {
  const bool normal = waveIndex <= 1;
  if (Image* panel = wavePanel.get()) {
    panel->gameObject().SetActive(true);
    panel->color = (normal ? normalWaveColor : finalWaveColor).WithAlpha(0);
    FadeInHoldOut(*panel);
  }
  if (Text* text = waveTxt.get()) {
    text->gameObject().SetActive(true);
    text->text = normal ? "Wave " + std::to_string(waveIndex + 1) : "Final Wave";
    text->color = Color::White().WithAlpha(0);
    FadeInHoldOut(*text);
  }
}

void BattleView::WatchAds() {
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
  Ref<BattleView> self(this);
  Ads::ShowRewarded([self] {
    if (self) self->OnWatchAdsRewarded();
  });
}

void BattleView::OnWatchAdsRewarded() {
  ClaimFoodReward();
}

void BattleView::ClaimFoodReward() {
  if (AudioManager* audio = current::Audio()) audio->PlayBtnUp();
  if (DataManager* dm = current::Data()) dm->food += foodRewardAmount;
  UpdateFoodTxt();
  RefreshUnlockUnits();
  SetActive(foodRewardBtn, false);
}

void BattleView::EarnRW() {
  ClaimFoodReward();
}

Vec2 BattleView::FoodRewardButtonCenter() const {
  Button* button = foodRewardBtn.get();
  const RectTransform* rect = button ? button->gameObject().GetComponent<RectTransform>() : nullptr;
  return rect ? rect->worldCenter() : Vec2{};
}

}  // namespace gh

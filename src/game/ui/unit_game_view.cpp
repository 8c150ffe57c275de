#include "game/ui/unit_game_view.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/managers/audio_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/battle_view.h"
#include "game/ui/ui_manager.h"

namespace gh {

namespace {
DataManager& Data() {
  return *GameManager::instance->dataManager;
}

const StageConfig& PlayerAge() {
  DataManager& dm = Data();
  return dm.stageConfig[size_t(dm.playerStage)];
}
}  // namespace

int32_t UnitGameView::Cost() const {
  return PlayerAge().unitData[size_t(unitIndex)].foodGenerator;
}

void UnitGameView::InitItem() {
  DisableUnit();
  if (Text* t = foodTxt.get()) t->text = std::to_string(Cost());
  if (Image* icon = unitIcon.get()) {
    const Assets* assets = GameManager::instance->assets;
    icon->sprite = assets ? assets->SpriteFor(PlayerAge().unitIcons[size_t(unitIndex)]) : nullptr;
  }
}

void UnitGameView::RefreshUnitView() {
  if (Data().food < Cost())
    DisableUnit();
  else
    EnableUnit();
}

void UnitGameView::EnableUnit() {
  if (GameObject* mask = maskItem.get()) mask->SetActive(false);
}

void UnitGameView::DisableUnit() {
  if (GameObject* mask = maskItem.get()) mask->SetActive(true);
}

// The battle screen still takes taps while it fades out on the way home; with the battle
// cleared there is no base to send a unit from.
void UnitGameView::GenerateUnit() {
  DataManager& dm = Data();
  GameManager& gm = *GameManager::instance;
  if (gm.currentGameState == GameManager::GAME_STATE::HOME) return;
  if (dm.food < Cost()) return;
  if (AudioManager::instance) AudioManager::instance->PlayBtnDown();
  gm.SpawnUnits(unitIndex);
  dm.food = dm.food - Cost();
  BattleView& battleView = *gm.uiManager->battleView;
  battleView.UpdateFoodTxt();
  battleView.RefreshUnlockUnits();
  if (dm.tutorialStep == 1) {
    battleView.HideArrow();
    dm.NextTutorial();
  }
}

Vec2 UnitGameView::ButtonCenter() const {
  const RectTransform* rect = gameObject().GetComponent<RectTransform>();
  return rect ? rect->worldCenter() : transform().position().xy();
}

}  // namespace gh

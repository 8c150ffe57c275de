/*
 * Reads the cost and picture from the configuration of the player's current age under `unitIndex`,
 * and compares the cost with the food in the data manager. InitItem leaves the button covered
 * until RefreshUnitView decides otherwise. GenerateUnit checks the food again itself rather than
 * relying on the cover, then sends the unit, pays and refreshes the battle screen.
 */
#include "game/ui/unit_game_view.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/battle_view.h"
#include "game/ui/ui_manager.h"

namespace gh {

namespace {
// Needs `playerStage` to be a valid index of `stageConfig`.
const StageConfig& PlayerAge(const DataManager& dm) {
  return dm.stageConfig[size_t(dm.playerStage)];
}
}  // namespace

int32_t UnitGameView::Cost() const {
  const DataManager* dm = current::Data();
  return dm ? PlayerAge(*dm).unitData[size_t(unitIndex)].foodGenerator : 0;
}

void UnitGameView::InitItem() {
  DisableUnit();
  if (Text* t = foodTxt.get()) t->text = std::to_string(Cost());
  const DataManager* dm = current::Data();
  if (Image* icon = unitIcon.get(); icon && dm) {
    const Assets* assets = current::GameAssets();
    icon->sprite =
        assets ? assets->SpriteFor(PlayerAge(*dm).unitIcons[size_t(unitIndex)]) : nullptr;
  }
}

void UnitGameView::RefreshUnitView() {
  const DataManager* dm = current::Data();
  // Food equal to the cost is enough: 5 food uncovers a unit that costs 5, 4 does not. Without
  // data the button stays covered.
  if (!dm || dm->food < Cost())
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
  GameManager* gm = current::Game();
  UIManager* ui = current::Ui();
  if (!gm || !ui || gm->currentGameState == GameManager::GAME_STATE::HOME) return;
  DataManager& dm = *gm->dataManager;
  if (dm.food < Cost()) return;
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
  gm->SpawnUnits(unitIndex);
  // The food drops before the two refreshes below, so that they work from what is left.
  dm.food = dm.food - Cost();
  BattleView& battleView = *ui->battleView;
  battleView.UpdateFoodTxt();
  battleView.RefreshUnlockUnits();
  // In tutorial step 1, sending a unit also hides the arrow and moves the tutorial on.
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

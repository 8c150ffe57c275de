#include "game/ui/upgrade_view.h"

#include <string>

#include "engine/culture.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/managers/audio_manager.h"
#include "game/managers/common.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/ui/bottom_view.h"
#include "game/ui/daily_task_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/unlock_unit_view.h"

namespace gh {

namespace {

void SetText(const Ref<Text>& t, std::string s) {
  if (Text* text = t.get()) text->text = std::move(s);
}

void SetActive(const Ref<GameObject>& o, bool on) {
  if (GameObject* obj = o.get()) obj->SetActive(on);
}

// A sub-tab's content: shown and taking taps, or invisible and letting them through, at once.
void ShowGroup(const Ref<CanvasGroup>& g, bool on) {
  CanvasGroup* group = g.get();
  if (!group) return;
  group->alpha = on ? 1.0f : 0.0f;
  group->interactable = on;
  group->blocksRaycasts = on;
}

void ShowAgeIcon(const Ref<Image>& image, const SpriteRef& icon) {
  Image* img = image.get();
  const Assets* assets = current::GameAssets();
  if (!img || !assets) return;
  img->sprite = assets->SpriteFor(icon);
  img->SetNativeSize();
}

Button* ButtonOn(const Ref<Image>& face) {
  Image* f = face.get();
  return f ? f->gameObject().GetComponent<Button>() : nullptr;
}

void PlayBtnDown() {
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
}

}  // namespace

void UpgradeView::InitView() {
  RefreshUpgrade();
  RefreshUnitView();
  SelectUpgradeTabNoSound();
  RefreshEvolution();
  RefreshEvolutionBtn();
  UpdatePowerBar();
  // Shown at step 3 only; the pointer goes with the paid food upgrade, never here.
  if (const DataManager* dm = current::Data(); dm && dm->tutorialStep == 3) ShowArrow();
}

void UpgradeView::Tint(const Ref<Image>& key, double price) const {
  const DataManager* dm = current::Data();
  Image* face = key.get();
  if (!dm || !face) return;
  const ColorConfig& colors = dm->uiColorConfig.upgradeButtonColor;
  face->color = dm->CoinsCover(price) ? colors.ButtonActive : colors.UiBackground;
}

void UpgradeView::RefreshUpgrade() {
  const DataManager* dm = current::Data();
  if (!dm) return;
  const float rate = dm->GetFoodProductionSpeedValue();
  const double foodPrice = dm->GetFoodProductionUpgradePriceValue();
  const double baseHp = dm->GetBaseHealthValue();
  const double basePrice = dm->GetBaseHealthUpgradePriceValue();
  // The level's own rate: the cards' food factor acts on the battle's food interval.
  SetText(foodProductionSpeedTxt, FormatGeneral(rate) + "/s");
  SetText(foodProductionUpgradePriceTxt, Common::ConvertPrice(foodPrice));
  SetText(baseHealthSpeedTxt, FormatGeneral(baseHp));
  SetText(baseHealthUpgradePriceTxt, Common::ConvertPrice(basePrice));
  Tint(foodProductionBtn, foodPrice);
  Tint(baseHealthBtn, basePrice);
}

void UpgradeView::RefreshUnitView() {
  const DataManager* dm = current::Data();
  if (!dm) return;
  for (size_t i = 0; i < unitViewArr.size(); ++i) {
    UnlockUnitView* slot = unitViewArr[i].get();
    if (!slot) continue;
    if (i < dm->unlockUnit.size() && dm->unlockUnit[i] == 1)
      slot->UnlockView();
    else
      slot->LockView();
  }
}

void UpgradeView::SelectTab(bool upgrades) {
  ShowGroup(upgradesTab, upgrades);
  ShowGroup(evolutionTab, !upgrades);
  SetActive(upgradesActiveBtn, upgrades);
  SetActive(upgradesInactiveBtn, !upgrades);
  SetActive(evolutionActiveBtn, !upgrades);
  SetActive(evolutionInactiveBtn, upgrades);
}

void UpgradeView::SelectUpgradeTab() {
  SelectTab(true);
  PlayBtnDown();
}

void UpgradeView::SelectEvolutionTab() {
  SelectTab(false);
  PlayBtnDown();
}

void UpgradeView::SelectUpgradeTabNoSound() {
  SelectTab(true);
}

void UpgradeView::RefreshEvolution() {
  const DataManager* dm = current::Data();
  if (!dm || dm->stageConfig.empty()) return;
  const auto ages = dm->stageConfig.size();
  const auto now = size_t(dm->playerStage) < ages ? size_t(dm->playerStage) : 0;
  // After the last age comes the first again.
  const StageConfig& next = dm->stageConfig[now + 1 < ages ? now + 1 : 0];
  ShowAgeIcon(currentAgeIcon, dm->stageConfig[now].Icon);
  SetText(currentAgeName, dm->stageConfig[now].Name);
  if (Image* icon = nextAgeIcon.get())
    if (const Assets* assets = current::GameAssets()) icon->sprite = assets->SpriteFor(next.Icon);
  SetText(nextAgeName, next.Name);
  SetText(priceUpgradeAgeTxt, Common::ConvertPrice(dm->EvolvePrice()));
  if (Image* icon = nextAgeIcon.get()) icon->SetNativeSize();
}

void UpgradeView::RefreshEvolutionBtn() {
  const DataManager* dm = current::Data();
  if (Button* key = evolutionBtn.get(); key && dm)
    key->interactable = dm->CoinsCover(dm->EvolvePrice());
}

void UpgradeView::UpdatePowerBar() {
  const DataManager* dm = current::Data();
  if (!dm) return;
  SetText(damageValueTxt, FormatF(dm->unitDamageMulti, 2));
  SetText(healthValueTxt, FormatF(dm->unitHealthMulti, 2));
}

// The price is checked here first, so that an uncovered buy plays nothing.
bool UpgradeView::BuyLevel(double (DataManager::*price)() const, bool (DataManager::*buy)()) {
  DataManager* dm = current::Data();
  if (!dm || !dm->CoinsCover((dm->*price)())) return false;
  if (AudioManager* audio = current::Audio()) audio->PlayBtnUp();
  (dm->*buy)();
  RefreshUpgrade();
  RefreshUnitView();
  RefreshEvolutionBtn();
  return true;
}

void UpgradeView::UpgradeFoodProduction() {
  if (!BuyLevel(&DataManager::GetFoodProductionUpgradePriceValue, &DataManager::BuyFoodProduction))
    return;
  DataManager* dm = current::Data();
  if (dm->tutorialStep == 3) {
    HideArrow();
    if (UIManager* ui = current::Ui(); ui && ui->bottomView) ui->bottomView->TutorialStep3();
    dm->NextTutorial();
  }
}

void UpgradeView::UpgradeBaseHealth() {
  BuyLevel(&DataManager::GetBaseHealthUpgradePriceValue, &DataManager::BuyBaseHealth);
}

// The screen stays on the evolution sub-tab, and the power panel keeps what it shows: the cards
// are not touched.
void UpgradeView::Evolute() {
  DataManager* dm = current::Data();
  if (!dm || !dm->CoinsCover(dm->EvolvePrice())) return;
  if (AudioManager* audio = current::Audio()) audio->PlayEvole();
  dm->Evolve();
  RefreshUpgrade();
  RefreshUnitView();
  RefreshEvolution();
  RefreshEvolutionBtn();
  if (UIManager* ui = current::Ui(); ui && ui->dailyTaskView) ui->dailyTaskView->RefreshRWTask();
  if (GameManager* gm = current::Game()) gm->RefreshMap();
}

void UpgradeView::ShowArrow() {
  SetActive(arrowObj, true);
}

void UpgradeView::HideArrow() {
  SetActive(arrowObj, false);
}

Button* UpgradeView::FoodProductionButton() const {
  return ButtonOn(foodProductionBtn);
}

Button* UpgradeView::BaseHealthButton() const {
  return ButtonOn(baseHealthBtn);
}

}  // namespace gh

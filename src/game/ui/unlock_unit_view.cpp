/*
 * Draws a slot in one of two looks and carries out its purchase. UnlockView and LockView switch
 * the same objects in opposite directions, so either may follow the other, and both take their
 * values from the configuration row that AgeWithSlot has checked. UnlockItem pays, records the
 * slot as open, redraws the widget and then has the upgrade screen refresh. Widget references that
 * are unset are skipped.
 */
#include "game/ui/unlock_unit_view.h"

#include "engine/culture.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/managers/audio_manager.h"
#include "game/managers/common.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/ui/battle_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_view.h"

namespace gh {

namespace {

// The null check lets callers pass RowOf's result straight in.
void SetActive(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

template <class C>
void SetActive(const Ref<C>& c, bool on) {
  if (C* p = c.get()) p->gameObject().SetActive(on);
}

// The row a text stands in: its parent object.
template <class C>
GameObject* RowOf(const Ref<C>& c) {
  C* p = c.get();
  Transform* parent = p ? p->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

void SetText(const Ref<Text>& t, std::string s) {
  if (Text* text = t.get()) text->text = std::move(s);
}

// The player's age, when the widget's slot is one of its rows.
const StageConfig* AgeWithSlot(const DataManager* dm, int32_t slot) {
  // Besides a valid age, the slot must exist in all three lists, because callers index them
  // without a check of their own: with 3 units but only 2 icons, slot 2 gives null.
  if (!dm || slot < 0 || dm->playerStage < 0 || size_t(dm->playerStage) >= dm->stageConfig.size())
    return nullptr;
  const StageConfig& age = dm->stageConfig[size_t(dm->playerStage)];
  const auto i = size_t(slot);
  if (i >= age.Units.size() || i >= age.unitIcons.size() || i >= age.unitData.size())
    return nullptr;
  return &age;
}

}  // namespace

void UnlockUnitView::ShowUnitIcon() {
  const StageConfig* age = AgeWithSlot(current::Data(), unitIndex);
  const Assets* assets = current::GameAssets();
  if (RawImage* icon = unitIcon.get(); icon && age && assets)
    icon->texture = assets->SpriteFor(age->unitIcons[size_t(unitIndex)]);
}

void UnlockUnitView::UnlockView() {
  SetActive(unlockBtn, false);
  SetActive(lockFrame, false);
  SetActive(unlockFrame, true);
  SetActive(unitName, true);
  const StageConfig* age = AgeWithSlot(current::Data(), unitIndex);
  // The entry can be empty even for a valid slot; the texts then keep what they showed before.
  const UnitConfig* unit = age ? age->Units[size_t(unitIndex)].get() : nullptr;
  if (unit) SetText(unitName, unit->unitName);
  ShowUnitIcon();
  // The configured values: the age factor and the cards act on the spawned units only.
  SetActive(RowOf(damageTxt), true);
  if (unit) SetText(damageTxt, FormatGeneral(unit->damage));
  SetActive(RowOf(hpTxt), true);
  if (unit) SetText(hpTxt, FormatGeneral(unit->hP));
}

void UnlockUnitView::LockView() {
  SetActive(unlockBtn, true);
  SetActive(lockFrame, true);
  SetActive(unlockFrame, false);
  ShowUnitIcon();
  SetActive(unitName, false);
  SetActive(RowOf(damageTxt), false);
  SetActive(RowOf(hpTxt), false);
  const DataManager* dm = current::Data();
  const StageConfig* age = AgeWithSlot(dm, unitIndex);
  // With no row for the slot the locked look is still drawn, but the price and the key's tint stay
  // as they were.
  if (!age) return;
  const double price = age->unitData[size_t(unitIndex)].priceUpgrade;
  SetText(unlockPrice, Common::ConvertPrice(price));
  const ColorConfig& colors = dm->uiColorConfig.upgradeButtonColor;
  // Only the tint tells whether the coins suffice. The key is not disabled here, so UnlockItem has
  // to check the price again.
  if (Image* key = unlockBtn.get())
    key->color = dm->CoinsCover(price) ? colors.ButtonActive : colors.UiBackground;
}

void UnlockUnitView::UnlockItem() {
  DataManager* dm = current::Data();
  const StageConfig* age = AgeWithSlot(dm, unitIndex);
  // A non-null age also proves that `dm` is not null, so it is used below without another check.
  if (!age) return;
  const double price = age->unitData[size_t(unitIndex)].priceUpgrade;
  if (!dm->CoinsCover(price)) return;
  UIManager* ui = current::Ui();
  if (ui && ui->battleView) ui->battleView->RefreshUnlockUnits();
  dm->SubCoin(price);
  // Recorded before the upgrade screen refreshes, so that the refresh meets the slot already open.
  dm->UnlockUnit(unitIndex);
  UnlockView();
  if (ui && ui->upgradeView) {
    ui->upgradeView->RefreshUpgrade();
    ui->upgradeView->RefreshUnitView();
  }
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
}

Button* UnlockUnitView::UnlockButton() const {
  // The button is looked up on the face's own object; a face without one gives null.
  Image* face = unlockBtn.get();
  return face ? face->gameObject().GetComponent<Button>() : nullptr;
}

}  // namespace gh

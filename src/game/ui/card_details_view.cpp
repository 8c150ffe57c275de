#include "game/ui/card_details_view.h"

#include <string>

#include "engine/culture.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/card_look.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/managers/int32_wrap.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/card_lines.h"
#include "game/ui/card_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_view.h"

namespace gh {

namespace {

void SetText(const Ref<Text>& text, std::string value) {
  if (Text* t = text.get()) t->text = std::move(value);
}

void SetPicture(const Ref<Image>& image, const SpriteRef& id) {
  const Assets* assets = current::GameAssets();
  if (Image* i = image.get()) i->sprite = assets ? assets->SpriteFor(id) : nullptr;
}

}  // namespace

void CardDetailsView::InitView(int32_t selectedIndex) {
  currentCardIndex = selectedIndex;
  Refresh();
}

void CardDetailsView::ShowView() {
  BasePopup::ShowView();
}

void CardDetailsView::HideView() {
  BasePopup::HideView();
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
}

void CardDetailsView::Refresh() {
  const DataManager* dm = current::Data();
  const CardDataItem* card = dm ? CardAt(*dm, currentCardIndex) : nullptr;
  if (!card || !card->cardData) return;
  const CardDataConfig& d = *card->cardData;
  if (Image* icon = cardIcon.get()) icon->sprite = CardSprite(*card);
  SetText(cardLevelTxt, CardLevelLine(*card));
  SetText(cardProgressTxt, CardCopiesLine(*card));
  if (Image* bar = cardProgressBar.get()) bar->SetFillAmount(CardCopiesFill(*card));
  const bool full = CardIsFull(*card);
  if (Image* arrow = upgradeArrow.get()) arrow->gameObject().SetActive(full);
  if (Button* b = upgradeBtn.get()) b->interactable = full;
  SetText(cardNameTxt, d.cardName);
  SetText(cardDescriptionTxt, d.cardDescription);
  SetText(cardRareTxt, std::string(ToString(d.cardRarity)));
  if (Text* t = cardRareTxt.get()) t->color = content::LookOfRarity(d.cardRarity).top;
  RefreshStat(d);
  SetText(currentFactor, FormatGeneral(CardFactorAt(d, card->cardLevel)));
  // The factor after the next level-up; past the end of the list the last one stays.
  SetText(nextFactor, FormatGeneral(CardFactorAt(d, WrapAdd(card->cardLevel, 1))));
}

// A stat without an effect sets nothing: the line keeps what the previous card showed.
void CardDetailsView::RefreshStat(const CardDataConfig& card) {
  const DataManager* dm = current::Data();
  if (!dm) return;
  const IconConfig& icons = dm->iconConfig;
  if (card.statType == StatType::UnitHealthMultiplier) {
    SetText(cardFactorDescriotionTxt, "All Unit Health");
    SetPicture(cardFactorIcon, icons.healthIcon);
  } else if (card.statType == StatType::UnitDamageMultiplier) {
    SetText(cardFactorDescriotionTxt, "All Unit Damage");
    SetPicture(cardFactorIcon, icons.damageIcon);
  } else if (card.statType == StatType::FoodProduction) {
    SetText(cardFactorDescriotionTxt, "Food Production \n Rate");
    SetPicture(cardFactorIcon, icons.foodIcon);
  }
}

void CardDetailsView::NextLevelCard() {
  if (AudioManager* audio = current::Audio()) audio->PlayUpgradeCard();
  if (DataManager* dm = current::Data()) dm->NextLevelCard(currentCardIndex);
  UIManager* ui = current::Ui();
  if (CardView* cell =
          ui && ui->cardCollectionView ? ui->cardCollectionView->Cell(currentCardIndex) : nullptr)
    cell->Refresh();
  Refresh();
  if (ui && ui->upgradeView) ui->upgradeView->UpdatePowerBar();
  if (ui && ui->cardCollectionView) ui->cardCollectionView->UpdatePowerBar();
}

}  // namespace gh

/*
 * Draws one card's cell from the progress store and opens the card's details. The cell keeps only
 * the card's index, looks the card up again at each redraw and hands the same index to the popup,
 * so it has to be refreshed when the card's level or copies change.
 */
#include "game/ui/card_view.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/ui/card_details_view.h"
#include "game/ui/card_lines.h"
#include "game/ui/ui_manager.h"

namespace gh {

void CardView::ShowView(int32_t currentCardIndex) {
  cardViewIndex = currentCardIndex;
  Refresh();
}

void CardView::Refresh() {
  const DataManager* dm = current::Data();
  const CardDataItem* card = dm ? CardAt(*dm, cardViewIndex) : nullptr;
  // Without a card the cell keeps what it last showed.
  if (!card) return;
  if (Image* icon = cardIcon.get()) icon->sprite = CardSprite(*card);
  if (Text* t = cardLevel.get()) t->text = CardLevelLine(*card);
  if (Text* t = cardProgressText.get()) t->text = CardCopiesLine(*card);
  if (Image* bar = cardProgressImage.get()) bar->SetFillAmount(CardCopiesFill(*card));
  if (Image* arrow = upgradeArrow.get()) arrow->gameObject().SetActive(CardIsFull(*card));
}

void CardView::ShowDetailCard() {
  if (UIManager* ui = current::Ui(); ui && ui->cardDetailsView) {
    // The popup is bound to this card before it is shown.
    ui->cardDetailsView->InitView(cardViewIndex);
    ui->cardDetailsView->ShowView();
  }
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
}

}  // namespace gh

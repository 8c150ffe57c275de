/*
 * Shows the cards just opened as tiles with their totals. The first InitView creates an inactive
 * tile for each card in the data manager's list, and every InitView then activates only the tiles
 * its entries name. InitView sets the content, while ShowView plays the sound and shows the view.
 */
#include "game/ui/card_open_list_view.h"

#include "engine/culture.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/ui/card_lines.h"

namespace gh {

void CardOpenListView::LoadTiles() {
  isLoad = true;
  RectTransform* root = cardOpenViewRoot.get();
  const DataManager* dm = current::Data();
  if (!root || !cardOpenViewPrefab || !dm) return;
  for (const CardDataItem& card : dm->cardDataCollection) {
    GameObject& tile = scene().Instantiate(cardOpenViewPrefab);
    tile.transform().SetLocalPosition({0, 0, 0});
    tile.transform().SetParent(&root->transform());
    tile.transform().SetLocalScale({1, 1, 1});
    CardOpenView* view = tile.GetComponent<CardOpenView>();
    if (view)
      if (Image* icon = view->cardIcon.get()) icon->sprite = CardSprite(card);
    // Added even when the component is null, so that a tile's position in this list stays equal to
    // its card's index.
    cardOpenViewList.emplace_back(view);
    tile.SetActive(false);
  }
}

void CardOpenListView::InitView(const std::vector<CardOpenViewData>& cardOpenDataList) {
  if (!isLoad) LoadTiles();
  // Clears what the previous opening left active, since tiles are reused.
  for (const Ref<CardOpenView>& tile : cardOpenViewList)
    if (CardOpenView* t = tile.get()) t->gameObject().SetActive(false);
  for (const CardOpenViewData& entry : cardOpenDataList) {
    // Entries without a matching tile are skipped. If two entries name the same card, the later
    // total replaces the earlier one; they are not added up.
    if (entry.cardIndex < 0 || size_t(entry.cardIndex) >= cardOpenViewList.size()) continue;
    CardOpenView* tile = cardOpenViewList[size_t(entry.cardIndex)].get();
    if (!tile) continue;
    tile->gameObject().SetActive(true);
    if (Text* t = tile->totalTxt.get()) t->text = "X" + FormatInt(entry.cardTotal);
  }
  // Placed now rather than at the next drawing, so the tiles stand where they show.
  if (RectTransform* root = cardOpenViewRoot.get())
    if (auto* grid = root->gameObject().GetComponent<GridLayoutGroup>()) grid->Rebuild();
}

void CardOpenListView::ShowView() {
  if (AudioManager* audio = current::Audio()) audio->PlayOpenCard();
  BaseView::ShowView();
}

void CardOpenListView::HideView() {
  BaseView::HideView();
}

}  // namespace gh

#include "game/ui/card_collection_view.h"

#include "engine/culture.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/managers/audio_manager.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "game/ui/card_open_list_view.h"
#include "game/ui/card_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_view.h"

namespace gh {

void CardCollectionView::InitView() {
  if (!isLoadCard) LoadCard();
  UpdatePowerBar();
}

void CardCollectionView::LoadCard() {
  isLoadCard = true;
  availableCardList.clear();
  RectTransform* root = cardViewRoot.get();
  const DataManager* dm = current::Data();
  if (!root || !cardViewPrefab || !dm) return;
  for (size_t i = 0; i < dm->cardDataCollection.size(); ++i) {
    GameObject& cell = scene().Instantiate(cardViewPrefab);
    cell.transform().SetLocalPosition({0, 0, 0});
    cell.transform().SetParent(&root->transform());
    cell.transform().SetLocalScale({1, 1, 1});
    CardView* view = cell.GetComponent<CardView>();
    if (view) view->ShowView(int32_t(i));
    availableCardList.emplace_back(view);
    cell.SetActive(dm->cardDataCollection[i].cardUnlock != 0);
  }
  LayOutGrid();
}

void CardCollectionView::UpdatePowerBar() {
  const DataManager* dm = current::Data();
  if (!dm) return;
  if (Text* t = damageValueTxt.get()) t->text = FormatF(dm->unitDamageMulti, 2);
  if (Text* t = healthValueTxt.get()) t->text = FormatF(dm->unitHealthMulti, 2);
}

void CardCollectionView::OpenX1Card() {
  DataManager* dm = current::Data();
  if (!dm || dm->gems < kOneCardPrice || dm->cardDataCollection.empty()) return;
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
  dm->SubGems(kOneCardPrice);
  // Every card has the same chance; rarity plays no part.
  const int32_t index = scene().random().Range(0, int(dm->cardDataCollection.size()));
  OpenCardByIndex(index);
  ShowResult({CardOpenViewData(index, 1)});
}

void CardCollectionView::OpenX10Card() {
  DataManager* dm = current::Data();
  if (!dm || dm->gems < kTenCardPrice || dm->cardDataCollection.empty()) return;
  if (AudioManager* audio = current::Audio()) audio->PlayBtnDown();
  dm->SubGems(kTenCardPrice);
  const int cards = int(dm->cardDataCollection.size());
  std::vector<CardOpenViewData> drawn;
  for (int i = 0; i < cards; ++i) drawn.emplace_back(i, 0);
  for (int k = 0; k < kTenCardDraws; ++k)
    ++drawn[size_t(scene().random().Range(0, cards))].cardTotal;
  std::vector<CardOpenViewData> kept;
  for (const CardOpenViewData& d : drawn)
    if (d.cardTotal >= 1) kept.push_back(d);
  ShowResult(kept);
  OpenX10Card(kept);
}

void CardCollectionView::OpenX10Card(const std::vector<CardOpenViewData>& cardOpenDataList) {
  for (const CardOpenViewData& d : cardOpenDataList)
    for (int32_t k = 0; k < d.cardTotal; ++k) OpenCardByIndex(d.cardIndex);
}

void CardCollectionView::ShowResult(const std::vector<CardOpenViewData>& cardOpenDataList) {
  UIManager* ui = current::Ui();
  if (!ui || !ui->cardOpenListView) return;
  ui->cardOpenListView->InitView(cardOpenDataList);
  ui->cardOpenListView->ShowView();
}

void CardCollectionView::OpenCardByIndex(int32_t index) {
  DataManager* dm = current::Data();
  if (!dm || index < 0 || size_t(index) >= dm->cardDataCollection.size()) return;
  CardView* cell = Cell(index);
  if (dm->cardDataCollection[size_t(index)].cardUnlock != 0) {
    dm->UpgradeCard(index);
  } else {
    if (cell) cell->gameObject().SetActive(true);
    dm->NewCard(index);
    if (UIManager* ui = current::Ui()) {
      if (ui->upgradeView) ui->upgradeView->UpdatePowerBar();
      if (ui->cardCollectionView) ui->cardCollectionView->UpdatePowerBar();
    }
    LayOutGrid();
  }
  if (cell) cell->Refresh();
}

CardView* CardCollectionView::Cell(int32_t index) const {
  if (index < 0 || size_t(index) >= availableCardList.size()) return nullptr;
  return availableCardList[size_t(index)].get();
}

void CardCollectionView::LayOutGrid() {
  bool anyOwned = false;
  for (const Ref<CardView>& cell : availableCardList)
    if (CardView* c = cell.get(); c && c->gameObject().activeSelf()) anyOwned = true;
  if (GameObject* hint = emptyHint.get()) hint->SetActive(!anyOwned);
  // Placed now rather than at the next drawing, so a new card stands where it shows.
  if (RectTransform* root = cardViewRoot.get())
    if (auto* grid = root->gameObject().GetComponent<GridLayoutGroup>()) grid->Rebuild();
}

}  // namespace gh

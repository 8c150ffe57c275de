// The card screen behind the "Card" tab: the grid of owned cards, the power panel with the
// damage and health multipliers the cards give, and the one- and ten-card buys for gems. A card
// drawn for the first time is owned at level 1; a card drawn again adds one copy towards its
// next level. Each buy shows its cards in the result view.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/prefab.h"
#include "engine/ref.h"
#include "game/ui/base_view.h"
#include "game/ui/card_open_view.h"

namespace gh {

class Button;
class CardView;
class GameObject;
class RectTransform;
class Text;

class CardCollectionView : public BaseView {
 public:
  static constexpr int32_t kOneCardPrice = 100;
  static constexpr int32_t kTenCardPrice = 950;
  static constexpr int32_t kTenCardDraws = 10;

  Ref<RectTransform> cardViewRoot;
  Prefab cardViewPrefab;  // builds a CardView
  // Entry i shows card i; made once per run, shown once the card is owned.
  std::vector<Ref<CardView>> availableCardList;
  bool isLoadCard = false;
  Ref<Text> damageValueTxt;
  Ref<Text> healthValueTxt;
  // The two buys, for the headless player and the tests (the buttons call the operations).
  Ref<Button> openX1Btn;
  Ref<Button> openX10Btn;
  // Shown while no card is owned, in the grid's place.
  Ref<GameObject> emptyHint;

  // Builds the grid the first time, then redraws the power panel.
  void InitView() override;
  void LoadCard();
  void UpdatePowerBar();
  void OpenX1Card();
  void OpenX10Card();
  // The grid cell of card `index`; null before the grid is built or outside it.
  CardView* Cell(int32_t index) const;

 private:
  void OpenCardByIndex(int32_t index);
  void OpenX10Card(const std::vector<CardOpenViewData>& cardOpenDataList);
  void ShowResult(const std::vector<CardOpenViewData>& cardOpenDataList);
  // Places the shown cells at once and says whether any card is owned.
  void LayOutGrid();
};

}  // namespace gh

// The result of a card draw, over every other screen: one tile per distinct card drawn, in card
// order, each with how often it came up. It opens with the card-opening sound and stays until
// its close button is pressed, whatever tab is chosen meanwhile.
#pragma once

#include <vector>

#include "engine/prefab.h"
#include "engine/ref.h"
#include "game/ui/base_view.h"
#include "game/ui/card_open_view.h"

namespace gh {

class Button;
class RectTransform;

class CardOpenListView : public BaseView {
 public:
  Prefab cardOpenViewPrefab;  // builds a CardOpenView
  Ref<RectTransform> cardOpenViewRoot;
  // Entry i is card i's tile, made at the first result.
  std::vector<Ref<CardOpenView>> cardOpenViewList;
  bool isLoad = false;
  // The close control, for the headless player and the tests.
  Ref<Button> closeBtn;

  using BaseView::ShowView;
  void InitView() override {}
  // Shows the tiles of the listed cards with their counts, hides every other.
  void InitView(const std::vector<CardOpenViewData>& cardOpenDataList);
  void ShowView() override;
  void HideView() override;

 private:
  void LoadTiles();
};

}  // namespace gh

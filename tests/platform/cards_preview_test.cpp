// A look at the card screens, for people: with GRAVELHORN_UI_PREVIEW set to a folder, writes
// there the card screen before any card is owned and with several cards, the result of a
// ten-card buy, and the details of a card that can be levelled up and of one that cannot, as
// the SDL backend draws them. Skipped otherwise.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/card_test_steps.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/card_details_view.h"
#include "game/ui/card_open_list_view.h"
#include "game/ui/card_view.h"
#include "platform/ui_preview.h"

namespace gh::ui_test {
namespace {

class CardsPreview : public UiPreview {
 protected:
  CardCollectionView& cards() { return *ui().cardCollectionView; }
  void CardTab() {
    testing::SelectCardTab(*ui().bottomView, [this](float s) { Run(s); });
  }
  // Card `index` owned at `level` with `copies`.
  void Own(int index, int level, int copies) { testing::OwnCard(dm(), index, level, copies); }
};

TEST_F(CardsPreview, WritesTheCardScreens) {
  Boot();
  CardTab();
  Shot("cards_empty.png");

  Own(0, 2, 3);  // full: its cell shows the sign
  Own(3, 1, 1);
  Own(5, 3, 0);
  Own(6, 1, 2);  // full
  Own(9, 4, 2);
  Own(11, 1, 0);
  Boot();  // a new run with these cards saved
  CardTab();
  Shot("cards_grid.png");

  dm().AddMoreGems(950);
  Run(1.5f);
  Tap(*cards().openX10Btn);
  Run(0.3f);
  Shot("cards_ten_result.png");
  Tap(*ui().cardOpenListView->closeBtn);
  Run(0.3f);
  Shot("cards_after_ten.png");

  Tap(*cards().Cell(0));
  Run(0.4f);
  Shot("card_details_usable.png");
  Tap(*ui().cardDetailsView->closeBtn);
  Run(0.4f);
  Tap(*cards().Cell(9));
  Run(0.4f);
  Shot("card_details_unusable.png");

  // Every card owned, to see all twelve pictures at the grid's size.
  for (int i = 0; i < int(dm().cardDataCollection.size()); ++i)
    if (dm().cardDataCollection[size_t(i)].cardUnlock == 0) Own(i, 1 + i % 3, i % 2);
  Boot();
  CardTab();
  Shot("cards_all.png");
}

}  // namespace
}  // namespace gh::ui_test

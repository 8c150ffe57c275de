/*
 * Leaves the card screen's view object as it was given.
 */
#include "game/ui/card_collection_view_layout.h"

#include "game/ui/card_collection_view.h"

namespace gh {

void BuildCardCollectionView(CardCollectionView& view, const Assets& assets) {
  (void)view;
  (void)assets;
}

}  // namespace gh

/*
 * Defines the card screen's InitView, which does nothing when called.
 */
#include "game/ui/card_collection_view.h"

namespace gh {

void CardCollectionView::InitView() {}

}  // namespace gh

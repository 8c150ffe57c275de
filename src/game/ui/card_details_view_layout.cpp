/*
 * Leaves the card popup's view object as it was given.
 */
#include "game/ui/card_details_view_layout.h"

#include "game/ui/card_details_view.h"

namespace gh {

void BuildCardDetailsView(CardDetailsView& view, const Assets& assets) {
  (void)view;
  (void)assets;
}

}  // namespace gh

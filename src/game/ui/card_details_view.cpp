#include "game/ui/card_details_view.h"

namespace gh {

void CardDetailsView::InitView() {}

}  // namespace gh

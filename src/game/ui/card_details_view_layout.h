// The layout of the CardDetailsView, built into the view object the scene made.
#pragma once

namespace gh {

class Assets;
class CardDetailsView;

void BuildCardDetailsView(CardDetailsView& view, const Assets& assets);

}  // namespace gh

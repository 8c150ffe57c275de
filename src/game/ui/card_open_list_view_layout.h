// The layout of the CardOpenListView, built into the view object the scene made, and the
// template of its tiles.
#pragma once

namespace gh {

class Assets;
class CardOpenListView;

void BuildCardOpenListView(CardOpenListView& view, const Assets& assets);

}  // namespace gh

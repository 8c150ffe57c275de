// The layout of the CardCollectionView, built into the view object the scene made, and the
// template of its grid cells.
#pragma once

namespace gh {

class Assets;
class CardCollectionView;
struct GameData;

// `data` gives the number of cards the grid must hold and the stat icons of the power panel.
void BuildCardCollectionView(CardCollectionView& view, const Assets& assets, const GameData& data);

}  // namespace gh

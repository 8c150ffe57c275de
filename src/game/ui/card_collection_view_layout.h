// The layout of the CardCollectionView, built into the view object the scene made.
#pragma once

namespace gh {

class Assets;
class CardCollectionView;

void BuildCardCollectionView(CardCollectionView& view, const Assets& assets);

}  // namespace gh

// The shop's layout, built into the view object the scene made.
#pragma once

namespace gh {

class Assets;
class ShopView;

void BuildShopView(ShopView& view, const Assets& assets);

}  // namespace gh

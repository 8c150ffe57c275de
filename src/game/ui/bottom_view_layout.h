// The tab bar's layout, built into the view object the scene made.
#pragma once

namespace gh {

class Assets;
class BottomView;
struct ColorConfig;

// The bar stands in the bottom kTabBarHeight canvas pixels; the screens of the tabs start
// kTabBarRoom pixels up, clear of it and of its raised tab.
inline constexpr float kTabBarHeight = 220;
inline constexpr float kTabBarRoom = 250;

// `tabColors` gives the fills their colour until the first switch recolours them.
void BuildBottomView(BottomView& view, const Assets& assets, const ColorConfig& tabColors);

}  // namespace gh

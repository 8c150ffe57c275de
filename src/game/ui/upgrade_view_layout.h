// The layout of the UpgradeView, built into the view object the scene made; `icons` gives the
// pictures of damage and health.
#pragma once

namespace gh {

class Assets;
class UpgradeView;
struct IconConfig;

void BuildUpgradeView(UpgradeView& view, const Assets& assets, const IconConfig& icons);

}  // namespace gh

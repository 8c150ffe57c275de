// The layout of the UpgradeView, built into the view object the scene made.
#pragma once

namespace gh {

class Assets;
class UpgradeView;

void BuildUpgradeView(UpgradeView& view, const Assets& assets);

}  // namespace gh

// The layout of the SettingView, built into the view object the scene made.
#pragma once

namespace gh {

class Assets;
class SettingView;

void BuildSettingView(SettingView& view, const Assets& assets);

}  // namespace gh

// The layouts of the screens around the battle: the top bar, the home screen, the mission panel
// and the loading overlay, built with the interface kit into the views the scene made.
//
// The portrait canvas, from the top: the top bar (kTopBarBottom and up), the mission panel
// (kMissionPanelBottom..kMissionPanelTop), then free room down to the battle's band of the canvas
// (kBattleBandBottom/Top of game/content/content.h, about 816..1320), which the screens leave
// clear, and below it the home screen's Battle button or the battle's controls.
#pragma once

namespace gh {

class Assets;
class GameObject;
class Button;
class TopView;
class HomeView;
class DailyTaskView;
class LoadingView;

inline constexpr float kTopBarBottom = 1770;
inline constexpr float kMissionPanelTop = 1755;
inline constexpr float kMissionPanelBottom = 1585;

// Each fills a view object that covers the canvas and carries the view's canvas group.
void BuildTopView(TopView& view, const Assets& assets);
void BuildHomeView(HomeView& view, const Assets& assets);
void BuildDailyTaskView(DailyTaskView& view, const Assets& assets);

// The overlay on a canvas of its own, drawn over every other, under `root`; it covers the screen
// and takes every tap until it switches itself off.
LoadingView& BuildLoadingView(GameObject& root, const Assets& assets, float timeLoading);

// The home screen's Battle button, where a player (or the headless bot) presses to start a
// battle; null if the view was not built here.
Button* BattleButtonOf(const HomeView& view);

}  // namespace gh

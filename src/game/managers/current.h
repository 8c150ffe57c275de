// How every part of the game reaches the scene's managers: through the game manager's `instance`
// and the managers' own static instances, each checked, so that code running in a scene without
// one (a test's scene, or the frame in which the scene goes) finds null and skips what it cannot
// do. Nothing else reads the static instances.
#pragma once

#include "game/configs/asset_ref.h"

namespace gh {

class GameManager;
class DataManager;
class PoolManager;
class WaveManager;
class AudioManager;
class FreeAdsTimer;
class RemoteConfigControl;
class GameScreens;
class IBattleScreen;
class IMissionPanel;
class ITopBar;
class Assets;
class Haptics;
struct BattleStats;
struct Prefab;

namespace current {

GameManager* Game();
DataManager* Data();
PoolManager* Pool();
WaveManager* Waves();
FreeAdsTimer* FreeAds();
AudioManager* Audio();
RemoteConfigControl* RemoteConfig();

// The screens, and the three that the battle and the progress store refresh.
GameScreens* Screens();
IBattleScreen* BattleScreen();
IMissionPanel* MissionPanel();
ITopBar* TopBar();

// The built templates, sprites and clips; a template by id (null when missing).
const Assets* GameAssets();
const Prefab* Template(const TemplateRef& id);
Haptics* GameHaptics();
BattleStats* Stats();  // null unless the game counts

// A battle is running / has ended (won or lost) and waits for the trip home.
bool InBattle();
bool BattleOver();

}  // namespace current
}  // namespace gh

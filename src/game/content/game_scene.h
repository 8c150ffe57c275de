// The game's one scene: the camera, every manager, view, popup and overlay, with the references
// between them set and the data file's values filled in. Built once at start-up, headless or with
// a window alike.
#pragma once

#include "engine/ref.h"

namespace gh {

class Scene;
class PreferenceStore;
struct GameData;
class Assets;
class Analytics;
class Attribution;
class Haptics;
class AdMediation;
class LocalAdNetwork;
class TrustedClock;
class RemoteConfigService;
class ReviewService;
class ShareIntent;
class LinkOpener;
class SystemLanguageSource;
class Reachability;
class RemoteConfigControl;
class RateController;
class InternetDetector;
class ClipboardNotice;
class GameManager;
class DataManager;
class PoolManager;
class WaveManager;
class AudioManager;
class UIManager;
class Camera;
class LoadingView;
class Ads;
class FreeAdsTimer;
class LocalAdOverlay;

// The online services; a missing one leaves its part of the game out (no fetch, no review, no
// sharing, no links, English texts, never offline).
struct OnlineServices {
  RemoteConfigService* remoteConfig = nullptr;
  ReviewService* review = nullptr;
  ShareIntent* share = nullptr;
  LinkOpener* links = nullptr;
  const SystemLanguageSource* language = nullptr;
  const Reachability* reachability = nullptr;
};
class SaveNotice;

struct GameServices {
  Analytics* analytics = nullptr;
  Attribution* attribution = nullptr;
  Haptics* haptics = nullptr;
  // The rewarded ads' service; when it is the local network, set both: the scene then draws its
  // ads (and runs it on its frames).
  AdMediation* ads = nullptr;
  LocalAdNetwork* localAdNetwork = nullptr;
  TrustedClock* clock = nullptr;  // none: the system's local time
  OnlineServices online;
};

// The id of the pooled blood splash, a scene asset that no record names.
inline constexpr const char* kBloodVfxTemplate = "vfx.blood_splash";

struct GameSceneRefs {
  GameManager* gameManager = nullptr;
  DataManager* dataManager = nullptr;
  PoolManager* poolManager = nullptr;
  WaveManager* waveManager = nullptr;
  AudioManager* audioManager = nullptr;
  UIManager* uiManager = nullptr;
  Camera* camera = nullptr;
  LoadingView* loadingView = nullptr;  // gone (inactive) once the game has loaded
  SaveNotice* saveNotice = nullptr;
  Ads* ads = nullptr;
  FreeAdsTimer* freeAdsTimer = nullptr;
  LocalAdOverlay* adOverlay = nullptr;  // with a local ad network only
  RemoteConfigControl* remoteConfig = nullptr;
  RateController* rateController = nullptr;
  InternetDetector* internetDetector = nullptr;
  ClipboardNotice* clipboardNotice = nullptr;
};

// Names the scene's physics layers as the data lists them.
void NameGameLayers(Scene& scene, const GameData& data);

// Builds the scene's objects, after naming its physics layers. `data`, `prefs`, `assets` and the
// services must outlive the scene.
GameSceneRefs BuildGameScene(Scene& scene, const GameData& data, PreferenceStore& prefs,
                             const Assets& assets, const GameServices& services);

}  // namespace gh

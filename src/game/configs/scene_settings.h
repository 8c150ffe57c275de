// Values that scene objects other than the records carry: the blood-splash pool, the loading time,
// the free-ad counter, the music, the outside links, the ad service's identifiers and its local
// network, the trusted clock's time server, the connectivity watch, the remote configuration and
// the review.
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/asset_ref.h"
#include "platform/services/desktop_trusted_clock.h"
#include "platform/services/local_ad_network.h"

namespace gh {

struct PoolManagerSettings {
  int32_t initAmount = 0;  // blood splashes made at start
};

// The pooled blood splash, a scene asset that no record names.
struct BloodVfxSettings {
  float destroyTime = 0;  // seconds one use of the splash lasts
};

struct LoadingViewSettings {
  float timeLoading = 0;  // seconds before the game is loaded
};

struct FreeAdsTimerSettings {
  int32_t DefaultFreeAds = 0;
  double MinutesToRecover = 0;
  std::string CustomFullLivesText;
  bool SimpleHourFormat = false;
};

struct AudioManagerSettings {
  AudioClipRef backgroundMusic;
};

struct SettingViewSettings {
  std::string androidGameUrl;
  std::string iosGameUrl;
  std::string privacyUrl;
  std::string termUrl;
  std::string contactUrl;
  std::string redditUrl;
};

struct RateControllerSettings {
  std::string gameStoreUrl;  // appended to the share texts
  std::string developerPageUrl;
};

struct InternetDetectorSettings {
  float repeatRate = 1.0f;  // seconds of real time between two checks
};

// Where the remote configuration document lives: an http, https or file URL, or a path relative
// to the data file's folder.
struct RemoteConfigSettings {
  std::string url;
  double fetchTimeoutSeconds = 10;
};

struct ReviewSettings {
  std::string storePageUrl;  // the page the review opens; empty: no review on this platform
};

struct AdsSettings {
  std::string AdSdkKey;             // 86 letters, digits and underscores
  std::string rewardedVideoAdUnit;  // 16 lowercase hexadecimal digits
  LocalAdNetworkSettings network;   // the desktop's ad network
};

struct SceneSettings {
  PoolManagerSettings poolManager;
  BloodVfxSettings bloodVfx;
  LoadingViewSettings loadingView;
  FreeAdsTimerSettings freeAdsTimer;
  AudioManagerSettings audioManager;
  SettingViewSettings settingView;
  RateControllerSettings rateController;
  AdsSettings ads;
  TrustedClockSettings trustedClock;
  InternetDetectorSettings internetDetector;
  RemoteConfigSettings remoteConfig;
  ReviewSettings review;
};

}  // namespace gh

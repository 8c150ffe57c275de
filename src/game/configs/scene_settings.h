// Values that scene objects other than the records carry: the loading time, the free-ad
// counter, the music, the outside links, the ad service's identifiers and its local network, and
// the trusted clock's time server.
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/asset_ref.h"
#include "platform/services/desktop_trusted_clock.h"
#include "platform/services/local_ad_network.h"

namespace gh {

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

struct AdsSettings {
  std::string AdSdkKey;             // 86 letters, digits and underscores
  std::string rewardedVideoAdUnit;  // 16 lowercase hexadecimal digits
  LocalAdNetworkSettings network;   // the desktop's ad network
};

struct SceneSettings {
  LoadingViewSettings loadingView;
  FreeAdsTimerSettings freeAdsTimer;
  AudioManagerSettings audioManager;
  SettingViewSettings settingView;
  RateControllerSettings rateController;
  AdsSettings ads;
  TrustedClockSettings trustedClock;
};

}  // namespace gh

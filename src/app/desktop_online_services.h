// The desktop forms of the online services, made once for a run of the game or the headless
// driver: the remote configuration over libcurl, the review that opens the store page, sharing to
// the clipboard, the link opener, the system language and the network watch.
//
// The window game uses SDL's link opener and clipboard. The headless driver opens no links (it
// records them) and keeps the clipboard in memory; with `offline` it reports no network from the
// start.
#pragma once

#include <memory>
#include <string>

#include "game/content/game_scene.h"
#include "platform/services/clipboard_share_intent.h"
#include "platform/services/curl_remote_config.h"
#include "platform/services/desktop_review.h"
#include "platform/services/reachability.h"
#include "platform/services/system_language.h"

namespace gh {

struct GameData;

struct DesktopOnlineOptions {
  bool window = true;
  bool offline = false;
  std::string dataFileDir;  // where a relative remote configuration path is looked up
};

class DesktopOnlineServices {
 public:
  DesktopOnlineServices(const GameData& data, const DesktopOnlineOptions& options);
  ~DesktopOnlineServices();

  // Valid for as long as this object lives.
  OnlineServices services();

 private:
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<ClipboardShareIntent> share_;
  std::unique_ptr<DesktopReview> review_;
  std::unique_ptr<SystemLanguageSource> language_;
  std::unique_ptr<Reachability> reachability_;
  std::unique_ptr<CurlRemoteConfig> remoteConfig_;
};

}  // namespace gh

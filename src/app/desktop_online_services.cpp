/*
 * Chooses and owns one implementation of each online service, by whether there is a window and
 * whether the run is offline, and hands them out as plain pointers.
 */
#include "app/desktop_online_services.h"

#include "game/configs/game_data.h"
#include "platform/sdl/sdl_links.h"
#include "platform/sdl/sdl_system_language.h"

namespace gh {

DesktopOnlineServices::DesktopOnlineServices(const GameData& data,
                                             const DesktopOnlineOptions& options) {
  // Links and clipboard come first because sharing and the review are built on references to them.
  // Members are destroyed in reverse order of declaration, so in the header these two must also
  // stay ahead of their users.
  if (options.window) {
    links_ = std::make_unique<sdl::SdlLinkOpener>();
    clipboard_ = std::make_unique<sdl::SdlClipboard>();
  } else {
    links_ = std::make_unique<RecordingLinkOpener>();
    clipboard_ = std::make_unique<MemoryClipboard>();
  }
  share_ = std::make_unique<ClipboardShareIntent>(*clipboard_);
  review_ = std::make_unique<DesktopReview>(data.scene.review.storePageUrl, *links_);
  language_ = std::make_unique<sdl::SdlSystemLanguage>();
  if (options.offline)
    reachability_ = std::make_unique<FixedReachability>(NetworkReachability::NotReachable);
  else
    reachability_ = std::make_unique<InterfaceReachability>();
  const RemoteConfigSettings& remote = data.scene.remoteConfig;
  remoteConfig_ = std::make_unique<CurlRemoteConfig>(CurlRemoteConfigSettings{
      ResolveRemoteConfigUrl(remote.url, options.dataFileDir), remote.fetchTimeoutSeconds});
}

DesktopOnlineServices::~DesktopOnlineServices() = default;

OnlineServices DesktopOnlineServices::services() {
  // The values are matched by position, so their order must follow that of OnlineServices.
  return {remoteConfig_.get(), review_.get(),   share_.get(),
          links_.get(),        language_.get(), reachability_.get()};
}

}  // namespace gh

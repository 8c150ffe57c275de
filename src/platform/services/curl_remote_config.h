// The desktop remote configuration: the values live in a JSON document at a URL (http, https or
// file). A fetch runs on a background thread of its own and ends its continuation there; the
// frame never waits for it.
//
// How a fetch ends:
//   - no answer at all (no network, refused, timed out, a missing file): the fetch fails, and the
//     fetch information says failure / error;
//   - an answer that cannot be used (an HTTP error status, or a document that is not a JSON object
//     of numbers): the fetch completes, failure / error;
//   - HTTP 429: the fetch completes, failure / throttled until now + Retry-After; later fetches
//     before that time end the same way without asking the server;
//   - a good document: the fetch completes, success, with the time of the fetch.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/curl_http.h"
#include "platform/services/remote_config.h"

namespace gh {

struct CurlRemoteConfigSettings {
  std::string url;
  double timeoutSeconds = 10;
};

class CurlRemoteConfig : public RemoteConfigService {
 public:
  explicit CurlRemoteConfig(CurlRemoteConfigSettings settings);
  // Stops a fetch still running and waits for its thread; its continuation is told "canceled".
  ~CurlRemoteConfig() override;

  void SetDefaultsAsync(const ConfigDefaults& defaults, ConfigContinuation done) override;
  void FetchAsync(double cacheAgeSeconds, ConfigContinuation done) override;
  ConfigFetchInfo Info() const override;
  void ActivateAsync(ConfigContinuation done) override;
  double GetValue(const std::string& key) const override;

 private:
  // Runs on the fetch's thread.
  void Fetch(ConfigContinuation done);
  ConfigTaskOutcome TakeAnswer(const HttpGetResult& answer);
  void Fail(FetchFailureReason reason);

  const CurlRemoteConfigSettings settings_;
  mutable std::mutex mutex_;
  std::map<std::string, double> defaults_, fetched_, active_;
  ConfigFetchInfo info_;
  int running_ = 0;  // fetches under way
  bool fetchedOnce_ = false;
  std::atomic<bool> stop_{false};
  std::vector<std::thread> workers_;
};

// The URL of the remote configuration as the data file names it: an http, https or file URL
// stands as it is; anything else is a path relative to `baseDir` (the data file's folder) and
// becomes a file URL.
std::string ResolveRemoteConfigUrl(const std::string& url, const std::string& baseDir);

}  // namespace gh

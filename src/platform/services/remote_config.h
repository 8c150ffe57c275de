// The remote configuration service: numbers under text keys that can change on the server without
// an update of the game. The game hands it defaults, asks for a fetch, activates what was fetched
// and reads values. The asynchronous steps may end on any thread; the caller brings their
// continuations back to its own.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/date_time.h"

namespace gh {

// How an asynchronous step ended.
enum class ConfigTaskOutcome { kCompleted, kFailed, kCanceled };

enum class LastFetchStatus { kSuccess, kFailure, kPending };
enum class FetchFailureReason { kOther, kThrottled, kError };

struct ConfigFetchInfo {
  // kPending until a fetch has ended, and while one runs.
  LastFetchStatus lastFetchStatus = LastFetchStatus::kPending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::kOther;
  DateTime throttledEndTime;  // local time; set by a throttled fetch
  DateTime fetchTime;         // local time of the last successful fetch
};

// Keys with their defaults, in the order the game lists them.
using ConfigDefaults = std::vector<std::pair<std::string, int32_t>>;
using ConfigContinuation = std::function<void(ConfigTaskOutcome)>;

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual void SetDefaultsAsync(const ConfigDefaults& defaults, ConfigContinuation done) = 0;
  // A fetch younger than `cacheAgeSeconds` is served from the last one; 0 always asks the server.
  virtual void FetchAsync(double cacheAgeSeconds, ConfigContinuation done) = 0;
  virtual ConfigFetchInfo Info() const = 0;
  // Makes the fetched values the ones GetValue gives.
  virtual void ActivateAsync(ConfigContinuation done) = 0;
  // The activated value for `key`, else its default, else 0.
  virtual double GetValue(const std::string& key) const = 0;
};

}  // namespace gh

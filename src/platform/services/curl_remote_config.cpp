/*
 * Keeps three maps of values: defaults, the last document fetched, and the active values that
 * GetValue reads first. FetchAsync starts a thread that runs Fetch, and TakeAnswer stores the
 * document or records why there is none; fetched values show only after ActivateAsync. mutex_
 * guards the maps, the fetch information and the count of running fetches.
 */
#include "platform/services/curl_remote_config.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/services/remote_config_document.h"

namespace gh {

namespace {

bool HasScheme(const std::string& url, const char* scheme) {
  return url.rfind(scheme, 0) == 0;
}

// Percent-encodes what a URL path may not hold as it is.
std::string EncodePath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that bytes from 0x80 up index the hex table correctly; a space (0x20) becomes
  // %20.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string ResolveRemoteConfigUrl(const std::string& url, const std::string& baseDir) {
  if (HasScheme(url, "http://") || HasScheme(url, "https://") || HasScheme(url, "file://"))
    return url;
  namespace fs = std::filesystem;
  const fs::path path = fs::absolute(fs::path(baseDir) / url).lexically_normal();
  return "file://" + EncodePath(path.string());
}

CurlRemoteConfig::CurlRemoteConfig(CurlRemoteConfigSettings settings)
    : settings_(std::move(settings)) {
  InitCurlOnce();
}

CurlRemoteConfig::~CurlRemoteConfig() {
  // Set before joining, so that running transfers abort instead of lasting until their timeout.
  // The join also waits for each continuation, so what those use must still be alive here.
  stop_ = true;
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
}

void CurlRemoteConfig::SetDefaultsAsync(const ConfigDefaults& defaults, ConfigContinuation done) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : defaults) defaults_[key] = double(value);
  }
  if (done) done(ConfigTaskOutcome::kCompleted);
}

void CurlRemoteConfig::FetchAsync(double cacheAgeSeconds, ConfigContinuation done) {
  {
    std::lock_guard lock(mutex_);
    const DateTime now = DateTime::Now();
    // With a cache age of 3600, a document fetched 100 s ago is answered without a request. An age
    // of 0 always asks the server, unless throttled.
    const bool fresh = fetchedOnce_ && cacheAgeSeconds > 0 &&
                       (now - info_.fetchTime).TotalSeconds() < cacheAgeSeconds;
    const bool throttled = now < info_.throttledEndTime;
    if (fresh || throttled) {
      if (throttled) {
        info_.lastFetchStatus = LastFetchStatus::kFailure;
        info_.lastFetchFailureReason = FetchFailureReason::kThrottled;
      }
      // Answered from what is known, on the caller's thread like any other continuation may be.
      if (done) done(ConfigTaskOutcome::kCompleted);
      return;
    }
    // Counted before the thread starts, since Fetch takes itself off the count when its answer
    // arrives.
    ++running_;
    info_.lastFetchStatus = LastFetchStatus::kPending;
  }
  try {
    workers_.emplace_back([this, done] { Fetch(done); });
  } catch (const std::system_error&) {
    // No thread to fetch on: the fetch fails like one that reached no server.
    {
      std::lock_guard lock(mutex_);
      // Must come before Fail, which records nothing while running_ is above 0.
      --running_;
      Fail(FetchFailureReason::kError);
    }
    if (done) done(ConfigTaskOutcome::kFailed);
  }
}

void CurlRemoteConfig::Fetch(ConfigContinuation done) {
  HttpGetRequest request{settings_.url, settings_.timeoutSeconds, 64 * 1024, &stop_};
  const HttpGetResult answer = HttpGet(request);
  ConfigTaskOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    // This fetch leaves the count first, so in TakeAnswer and Fail running_ means the other
    // fetches still under way.
    --running_;
    outcome = TakeAnswer(answer);
  }
  // Called after the lock is released, so the continuation may call Info() or ActivateAsync, which
  // lock mutex_ themselves.
  if (done) done(outcome);
}

// The caller must hold mutex_.
ConfigTaskOutcome CurlRemoteConfig::TakeAnswer(const HttpGetResult& answer) {
  using Transport = HttpGetResult::Transport;
  if (answer.transport == Transport::kStopped) {
    Fail(FetchFailureReason::kOther);
    return ConfigTaskOutcome::kCanceled;
  }
  if (answer.transport == Transport::kFailed) {
    Fail(FetchFailureReason::kError);
    return ConfigTaskOutcome::kFailed;
  }
  if (answer.status == 429) {
    const DateTime now = DateTime::Now();
    // "Retry-After: 120" holds fetches back for 120 s; a missing or unreadable header gives 0, so
    // the next fetch may ask again.
    const double wait =
        RetryAfterSeconds(answer.retryAfter.value_or(""), (long long)std::time(nullptr))
            .value_or(0);
    info_.throttledEndTime = now.AddSeconds(wait);
    Fail(FetchFailureReason::kThrottled);
    return ConfigTaskOutcome::kCompleted;
  }
  // Status 0 is a file, which has no HTTP status.
  const bool okStatus = answer.status == 0 || (answer.status >= 200 && answer.status < 300);
  auto values = okStatus && !answer.bodyTooLarge ? ParseConfigDocument(answer.body) : std::nullopt;
  if (!values) {
    Fail(FetchFailureReason::kError);
    return ConfigTaskOutcome::kCompleted;
  }
  fetched_ = std::move(*values);
  fetchedOnce_ = true;
  // With two fetches running, the first to end leaves the status pending and the last one sets it;
  // the values and the fetch time are taken from both.
  if (running_ == 0) {
    info_.lastFetchStatus = LastFetchStatus::kSuccess;
    info_.lastFetchFailureReason = FetchFailureReason::kOther;
  }
  info_.fetchTime = DateTime::Now();
  return ConfigTaskOutcome::kCompleted;
}

void CurlRemoteConfig::Fail(FetchFailureReason reason) {
  // While another fetch still runs, the latest call is pending whatever this one found.
  if (running_ > 0) return;
  info_.lastFetchStatus = LastFetchStatus::kFailure;
  info_.lastFetchFailureReason = reason;
}

ConfigFetchInfo CurlRemoteConfig::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

void CurlRemoteConfig::ActivateAsync(ConfigContinuation done) {
  {
    std::lock_guard lock(mutex_);
    // Merges rather than replaces: active a=1, b=2 with fetched a=3 gives a=3, b=2. A key gone
    // from the document keeps its active value.
    for (const auto& [key, value] : fetched_) active_[key] = value;
  }
  if (done) done(ConfigTaskOutcome::kCompleted);
}

// An active value wins over a default; a key in neither map gives 0.
double CurlRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return 0;
}

}  // namespace gh

// One HTTP(S) or file GET through libcurl, for a background thread: bounded in time and size,
// cancellable, certificates checked, redirects followed only to http and https.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

namespace gh {

struct HttpGetRequest {
  std::string url;
  double timeoutSeconds = 10;
  size_t maxBodyBytes = 64 * 1024;
  const std::atomic<bool>* stop = nullptr;  // set from another thread to end the transfer early
};

struct HttpGetResult {
  enum class Transport { kOk, kFailed, kStopped };
  Transport transport = Transport::kFailed;
  std::string error;  // why the transfer failed, when it did
  long status = 0;    // the HTTP status; 0 for a file
  std::string body;
  bool bodyTooLarge = false;  // the answer came but was cut off at maxBodyBytes (body emptied)
  std::optional<std::string> retryAfter;  // the Retry-After header, trimmed
};

// Makes libcurl ready for threads; call once on the main thread before the first request.
void InitCurlOnce();

HttpGetResult HttpGet(const HttpGetRequest& request);

// A Retry-After value in seconds from `now` (Unix seconds): a count of seconds or an HTTP date.
// Empty when it is neither; a date in the past gives 0.
std::optional<double> RetryAfterSeconds(const std::string& value, long long now);

}  // namespace gh

/*
 * Runs one blocking GET through libcurl and sorts its end into finished, failed or stopped.
 * HttpGet hands the same Transfer to three callbacks, which libcurl calls on this thread during
 * curl_easy_perform: they collect the body, pick out Retry-After and watch the stop flag.
 * RetryAfterSeconds later turns that header into a wait. InitCurlOnce has to come before the first
 * transfer.
 */
#include "platform/services/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace gh {

namespace {

struct EasyCleanup {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;

struct Transfer {
  const HttpGetRequest* request;
  HttpGetResult* result;
  bool tooLarge = false;
};

// Checks the limit before appending, so the body never grows past maxBodyBytes: with 65536 allowed
// and 65000 held, a chunk of 536 fits and one of 537 ends the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->result->body.size() + n > t->request->maxBodyBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->result->body.append(data, n);
  return n;
}

std::string Trim(std::string s) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
  // base() of the reverse iterator points just past the last non-blank character, so only the
  // trailing blanks go.
  s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
  return s;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string line(data, n);
  // Each response of a redirect chain starts anew; only the last one's header counts.
  if (line.rfind("HTTP/", 0) == 0) t->result->retryAfter.reset();
  const auto colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    // Header names are case-insensitive, so the name is lowered before it is compared.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "retry-after") t->result->retryAfter = Trim(line.substr(colon + 1));
  }
  return n;
}

// A non-zero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which HttpGet reports as
// kStopped. A null stop pointer means the transfer cannot be cancelled.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->request->stop && t->request->stop->load() ? 1 : 0;
}

}  // namespace

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpGetResult HttpGet(const HttpGetRequest& request) {
  HttpGetResult result;
  EasyHandle easy(curl_easy_init());
  if (!easy) {
    result.error = "libcurl could not start a transfer";
    return result;
  }
  Transfer transfer{&request, &result};
  CURL* c = easy.get();
  // At least 1 ms, because libcurl reads a total timeout of 0 as no limit: 0.0004 s would truncate
  // to 0.
  const long timeoutMs = std::max(1L, long(request.timeoutSeconds * 1000));
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A redirect may not lead to a file URL, though the request itself may name one.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // no alarm signals on a worker thread
  curl_easy_setopt(c, CURLOPT_USERAGENT, "gravelhorn");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  if (code == CURLE_OK) {
    result.transport = HttpGetResult::Transport::kOk;
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.transport = HttpGetResult::Transport::kStopped;
    result.error = "stopped";
  } else if (transfer.tooLarge) {
    result.transport = HttpGetResult::Transport::kOk;
    result.bodyTooLarge = true;
    result.body.clear();
  } else {
    result.error = curl_easy_strerror(code);
  }
  return result;
}

std::optional<double> RetryAfterSeconds(const std::string& value, long long now) {
  if (value.empty()) return std::nullopt;
  if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); })) {
    // Up to 12 digits also keeps std::stod well inside its range.
    if (value.size() > 12) return std::nullopt;  // beyond any sensible wait
    return std::stod(value);
  }
  const time_t at = curl_getdate(value.c_str(), nullptr);
  if (at == time_t(-1)) return std::nullopt;
  return std::max(0.0, double(at - now));
}

}  // namespace gh

// The frame while the remote configuration fetch is out: the game's scene on the desktop
// service, fetching from a loopback listener that takes the connection and never answers, so
// the fetch stays out (until its timeout) for the whole measurement.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "app/playable_game.h"
#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "game/configs/config_loader.h"
#include "platform/services/curl_remote_config.h"

namespace gh {
namespace {

const GameData& Data() {
  static GameDataLoad load = LoadGameData(std::string(GRAVELHORN_SOURCE_DIR) + "/data/game.json");
  return *load.data;
}

// Listens on the loopback interface and accepts nothing: a connection waits in the backlog.
class SilentListener {
 public:
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/config";
  }
  ~SilentListener() { ::close(fd_); }
  const std::string& url() const { return url_; }

 private:
  int fd_ = -1;
  std::string url_;
};

// range(0): 1 with a fetch out, 0 with none.
void BM_FrameWithFetchOut(benchmark::State& state) {
  Log::SetStderr(false);
  SilentListener listener;
  CurlRemoteConfig remote(CurlRemoteConfigSettings{listener.url(), 60});
  MemoryPreferenceStore prefs;
  OnlineServices online;
  if (state.range(0)) online.remoteConfig = &remote;
  PlayableGame game(Data(), prefs, 3, nullptr, nullptr, 1.0f, nullptr, online);
  game.Boot();
  game.FinishLoading(1.0f / 60);  // the scene started the fetch at its start
  for (auto _ : state) game.scene().Frame(1.0f / 60);
  state.counters["fetch_out"] = double(state.range(0));
}
BENCHMARK(BM_FrameWithFetchOut)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh

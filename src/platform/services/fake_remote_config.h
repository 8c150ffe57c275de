// A remote configuration service for tests: the fetch and the activation end at once or when the
// test says so, with the outcome, fetch information and values the test chose; the defaults are
// taken at once. Continuations run on the thread that ends the step.
#pragma once

#include <map>
#include <utility>

#include "platform/services/remote_config.h"

namespace gh {

class FakeRemoteConfig : public RemoteConfigService {
 public:
  void SetDefaultsAsync(const ConfigDefaults& d, ConfigContinuation done) override {
    defaults = d;
    for (const auto& [key, value] : d) values.try_emplace(key, double(value));
    if (done) done(ConfigTaskOutcome::kCompleted);
  }
  void FetchAsync(double cacheAgeSeconds, ConfigContinuation done) override {
    fetchCacheAges.push_back(cacheAgeSeconds);
    Finish(fetchDone, std::move(done), fetchOutcome);
  }
  ConfigFetchInfo Info() const override { return info; }
  void ActivateAsync(ConfigContinuation done) override {
    ++activations;
    for (const auto& [key, value] : fetched) values[key] = value;
    Finish(activateDone, std::move(done), ConfigTaskOutcome::kCompleted);
  }
  double GetValue(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? 0 : it->second;
  }

  // Ends a step held back by `holdSteps`.
  void EndFetch() { Run(fetchDone); }
  void EndActivate() { Run(activateDone); }

  bool holdSteps = false;  // keep the fetch's and the activation's ends until the test says
  ConfigTaskOutcome fetchOutcome = ConfigTaskOutcome::kCompleted;
  ConfigFetchInfo info;
  std::map<std::string, double> fetched;  // what activation takes over
  std::map<std::string, double> values;   // what GetValue gives
  ConfigDefaults defaults;
  std::vector<double> fetchCacheAges;
  int activations = 0;

 private:
  struct Held {
    ConfigContinuation done;
    ConfigTaskOutcome outcome = ConfigTaskOutcome::kCompleted;
  };
  void Finish(Held& slot, ConfigContinuation done, ConfigTaskOutcome outcome) {
    slot = {std::move(done), outcome};
    if (!holdSteps) Run(slot);
  }
  static void Run(Held& slot) {
    if (auto done = std::exchange(slot.done, nullptr)) done(slot.outcome);
  }
  Held fetchDone, activateDone;
};

}  // namespace gh

// A data manager on a scene with an in-memory store that logs every write, and a top bar that
// records what its counters would show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "game/managers/data_manager.h"
#include "game/ui/top_bar.h"
#include "real_game_data.h"

namespace gh::testing {

struct LoggingStore : MemoryPreferenceStore {
  std::vector<std::string> writes;
  void SetInt(const std::string& key, int32_t value) override {
    writes.push_back(key);
    MemoryPreferenceStore::SetInt(key, value);
  }
  void SetFloat(const std::string& key, double value) override {
    writes.push_back(key);
    MemoryPreferenceStore::SetFloat(key, value);
  }
};

// Each text refresh records the balance it would show at that moment.
struct RecordingTopBar : ITopBar {
  const DataManager* dm = nullptr;
  std::vector<std::string> calls;
  std::vector<double> coinTexts;
  std::vector<int32_t> gemTexts;
  void UpdateCoinTxt() override {
    calls.push_back("coin");
    coinTexts.push_back(dm->coinCache);
  }
  void UpdateGemTxt() override {
    calls.push_back("gem");
    gemTexts.push_back(dm->gems);
  }
  void UpdateCoinPanelVfx() override { calls.push_back("coinVfx"); }
  void UpdateGemPanelVfx() override { calls.push_back("gemVfx"); }
};

class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RealGameData()) << RealGameData().error;
    data = *RealGameData().data;
  }
  // Builds the data manager from `data` as it stands (tests may change it first).
  DataManager& Make() {
    dm = &scene.CreateObject("data").AddComponent<DataManager>(store, data);
    topBar.dm = dm;
    dm->SetTopBar([this] { return &topBar; });
    return *dm;
  }
  DataManager& Loaded() {
    Make().LoadData();
    store.writes.clear();
    return *dm;
  }
  int32_t Int(const std::string& key) const { return store.GetInt(key, -999); }

  GameData data;
  LoggingStore store;  // outlives the scene, whose objects refer to it
  RecordingTopBar topBar;
  Scene scene;
  DataManager* dm = nullptr;
};

}  // namespace gh::testing

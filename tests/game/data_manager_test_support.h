// A data manager on a scene with an in-memory store that logs every write, and a game manager
// whose screens are a top bar that records what its counters would show and a mission panel
// that counts its redraws.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/game_screens.h"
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
  void InitView() override {}
  void ShowView() override {}
  void HideView() override {}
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

// Counts the redraws of the mission panel.
struct CountingMissionPanel : IMissionPanel {
  int refreshes = 0;
  void InitView() override {}
  void ShowView() override {}
  void HideView() override {}
  void Refresh() override { ++refreshes; }
  void RefreshRWTask() override {}
};

// The screens the progress store refreshes: the top bar and the mission panel.
struct StoreScreens : GameScreens {
  ITopBar* bar = nullptr;
  IMissionPanel* missions = nullptr;
  IScreen* HomeScreen() const override { return nullptr; }
  IBottomBar* TabBar() const override { return nullptr; }
  IBattleScreen* BattleScreen() const override { return nullptr; }
  IMissionPanel* MissionPanel() const override { return missions; }
  IScreen* RewardScreen() const override { return nullptr; }
  ITopBar* TopBar() const override { return bar; }
};

class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RealGameData()) << RealGameData().error;
    data = *RealGameData().data;
  }
  // Builds the data manager from `data` as it stands (tests may change it first).
  DataManager& Make() {
    GameObject& managers = scene.CreateObject("managers");
    dm = &managers.AddComponent<DataManager>(store, data);
    gm = &managers.AddComponent<GameManager>();
    gm->dataManager = dm;
    gm->uiManager = &screens;
    topBar.dm = dm;
    screens.bar = &topBar;
    screens.missions = &missionPanel;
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
  CountingMissionPanel missionPanel;
  StoreScreens screens;
  Scene scene;
  DataManager* dm = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace gh::testing

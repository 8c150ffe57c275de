// Saved 64-bit floats that are not finite numbers (NaN, infinities: a broken build, an edited
// file) read as the key's default, so that prices can be covered and missions finished again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data_manager_test_support.h"
#include "engine/log.h"

namespace gh::testing {
namespace {

int CountLog(const std::string& part) {
  int n = 0;
  for (const LogEntry& e : Log::Recent()) n += e.message.find(part) != std::string::npos;
  return n;
}

TEST_F(DataManagerTest, CoinsAndMissionProgressThatAreNoNumberReadAsZeroAndAreLoggedOnce) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* key;  // a coin key of its own per case: each is logged once per run
    double stored;
  } cases[] = {{"CoinsNaN", std::nan("")}, {"CoinsInf", inf}, {"CoinsMinusInf", -inf}};
  Log::SetStderr(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Log::ClearRecent();
    data.gameConfig.coinCacheTag = c.key;
    store.SetFloat(c.key, c.stored);
    store.SetFloat("TaskProgress0", c.stored);
    DataManager& m = Loaded();
    m.LoadData();  // the loading screen may load more than once
    EXPECT_EQ(m.coinCache, 0);
    ASSERT_FALSE(m.currentDailyTaskList.empty());
    EXPECT_EQ(m.currentDailyTaskList[0].GetTaskProgress(), 0);
    EXPECT_EQ(CountLog(std::string("saved value \"") + c.key + "\""), 1);
    m.AddMoreCoin(50);
    EXPECT_EQ(m.coinCache, 50);
    EXPECT_EQ(store.GetFloat(c.key), 50);
    scene.Destroy(m.gameObject());
    scene.Frame(0);
  }
  Log::SetStderr(true);
}

}  // namespace
}  // namespace gh::testing

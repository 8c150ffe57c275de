// The mission panel: what it shows of the current mission, a claim button usable only on a
// complete mission, and a claim that pays exactly the reward and moves the chain on.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/managers/common.h"
#include "ui_game_fixture.h"

namespace gh::ui_test {
namespace {

// Each test boots the real game scene, changes the current mission through its data and reads the
// result back from the panel's texts, the claim button and the gem count. The helpers look the
// current mission up on each call, so after a claim they speak of the next one. A test that
// changes a mission by hand calls Refresh before it reads the panel, while a claim is made by
// tapping the button.
class MissionPanel : public UiGameTest {
 protected:
  DailyTaskItem& current() {
    return dm().currentDailyTaskList[size_t(dm().currentDailyTaskProgress)];
  }
  void Complete() {
    current().NextProgress(current().taskTotal);
    mission().Refresh();
  }
  Button& claim() { return *mission().claimBtn; }
  std::string progressLine() { return mission().taskProgressTxt->text; }
};

TEST_F(MissionPanel, ShowsTheMissionItsProgressAndReward) {
  Boot();
  const DailyTaskItem& task = current();
  EXPECT_EQ(mission().dailyTaskProgressTxt->text, "Mission ");
  EXPECT_EQ(progressLine(), task.taskName + " 0/" + Common::ConvertPrice(task.taskTotal));
  EXPECT_EQ(mission().rewardTxt->text, std::to_string(task.reward));
  current().NextProgress(1);
  mission().Refresh();
  EXPECT_EQ(progressLine(), task.taskName + " 1/" + Common::ConvertPrice(task.taskTotal));
}

TEST_F(MissionPanel, BigTargetsAndProgressShowInShortForm) {
  Boot();
  current().taskTotal = 1500;
  // The target is raised first because progress is clamped at it: 1200 of 1500 then reads
  // 1.2K/1.5K.
  current().NextProgress(1200);
  mission().Refresh();
  EXPECT_EQ(progressLine(), current().taskName + " 1.2K/1.5K");
}

TEST_F(MissionPanel, AnUnfinishedMissionCannotBeClaimed) {
  Boot();
  current().NextProgress(current().taskTotal - 1);
  mission().Refresh();
  EXPECT_FALSE(claim().interactable);
  const int gems = dm().gems;
  const int chain = dm().currentDailyTaskProgress;
  Tap(claim());
  EXPECT_EQ(dm().gems, gems);
  EXPECT_EQ(dm().currentDailyTaskProgress, chain);
}

TEST_F(MissionPanel, AClaimPaysExactlyTheRewardAndShowsTheNextMissionFromZero) {
  Boot();
  Complete();
  // A copy, because current() names the next mission once the claim has gone through. The copy
  // still reads its progress from the store, so it sees the reset the claim makes.
  const DailyTaskItem claimed = current();
  EXPECT_TRUE(claim().interactable);
  EXPECT_EQ(progressLine(), claimed.taskName + " " + Common::ConvertPrice(claimed.taskTotal) + "/" +
                                Common::ConvertPrice(claimed.taskTotal));
  const int gems = dm().gems;
  Tap(claim());
  EXPECT_EQ(dm().gems, gems + claimed.reward);
  EXPECT_EQ(dm().currentDailyTaskProgress, 1);
  EXPECT_EQ(claimed.GetTaskProgress(), 0) << "the claimed mission starts again from nothing";
  EXPECT_EQ(progressLine(), current().taskName + " 0/" + Common::ConvertPrice(current().taskTotal));
  EXPECT_EQ(mission().rewardTxt->text, std::to_string(current().reward));
  EXPECT_FALSE(claim().interactable);
  // The second tap falls on a disabled button, so the gems must still be up by one reward only.
  Tap(claim());
  EXPECT_EQ(dm().gems, gems + claimed.reward) << "nothing more to claim";
  Run(1.2f);
  EXPECT_EQ(top().gemCacheTxt->text, std::to_string(gems + claimed.reward));
}

TEST_F(MissionPanel, AfterTheFifthClaimTheChainStartsAgain) {
  Boot();
  const int first = current().taskID;
  for (int i = 0; i < 5; ++i) {
    Complete();
    // The index goes 1, 2, 3, 4 and then back to 0.
    Tap(claim());
  }
  EXPECT_EQ(dm().currentDailyTaskProgress, 0);
  EXPECT_EQ(current().taskID, first);
  EXPECT_EQ(current().GetTaskProgress(), 0);
  EXPECT_FALSE(claim().interactable);
}

TEST_F(MissionPanel, RestartingTheChainDropsTheProgressWithoutPaying) {
  Boot();
  Complete();
  Tap(claim());
  // The claim has put the chain at index 1, so the return to 0 below is a real move. The gems are
  // noted after that claim, which leaves its reward out of the comparison.
  current().NextProgress(1);
  const int gems = dm().gems;
  mission().RefreshRWTask();
  EXPECT_EQ(dm().currentDailyTaskProgress, 0);
  EXPECT_EQ(current().GetTaskProgress(), 0);
  EXPECT_EQ(dm().gems, gems);
  EXPECT_EQ(progressLine(), current().taskName + " 0/" + Common::ConvertPrice(current().taskTotal));
}

}  // namespace
}  // namespace gh::ui_test

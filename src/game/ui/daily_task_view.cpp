/*
 * Shows the current mission and pays out its gems. The mission is looked up through the data
 * manager on each call, so claiming and resetting change the store first and redraw last.
 */
#include "game/ui/daily_task_view.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/managers/common.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

namespace {

// None only outside a game scene or if the missions were never loaded.
DailyTaskItem* CurrentTask() {
  DataManager* dm = current::Data();
  return dm ? dm->CurrentDailyTask() : nullptr;
}

void Write(const Ref<Text>& text, std::string value) {
  if (Text* t = text.get()) t->text = std::move(value);
}

}  // namespace

void DailyTaskView::InitView() {
  Refresh();
}

void DailyTaskView::Refresh() {
  const DailyTaskItem* current = CurrentTask();
  // With no mission the texts and the button stay as they were.
  if (!current) return;
  const DailyTaskItem& task = *current;
  Write(dailyTaskProgressTxt, "Mission ");
  Write(taskProgressTxt, task.taskName + " " + Common::ConvertPrice(task.GetTaskProgress()) + "/" +
                             Common::ConvertPrice(task.taskTotal));
  Write(rewardTxt, std::to_string(task.reward));
  if (Button* b = claimBtn.get()) b->interactable = task.IsTaskComplete();
}

// Checks nothing: the button is usable only while the mission is complete.
void DailyTaskView::ClaimRWTask() {
  DailyTaskItem* task = CurrentTask();
  if (!task) return;
  // A task was found, so the data manager exists. The reward is paid and the claimed mission reset
  // before the chain moves on; the redraw then shows its successor.
  current::Data()->AddMoreGems(task->reward);
  task->Reset();
  NextTask();
  Refresh();
}

void DailyTaskView::NextTask() {
  if (DataManager* dm = current::Data()) dm->NextDailyTask();
}

void DailyTaskView::RefreshRWTask() {
  DataManager* dm = current::Data();
  if (!dm) return;
  // Reset while it is still the current mission, because ResetDailyTask may change which one that
  // is.
  if (DailyTaskItem* task = CurrentTask()) task->Reset();
  dm->ResetDailyTask();
  Refresh();
}

}  // namespace gh

/*
 * Keeps a mission's progress in the preference store under a key made from its task ID; without a
 * store, progress reads as 0 and writes are dropped.
 */
#include "game/configs/daily_task_item.h"

#include <cmath>

#include "engine/finite_float.h"
#include "engine/preference_store.h"

namespace gh {

std::string DailyTaskItem::ProgressKey() const {
  return "TaskProgress" + std::to_string(taskID);
}

double DailyTaskItem::GetTaskProgress() const {
  return store_ ? ReadFiniteFloat(*store_, ProgressKey(), 0) : 0;
}

void DailyTaskItem::NextProgress(double amount) {
  if (!store_) return;
  // With a taskTotal of 10, progress 8 plus 5 gives 13 and is stored as 10.
  const double sum = GetTaskProgress() + amount;
  // Clamping on NaN too keeps a finished mission exactly at its target.
  store_->SetFloat(ProgressKey(), (sum >= taskTotal || std::isnan(sum)) ? taskTotal : sum);
}

bool DailyTaskItem::IsTaskComplete() const {
  return GetTaskProgress() == taskTotal;
}

void DailyTaskItem::Reset() {
  if (store_) store_->SetFloat(ProgressKey(), 0);
}

}  // namespace gh

// One mission. Its progress is not held here: it lives in the preference store under
// "TaskProgress" + taskID and is read again on every call.
#pragma once

#include <cstdint>
#include <string>

namespace gh {

class PreferenceStore;

class DailyTaskItem {
 public:
  int32_t taskID = 0;
  std::string taskName;
  double taskTotal = 0;
  int32_t reward = 0;  // gems

  // The store the progress is kept in; without one the mission reads 0 and keeps nothing.
  void BindStore(PreferenceStore* store) { store_ = store; }

  double GetTaskProgress() const;
  // Adds to the stored progress, clamped at taskTotal.
  void NextProgress(double amount);
  bool IsTaskComplete() const;
  void Reset();

  std::string ProgressKey() const;

 private:
  PreferenceStore* store_ = nullptr;
};

}  // namespace gh

// The mission panel: the current mission of the age's chain of five, its progress against its
// target, its gem reward and a claim button usable only while the mission is complete. It keeps
// nothing itself: every Refresh reads the mission afresh from the progress store.
#pragma once

#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class Button;
class Text;

class DailyTaskView : public BaseView, public IMissionPanel {
 public:
  Ref<Text> dailyTaskProgressTxt;
  Ref<Text> taskProgressTxt;
  Ref<Text> rewardTxt;
  Ref<Button> claimBtn;

  void InitView() override;
  void Refresh() override;
  // The claim button.
  void ClaimRWTask();
  void RefreshRWTask() override;

 private:
  void NextTask();
};

}  // namespace gh

// The mission panel: the current mission of the age's chain of five, its progress against its
// target, its gem reward and a claim button usable only while the mission is complete. It keeps
// nothing itself: every Refresh reads the mission afresh from the progress store.
#pragma once

#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class Button;
class Text;

class DailyTaskView : public BaseView {
 public:
  Ref<Text> dailyTaskProgressTxt;
  Ref<Text> taskProgressTxt;
  Ref<Text> rewardTxt;
  Ref<Button> claimBtn;

  void InitView() override;
  virtual void Refresh();
  // The claim button.
  void ClaimRWTask();
  // Back to the chain's first mission, with no progress.
  virtual void RefreshRWTask();

 private:
  void NextTask();
};

}  // namespace gh

// The battle tab's screen between battles: the Battle button that starts a battle, and during
// the tutorial's first step a pointer at it.
#pragma once

#include "engine/ref.h"
#include "game/ui/base_view.h"

namespace gh {

class HomeView : public BaseView {
 public:
  Ref<GameObject> arrowObj;

  void InitView() override;
  // The Battle button.
  void GoBattle();
  void ShowArrow();
  void HideArrow();
};

}  // namespace gh

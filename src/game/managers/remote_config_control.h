// The remote configuration's controller, reached through `instance`. The ad manager starts it
// once the analytics service reports its dependencies available.
#pragma once

#include "engine/component.h"

namespace gh {

class RemoteConfigControl : public Behaviour {
 public:
  static RemoteConfigControl* instance;

  void Awake() override;
  void OnDestroy() override;

  void InitializeRemoteConfig();
};

}  // namespace gh

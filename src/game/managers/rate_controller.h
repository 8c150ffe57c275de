// The rating flag the end of a won battle reads. The review flow itself comes with the online
// services.
#pragma once

#include "engine/component.h"

namespace gh {

class RateController : public Behaviour {
 public:
  bool user_rated = false;
};

}  // namespace gh

// The splatter left where a unit died: fades out after a second and removes itself.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class SpriteRenderer;

class BloodSplatter : public Behaviour {
 public:
  Ref<SpriteRenderer> bloodSprite;
  void Start() override;
};

}  // namespace gh

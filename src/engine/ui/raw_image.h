// Shows a whole texture over the object's rectangle: the image a sprite is cut from, not the
// cut-out itself.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace gh {

class RawImage : public Graphic {
 public:
  // The sprite whose whole texture is shown.
  std::shared_ptr<const Sprite> texture;
};

}  // namespace gh

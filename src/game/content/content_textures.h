// The pixels of every procedural sprite, keyed by the texture name its Sprite carries. The
// backend uploads each image once as a texture under that key.
#pragma once

#include <map>
#include <string>

#include "engine/art/image.h"

namespace gh {

using ContentTextures = std::map<std::string, art::Image>;

}  // namespace gh

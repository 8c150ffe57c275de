// Interface text laid out inside the object's rectangle. Line breaks in `text` start new lines.
#pragma once

#include <string>

#include "engine/render/text_anchor.h"
#include "engine/ui/graphic.h"

namespace gh {

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;  // canvas pixels
  TextAnchor alignment = TextAnchor::kMiddleCenter;
  bool multiline = true;  // wraps at the rectangle's width; false keeps each line whole
  bool bold = false;
};

}  // namespace gh

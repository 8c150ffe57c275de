// Text drawn in the world (a unit's hit points above it), sorted with the sprites.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/render/text_anchor.h"

namespace gh {

class TextMesh final : public Renderer {
 public:
  enum class Alignment { kLeft, kCenter, kRight };

  std::string text;
  int fontSize = 32;            // raster size of the glyphs, in points
  float characterSize = 0.01f;  // world units per point of font size
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::kMiddleCenter;  // which point of the block sits at the origin
  Alignment alignment = Alignment::kCenter;       // of the lines inside the block
  bool bold = false;
  // A dark rim round the glyphs, as a share of the line's height (0: none), so that the text
  // reads over whatever is drawn behind it.
  float outline = 0;
  Color outlineColor = Color::Black();

  // Height of one line in the object's local units: font size × character size, so the same
  // text keeps its world size whatever raster size it is drawn at.
  float lineHeight() const { return float(fontSize) * characterSize; }
};

}  // namespace gh

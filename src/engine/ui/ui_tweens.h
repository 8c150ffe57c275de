// Colour and alpha tweens of sprites, interface graphics (images, raw images, texts) and canvas
// groups, on the scene's tweener: the start value is read when the tween begins, and an alpha
// tween leaves the colour's other channels as they are.
//
//   TweenAlpha(group, 1, 0.1f).SetEase(Ease::kLinear).OnComplete([this] { Unlock(); });
#pragma once

#include "engine/math.h"
#include "engine/tween.h"

namespace gh {

class SpriteRenderer;
class Graphic;
class CanvasGroup;

Tween& TweenColor(SpriteRenderer& sprite, Color to, float duration);
Tween& TweenColor(Graphic& graphic, Color to, float duration);
Tween& TweenAlpha(SpriteRenderer& sprite, float to, float duration);
Tween& TweenAlpha(Graphic& graphic, float to, float duration);
Tween& TweenAlpha(CanvasGroup& group, float to, float duration);

}  // namespace gh

// The hit-point bar of a unit or base: two layers whose x-scale is the fill (one follows at
// once, one 0.25 s late) and the number.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class TextMesh;
class SpriteRenderer;

class HPBar : public Behaviour {
 public:
  Ref<Transform> hpForeValue;
  Ref<Transform> hpCoreValue;
  Ref<Transform> hpBackgroundValue;
  Ref<TextMesh> hpTxt;  // may be absent
  double shownHp = 0;
  double maxHp = 0;

  void InitHPView(double hpValue);
  void SetValue(float scaleValue);
  void SetValueProgress(float progress);
  void Show(bool isVisible);

  // The pictures under hpBackgroundValue, active or not, found once: the bar's parts do not
  // change after it is built.
  const std::vector<SpriteRenderer*>& Pieces() const;

 private:
  mutable std::vector<SpriteRenderer*> pieces_;
  mutable const Transform* piecesOf_ = nullptr;
};

}  // namespace gh

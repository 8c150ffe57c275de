// The hit-point bar of a unit or base: two layers whose x-scale is the fill (one follows at
// once, one 0.25 s late) and the number.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class TextMesh;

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
};

}  // namespace gh

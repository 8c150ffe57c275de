// The hit-point bar of a unit or base: two layers whose x-scale is the fill (one follows at
// once, one 0.25 s late) and the number.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class TextMesh;
class SpriteRenderer;

class HPBar : public Behaviour {
 public:
  // What every frame's layout of the numbers reads comes first, near the behaviour's own flags.
  Ref<Transform> hpBackgroundValue;
  Ref<TextMesh> hpTxt;  // may be absent
  Ref<Transform> hpForeValue;
  Ref<Transform> hpCoreValue;
  double shownHp = 0;
  double maxHp = 0;

  void InitHPView(double hpValue);
  void SetValue(float scaleValue);
  void SetValueProgress(float progress);
  void Show(bool isVisible);

  // Whether the bar is on show: its root is active in the hierarchy. The root is most often the
  // bar's own object, whose flag the bar holds, and then nothing beyond the bar is read.
  bool OnShow() const {
    if (hpBackgroundValue == &transform()) return objectActive();
    const Transform* root = hpBackgroundValue.get();
    return root && root->gameObject().activeInHierarchy();
  }

  // The pictures under hpBackgroundValue, active or not, found once: the bar's parts do not
  // change after it is built.
  std::span<SpriteRenderer* const> Pieces() const;

 private:
  // A bar's few pictures are kept in the bar itself, so that reading them is not one more
  // block of memory away; a bar with more keeps them in morePieces_.
  static constexpr size_t kKeptPieces = 4;
  mutable std::array<SpriteRenderer*, kKeptPieces> pieces_{};
  mutable uint32_t pieceCount_ = 0;
  mutable const Transform* piecesOf_ = nullptr;
  mutable std::vector<SpriteRenderer*> morePieces_;
};

}  // namespace gh

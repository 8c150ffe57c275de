#include "game/controllers/hp_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/managers/common.h"

namespace gh {

namespace {
constexpr float kBarSeconds = 0.25f;  // each layer's move; the fore layer waits one move first
}

std::span<SpriteRenderer* const> HPBar::Pieces() const {
  const Transform* root = hpBackgroundValue.get();
  if (root != piecesOf_) {
    morePieces_.clear();
    if (root) root->gameObject().GetComponentsInChildren<SpriteRenderer>(morePieces_, true);
    pieceCount_ = uint32_t(morePieces_.size());
    if (pieceCount_ <= kKeptPieces) {
      std::copy(morePieces_.begin(), morePieces_.end(), pieces_.begin());
      morePieces_.clear();
    }
    piecesOf_ = root;
  }
  if (pieceCount_ > kKeptPieces) return morePieces_;
  return {pieces_.data(), pieceCount_};
}

void HPBar::InitHPView(double hpValue) {
  shownHp = hpValue;
  maxHp = hpValue;
  SetValue(1);
  if (TextMesh* text = hpTxt.get()) {
    text->sortingLayerName = "BattleForeground";
    text->sortingOrder = 10;
    text->text = Common::ConvertPrice(shownHp);
  }
}

void HPBar::SetValue(float scaleValue) {
  if (Transform* fore = hpForeValue.get()) fore->SetLocalScale({scaleValue, 1, 0});
  if (Transform* core = hpCoreValue.get()) core->SetLocalScale({scaleValue, 1, 0});
}

// The later tweens end later and decide where the bar stays; an earlier one that can only be
// overwritten from then on is let go when a later one begins (the layer's key).
void HPBar::SetValueProgress(float progress) {
  Tweener& tweens = scene().tweens();
  if (Transform* core = hpCoreValue.get())
    tweens.ScaleX(*core, progress, kBarSeconds).SetEase(Ease::kLinear).SetKey(core);
  if (Transform* fore = hpForeValue.get())
    tweens.ScaleX(*fore, progress, kBarSeconds)
        .SetEase(Ease::kLinear)
        .SetDelay(kBarSeconds)
        .SetKey(fore);
  shownHp = std::ceil(maxHp * double(progress));
  if (TextMesh* text = hpTxt.get()) text->text = Common::ConvertPrice(shownHp);
}

void HPBar::Show(bool isVisible) {
  if (Transform* root = hpBackgroundValue.get()) root->gameObject().SetActive(isVisible);
}

}  // namespace gh

/*
 * Shows the coin and gem balances and plays the fly-ins that lead up to a new value. A fly-in
 * sends its sprites to a target one after another; each goes back to its home place on landing,
 * and the last one makes the counter's icon swell. The counter text is rewritten at the top of
 * that swell, so the number changes when the flight has arrived. Start must have stored the home
 * places before the first flight.
 */
#include "game/ui/top_view.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/managers/audio_manager.h"
#include "game/managers/common.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

namespace {

void PlayCoinCollect() {
  if (AudioManager* audio = current::Audio()) audio->PlayCoinCollect();
}

// Hidden and back at its home place, ready for the next flight.
void Land(RectTransform* sprite, Vec3 home) {
  sprite->gameObject().SetActive(false);
  sprite->transform().SetPosition(home);
}

}  // namespace

// Gives the separate sprite fields an index for the loops; `k` must be below kCoinSprites, and the
// result is null when that sprite is not set.
RectTransform* TopView::CoinSprite(int k) const {
  const Ref<RectTransform>* sprites[kCoinSprites] = {&coinVfx1, &coinVfx2, &coinVfx3, &coinVfx4,
                                                     &coinVfx5};
  return sprites[k]->get();
}

RectTransform* TopView::GemSprite(int k) const {
  const Ref<RectTransform>* sprites[kGemSprites] = {&gemVfx1, &gemVfx2};
  return sprites[k]->get();
}

Vec3& TopView::CoinHome(int k) {
  Vec3* homes[kCoinSprites] = {&coinVfx1HomePos, &coinVfx2HomePos, &coinVfx3HomePos,
                               &coinVfx4HomePos, &coinVfx5HomePos};
  return *homes[k];
}

Vec3& TopView::GemHome(int k) {
  Vec3* homes[kGemSprites] = {&gemVfx1HomePos, &gemVfx2HomePos};
  return *homes[k];
}

// Remembers where each sprite rests, since a flight moves the sprite itself and Land needs the
// place to return it to.
void TopView::Start() {
  for (int k = 0; k < kCoinSprites; ++k)
    if (RectTransform* s = CoinSprite(k)) CoinHome(k) = s->transform().position();
  for (int k = 0; k < kGemSprites; ++k)
    if (RectTransform* s = GemSprite(k)) GemHome(k) = s->transform().position();
}

// Space and G start the two effects by hand.
void TopView::Update() {
  if (scene().input().GetKeyDown(Key::kSpace)) UpdateCoinPanelVfx();
  if (scene().input().GetKeyDown(Key::kG)) UpdateGemPanelVfx();
}

void TopView::InitView() {
  UpdateCoinTxt();
  UpdateGemTxt();
}

// Without a label or a data manager the old text simply stays.
void TopView::UpdateCoinTxt() {
  const DataManager* dm = current::Data();
  if (Text* t = coinCacheTxt.get(); t && dm) t->text = Common::ConvertPrice(dm->coinCache);
}

void TopView::UpdateGemTxt() {
  const DataManager* dm = current::Data();
  if (Text* t = gemCacheTxt.get(); t && dm) t->text = std::to_string(dm->gems);
}

// Sends the coins off 0.25 s apart, each flying for 0.5 s: the first lands at 0.5 s, the fifth at
// 1.5 s. The fifth then starts the bump, whose top at 1.75 s rewrites the counter. Without a
// target nothing flies.
void TopView::UpdateCoinPanelVfx() {
  RectTransform* target = targetTrs.get();
  if (!target) return;
  const Vec3 goal = target->transform().position();
  for (int k = 0; k < kCoinSprites; ++k) {
    RectTransform* sprite = CoinSprite(k);
    if (!sprite) continue;
    sprite->gameObject().SetActive(true);
    // The callback runs later, so it holds a Ref that can be tested then, not the bare pointer.
    Ref<RectTransform> s(sprite);
    const bool last = k == kCoinSprites - 1;
    scene()
        .tweens()
        .Move(sprite->transform(), goal, 0.5f)
        .SetDelay(0.25f * float(k))
        .OnComplete([this, s, k, last] {
          if (!s) return;
          Land(s.get(), CoinHome(k));
          // The last coin lands without a sound of its own, as CoinBumpTop plays it at the top of
          // the bump.
          if (last)
            Bump(coinImage.get(), &TopView::CoinBumpTop);
          else
            PlayCoinCollect();
        });
  }
}

// Works like the coin flight but faster: two gems 0.15 s apart, each flying for 0.25 s, land at
// 0.25 s and 0.4 s, and the counter changes at 0.65 s. Here the last gem sounds on landing as well
// as at the top of the bump.
void TopView::UpdateGemPanelVfx() {
  RectTransform* target = targetGemTrs.get();
  if (!target) return;
  const Vec3 goal = target->transform().position();
  for (int k = 0; k < kGemSprites; ++k) {
    RectTransform* sprite = GemSprite(k);
    if (!sprite) continue;
    sprite->gameObject().SetActive(true);
    Ref<RectTransform> s(sprite);
    const bool last = k == kGemSprites - 1;
    scene()
        .tweens()
        .Move(sprite->transform(), goal, 0.25f)
        .SetDelay(0.15f * float(k))
        .OnComplete([this, s, k, last] {
          if (!s) return;
          Land(s.get(), GemHome(k));
          PlayCoinCollect();
          if (last) Bump(gemImage.get(), &TopView::GemBumpTop);
        });
  }
}

// Swells the icon to 1.5 times its size in 0.25 s and then calls `atTop`. With no icon `atTop`
// runs at once, so the counter is still brought up to date.
void TopView::Bump(RectTransform* icon, void (TopView::*atTop)()) {
  if (!icon) {
    (this->*atTop)();
    return;
  }
  scene()
      .tweens()
      .Scale(icon->transform(), 1.5f, 0.25f)
      .SetEase(Ease::kBounceOut)
      .OnComplete([this, atTop] { (this->*atTop)(); });
}

// Starts the icon shrinking back to size 1 and updates the counter without waiting for it. The
// icon is tested again because Bump also calls this when there is none.
void TopView::CoinBumpTop() {
  if (RectTransform* icon = coinImage.get())
    scene().tweens().Scale(icon->transform(), 1, 0.25f).SetEase(Ease::kBounceOut);
  PlayCoinCollect();
  UpdateCoinTxt();
}

void TopView::GemBumpTop() {
  if (RectTransform* icon = gemImage.get())
    scene().tweens().Scale(icon->transform(), 1, 0.25f).SetEase(Ease::kBounceOut);
  PlayCoinCollect();
  UpdateGemTxt();
}

}  // namespace gh

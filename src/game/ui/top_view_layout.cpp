// The top bar: a dark strip across the top with the coin counter on the left, the tab's title in
// the middle and the gem counter on the right. The fly-in sprites wait, hidden, in a loose arc
// above the battle and fly up into their counters.
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ui_art.h"
#include "game/ui/home_screens.h"
#include "game/ui/top_view.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr float kBarHeight = 1920 - kTopBarBottom;

struct Counter {
  Image* icon;
  Text* text;
};

// A see-through pill with the icon standing on its left end and the amount beside it.
Counter MakeCounter(const Assets& assets, GameObject& bar, const char* name, Vec2 anchor, Vec2 pos,
                    float width, const std::string& sprite, Color textColor) {
  Image& pill =
      Panel(assets, bar, name, {.anchor = anchor, .size = {width, 92}, .pos = pos}, kInsetPanel);
  pill.raycastTarget = false;
  Image& icon = Icon(assets, pill.gameObject(), "Icon", sprite,
                     {.anchor = kLeft, .size = {104, 104}, .pos = {10, 0}});
  Text& text =
      Label(pill.gameObject(), "Amount",
            {.anchor = kLeft, .size = {width - 130, 80}, .pos = {118, 0}, .pivot = Vec2{0, 0.5f}},
            "0", {.fontSize = 50, .color = textColor, .alignment = TextAnchor::kMiddleLeft});
  return {&icon, &text};
}

RectTransform& FlySprite(const Assets& assets, GameObject& view, const char* name,
                         const std::string& sprite, float size, Vec2 pos) {
  Image& image = Icon(assets, view, name, sprite, {.size = {size, size}, .pos = pos});
  image.gameObject().SetActive(false);
  return *image.rectTransform();
}

}  // namespace

void BuildTopView(TopView& view, const Assets& assets) {
  GameObject& root = view.gameObject();
  Image& bar = Panel(assets, root, "Bar",
                     {.anchor = kTop, .size = {1064, kBarHeight - 8}, .pos = {0, -8}}, kSolidPanel);
  GameObject& strip = bar.gameObject();

  Counter coins =
      MakeCounter(assets, strip, "Coins", kLeft, {24, 0}, 350, ui_art::kCoin, kCoinText);
  Counter gems = MakeCounter(assets, strip, "Gems", kRight, {-24, 0}, 270, ui_art::kGem, kGemText);
  view.coinCacheTxt = *coins.text;
  view.gemCacheTxt = *gems.text;
  view.coinImage = *coins.icon->rectTransform();
  view.gemImage = *gems.icon->rectTransform();
  view.targetTrs = view.coinImage;
  view.targetGemTrs = view.gemImage;
  view.titleTxt = Label(strip, "Title", {.size = {360, 90}, .pos = {40, 0}}, "", {.fontSize = 58});

  const Vec2 coinHomes[TopView::kCoinSprites] = {
      {-200, 120}, {-100, 170}, {0, 190}, {100, 170}, {200, 120}};
  Ref<RectTransform>* coinSprites[TopView::kCoinSprites] = {
      &view.coinVfx1, &view.coinVfx2, &view.coinVfx3, &view.coinVfx4, &view.coinVfx5};
  for (int k = 0; k < TopView::kCoinSprites; ++k)
    *coinSprites[k] = FlySprite(assets, root, "CoinVfx", ui_art::kCoin, 96, coinHomes[k]);
  view.gemVfx1 = FlySprite(assets, root, "GemVfx", ui_art::kGem, 90, {-60, 200});
  view.gemVfx2 = FlySprite(assets, root, "GemVfx", ui_art::kGem, 90, {60, 200});
}

}  // namespace gh

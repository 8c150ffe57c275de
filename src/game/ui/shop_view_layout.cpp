// The shop's layout: one large card between the top bar and the tab bar. At its top the free
// gems, with the free ads left and the countdown to the next one; below them the three coin
// packs, each a row with its pile of coins, the amount and a green price key.
#include "game/ui/shop_view_layout.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/ui/shop_view.h"
#include "game/ui/tab_screen_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

// In the card's width of 1020 this leaves 40 on each side.
constexpr float kRowWidth = 940;
constexpr Color kSectionText{0.78f, 0.84f, 0.95f, 1};

// The title's box is as wide as a row, so its left-aligned text starts at the rows' left edge.
Text& Section(GameObject& card, const char* name, float y, const char* title) {
  return Label(card, name, {.anchor = kTop, .size = {kRowWidth, 70}, .pos = {0, y}}, title,
               {.fontSize = 46, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
}

// Builds the free-gem panel and stores its two changing labels and its button in the view.
// UpdateFreeAdsTxt and UpdateFreeAdsTimerTxt write to those labels later.
void BuildFreeGems(ShopView& view, const Assets& assets, GameObject& card) {
  Section(card, "FreeTitle", -40, "Free gems");
  Image& well = Panel(assets, card, "FreeGems",
                      {.anchor = kTop, .size = {kRowWidth, 400}, .pos = {0, -120}}, kInsetPanel);
  GameObject& w = well.gameObject();
  // With a centred pivot, x = 150 is the icon's middle measured from the panel's left edge; the
  // amount below uses the same x and so stays centred under it.
  Icon(assets, w, "Gem", ui_art::kGem,
       {.anchor = kLeft, .size = {180, 180}, .pos = {150, 40}, .pivot = kCenter});
  // Taken from the constant that EarnFreeCoin pays, so the label and the reward agree.
  Label(w, "Amount", {.anchor = kLeft, .size = {220, 90}, .pos = {150, -110}, .pivot = kCenter},
        "+" + std::to_string(ShopView::kFreeCoinGems), {.fontSize = 64, .color = kGemText});

  const TextStyle caption{
      .fontSize = 40, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft};
  Label(w, "LeftCaption", {.anchor = kLeft, .size = {300, 60}, .pos = {300, 120}}, "Free ads left",
        caption);
  view.freeAdsValueTxt =
      Label(w, "FreeAdsValueTxt", {.anchor = kLeft, .size = {300, 90}, .pos = {300, 50}}, "0",
            {.fontSize = 72, .color = kGemText, .alignment = TextAnchor::kMiddleLeft});
  Label(w, "NextCaption", {.anchor = kLeft, .size = {300, 60}, .pos = {300, -40}}, "Next free ad",
        caption);
  view.freeAdsTimerTxt =
      Label(w, "FreeAdsTimerTxt", {.anchor = kLeft, .size = {300, 90}, .pos = {300, -110}}, "",
            {.fontSize = 60, .alignment = TextAnchor::kMiddleLeft});

  // Its middle is 170 from the right edge and half its width is 150, which leaves a margin of 20.
  Button& watch =
      MakeButton(assets, w, "FreeCoinBtn",
                 {.anchor = kRight, .size = {300, 170}, .pos = {-170, 0}, .pivot = kCenter},
                 kBlueButton, "\u25B6 Watch");
  ShopView* shop = &view;
  watch.onClick.AddListener([shop] { shop->FreeCoin(); });
  view.freeCoinBtn = watch;
}

// Adds one pack row. The label and button are appended to the view's lists, so rows must be built
// in the order 0, 1, 2 for list positions to match pack indices.
void BuildPack(ShopView& view, const Assets& assets, GameObject& card, int32_t index, float y) {
  const std::string name = "Pack" + std::to_string(index);
  Image& row = Panel(assets, card, name.c_str(),
                     {.anchor = kTop, .size = {kRowWidth, 230}, .pos = {0, y}}, kInsetPanel);
  GameObject& r = row.gameObject();
  // A bigger pile for a bigger pack, centred on the same spot.
  for (int k = 0; k <= index; ++k) {
    // Spreads the coins evenly around zero. Pack 2 gets steps -1, 0 and 1, so x = 114, 150, 186
    // and y = -24, 0, 24; pack 0 gets the single step 0 and sits at (150, 0).
    const float step = float(k) - float(index) / 2;
    Icon(assets, r, "Coin", ui_art::kCoin,
         {.anchor = kLeft,
          .size = {130, 130},
          .pos = {150 + 36 * step, 24 * step},
          .pivot = kCenter});
  }
  view.coinValueTxt.push_back(
      Label(r, "CoinValueTxt", {.anchor = kLeft, .size = {330, 110}, .pos = {300, 0}}, "0",
            {.fontSize = 80, .color = kCoinText, .alignment = TextAnchor::kMiddleLeft}));

  // A copy of the shared style, changed for the price keys alone.
  ButtonStyle style = kGreenButton;
  style.label.fontSize = 60;
  style.label.alignment = TextAnchor::kMiddleRight;
  // The price comes from PackPrice, which PurchaseCoins also charges by. Right alignment and the
  // two trailing spaces keep the number clear of the gem at the key's left.
  Button& buy =
      MakeButton(assets, r, "BuyBtn",
                 {.anchor = kRight, .size = {300, 150}, .pos = {-170, 0}, .pivot = kCenter}, style,
                 std::to_string(ShopView::PackPrice(index)) + "  ");
  Icon(assets, buy.gameObject(), "Gem", ui_art::kGem,
       {.anchor = kLeft, .size = {92, 92}, .pos = {76, 10}, .pivot = kCenter});
  ShopView* shop = &view;
  // `index` is captured by value, so each button keeps its own pack number.
  buy.onClick.AddListener([shop, index] { shop->PurchaseCoins(index); });
  view.packButtons.push_back(buy);
}

}  // namespace

// Fills the card from top to bottom. Call it once per view, because BuildPack appends to the
// view's lists.
void BuildShopView(ShopView& view, const Assets& assets) {
  GameObject& card = TabScreenCard(assets, view.gameObject());

  BuildFreeGems(view, assets, card);
  Section(card, "PacksTitle", -560, "Coin packs");
  // Sets the number of packs: LoadCoinValue fills just the entries that exist, and PurchaseCoins
  // refuses an index beyond them.
  view.coinValue.assign(3, 0);
  // Rows 230 high at steps of 255 leave gaps of 25; they start at -650, -905 and -1160.
  for (int32_t i = 0; i < 3; ++i) BuildPack(view, assets, card, i, -650.0f - 255 * float(i));
}

}  // namespace gh

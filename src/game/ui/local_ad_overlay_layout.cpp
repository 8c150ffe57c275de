// The rewarded ad's look: a dark shade over the whole game that keeps taps off it, the
// countdown with its bar along the top, the close mark at the top right, and the house ad in a
// card in the middle: the game's name, a large picture, what it shows, and a key to play.
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/ui/local_ad_overlay.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

// Over every screen and over the no-ad overlay.
constexpr int kAdCanvasOrder = 60;
// At 96 percent opacity the game is barely seen through the shade.
constexpr Color kShade{0.03f, 0.04f, 0.07f, 0.96f};
constexpr Color kBarBack{1, 1, 1, 0.15f};
constexpr Color kBar{1.0f, 0.76f, 0.24f, 1};
constexpr Color kHintText{0.72f, 0.76f, 0.86f, 1};
constexpr Color kAdBadge{1.0f, 0.76f, 0.24f, 1};
// The rim repeats the gold of the badge and the countdown bar; radius and rim width keep the
// CardStyle defaults.
constexpr CardStyle kAdCard{.fill = {0.16f, 0.2f, 0.3f, 1}, .rim = {1.0f, 0.76f, 0.24f, 1}};

// Lays out the strip along the top and stores in `overlay` the parts that change while an ad runs:
// both texts, the bar and the close button. The texts are made empty, so nothing reads there until
// they are written through these references.
void BuildCountdown(LocalAdOverlay& overlay, const Assets& assets, GameObject& ad) {
  Image& badge = Panel(assets, ad, "AdBadge",
                       {.anchor = kTopLeft, .size = {110, 64}, .pos = {40, -60}}, kAdBadge);
  // The badge is decoration, so a tap on it goes on to the shade behind.
  badge.raycastTarget = false;
  Label(badge.gameObject(), "Label", {.size = {110, 64}}, "AD",
        {.fontSize = 38, .color = {0.2f, 0.12f, 0.02f, 1}});
  overlay.countdownTxt =
      Label(ad, "CountdownTxt", {.anchor = kTop, .size = {620, 80}, .pos = {0, -52}}, "",
            {.fontSize = 56});
  overlay.hintTxt = Label(ad, "HintTxt", {.anchor = kTop, .size = {700, 56}, .pos = {0, -130}}, "",
                          {.fontSize = 36, .color = kHintText, .bold = false});
  Plain(ad, "BarBack", {.anchor = kTop, .size = {1000, 14}, .pos = {0, -196}}, kBarBack)
      .raycastTarget = false;
  // Same anchor, size and position as BarBack, so the gold grows exactly over the pale track. Move
  // or resize the two together.
  Image& bar =
      Plain(ad, "CountdownBar", {.anchor = kTop, .size = {1000, 14}, .pos = {0, -196}}, kBar);
  bar.raycastTarget = false;
  // The fill amount counts only for a filled image, so the type is set along with the horizontal
  // method; 0 then starts the bar empty, and 0.5 would cover 500 of its 1000 units.
  bar.type = Image::Type::kFilled;
  bar.fillMethod = Image::FillMethod::kHorizontal;
  bar.SetFillAmount(0);
  overlay.countdownBar = bar;

  Image& close =
      Icon(assets, ad, "CloseBtn", ui_art::kClose,
           {.anchor = kTopRight, .size = {120, 120}, .pos = {-30, -30}, .pivot = kTopRight});
  // A button gets its taps through its image, so the mark has to be a raycast target.
  close.raycastTarget = true;
  Button& button = close.gameObject().AddComponent<Button>();
  // The listener runs long after this function has returned, so it keeps a pointer to the overlay
  // component, which sits on an ancestor of the button.
  LocalAdOverlay* self = &overlay;
  button.onClick.AddListener([self] { self->Close(); });
  overlay.closeBtn = button;
}

// Builds the ad's card and hands `overlay` the picture, headline, line and play button, so that
// one card can serve different ads; the game's name and the key's text are fixed here.
void BuildHouseAd(LocalAdOverlay& overlay, const Assets& assets, GameObject& ad) {
  GameObject& card =
      RoundedCard(assets, ad, "Card", {.size = {940, 1300}, .pos = {0, -60}}, kAdCard);
  Label(card, "Game", {.anchor = kTop, .size = {860, 120}, .pos = {0, -50}}, "GRAVELHORN",
        {.fontSize = 96, .color = kCoinText});
  Panel(assets, card, "PictureWell", {.anchor = kTop, .size = {560, 560}, .pos = {0, -210}},
        kInsetPanel)
      .raycastTarget = false;
  // 460 inside the well's 560 leaves 50 on either side, and starting 50 lower (-260 against -210)
  // keeps the same margin above.
  overlay.picture =
      Icon(assets, card, "Picture", "", {.anchor = kTop, .size = {460, 460}, .pos = {0, -260}});
  overlay.headlineTxt =
      Label(card, "HeadlineTxt", {.anchor = kTop, .size = {860, 90}, .pos = {0, -830}}, "",
            {.fontSize = 62});
  Text& line = Label(card, "LineTxt", {.anchor = kTop, .size = {820, 150}, .pos = {0, -930}}, "",
                     {.fontSize = 42, .color = kHintText, .bold = false});
  line.multiline = true;
  overlay.lineTxt = line;

  Button& play =
      MakeButton(assets, card, "PlayBtn", {.anchor = kBottom, .size = {560, 150}, .pos = {0, 60}},
                 kOrangeButton, "Play now");
  // ButtonLabel may give null, in which case the button keeps its style's own size.
  if (Text* label = ButtonLabel(play)) label->fontSize = 60;
  LocalAdOverlay* self = &overlay;
  play.onClick.AddListener([self] { self->Click(); });
  overlay.clickBtn = play;
}

}  // namespace

// Builds the whole overlay and returns its component. `network` and `assets` are kept by address,
// so both must outlive it. The component sits on the root, which stays active; just the "Ad" child
// below it is switched on and off.
LocalAdOverlay& BuildLocalAdOverlay(GameObject& parent, const Assets& assets,
                                    LocalAdNetwork& network) {
  GameObject& root = parent.scene().CreateObject("LocalAdOverlay", &parent.transform());
  root.AddComponent<RectTransform>();
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kAdCanvasOrder;
  canvas.Drive();
  auto& overlay = root.AddComponent<LocalAdOverlay>();
  overlay.network = &network;
  overlay.assets = &assets;

  RectTransform& ad = FillParent(root, "Ad");
  // Made before the countdown and the card, so that both are drawn over it.
  Plain(ad.gameObject(), "Shade", {}, kShade).gameObject().GetComponent<RectTransform>()->Stretch();
  BuildCountdown(overlay, assets, ad.gameObject());
  BuildHouseAd(overlay, assets, ad.gameObject());
  // Hidden once everything is built; adRoot is the handle that brings it back.
  ad.gameObject().SetActive(false);
  overlay.adRoot = ad.gameObject();
  return overlay;
}

}  // namespace gh

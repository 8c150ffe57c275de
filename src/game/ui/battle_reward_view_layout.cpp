/*
 * Builds the reward card and hands the view the pieces it needs later: the heading with its two
 * wordings and colours, the coin amount and the two buttons. The heading and amount set here are
 * placeholders until the view's InitView fills them in. Clicks on the buttons go straight to the
 * view's WatchAds and Close.
 */
#include "game/ui/battle_reward_view_layout.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/ui/battle_reward_view.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Vec2 kCardSize{860, 880};
constexpr Vec2 kKeySize{620, 170};
constexpr Color kWonBand{0.2f, 0.58f, 0.24f, 1};
constexpr Color kLostBand{0.72f, 0.2f, 0.18f, 1};
// Shared by the well, the icon and the amount, so that the three move together.
constexpr float kWellY = 130;

}  // namespace

void BuildBattleRewardView(BattleRewardView& view, const Assets& assets) {
  GameObject& v = view.gameObject();
  // The shade keeps taps off the battle behind the card.
  Plain(v, "Shade", {}, kShade).gameObject().GetComponent<RectTransform>()->Stretch();

  GameObject& card = RoundedCard(assets, v, "Card", {.size = kCardSize, .pos = {0, 40}});
  // Band and title share this place. Centred 80 below the card's top and 120 high, it covers 20 to
  // 140; the subtitle, 60 high around 175, begins at 145.
  const Place heading{.anchor = kTop, .size = {790, 120}, .pos = {0, -80}, .pivot = kCenter};
  Image& band = Plain(card, "TitleBand", heading, kWonBand);
  band.raycastTarget = false;
  view.titleBand = band;
  view.titleTxt = Label(card, "Title", heading, "", {.fontSize = 76});
  view.wonTitle = "Victory!";
  view.lostTitle = "Defeat";
  view.wonColor = kWonBand;
  view.lostColor = kLostBand;
  Label(card, "Subtitle", {.anchor = kTop, .size = {760, 60}, .pos = {0, -175}, .pivot = kCenter},
        "Coins collected", {.fontSize = 44});
  Panel(assets, card, "CoinWell", {.size = {700, 210}, .pos = {0, kWellY}}, kInsetPanel)
      .raycastTarget = false;
  Icon(assets, card, "CoinIcon", ui_art::kCoin, {.size = {150, 150}, .pos = {-220, kWellY}});
  // The left pivot and left alignment make the number start at -130, beside the icon, however many
  // digits it has.
  view.rewardTxt =
      Label(card, "RewardTxt", {.size = {420, 160}, .pos = {-130, kWellY}, .pivot = kLeft}, "0",
            {.fontSize = 110, .color = kCoinText, .alignment = TextAnchor::kMiddleLeft});

  // The two buttons are 170 high and sit 200 apart, which leaves a gap of 30.
  Button& ad = MakeButton(assets, card, "WatchAdsBtn", {.size = kKeySize, .pos = {0, -80}},
                          kBlueButton, "\u25B6  x2");
  if (Text* label = ButtonLabel(ad)) label->fontSize = 72;
  // The listener keeps a plain reference to the view, so the view has to outlive the button, which
  // is built under the view's own object.
  ad.onClick.AddListener([&view] { view.WatchAds(); });
  view.watchAdsBtn = ad;

  Button& take = MakeButton(assets, card, "CloseBtn", {.size = kKeySize, .pos = {0, -280}},
                            kGreenButton, "Collect");
  take.onClick.AddListener([&view] { view.Close(); });
  view.closeBtn = take;
}

}  // namespace gh

/*
 * Builds the battle controls, the wave banner and the coins' flight as children of the view's
 * object. The builders share only the view: what changes during a battle is reached through the
 * view's fields, or through the UnitGameView on each unit key. Presses come back through
 * listeners, to the view's WatchAds or a unit key's GenerateUnit. The banner, the bonus-food key
 * and the tutorial pointer start inactive and stay unseen until activated.
 */
#include "game/ui/battle_view_layout.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/ui/battle_view.h"
#include "game/ui/flying_coin.h"
#include "game/ui/tutorial_animation.h"
#include "game/ui/ui_kit.h"
#include "game/ui/unit_game_view.h"

namespace gh {

namespace {

using namespace ui;

// Below the lane: the food and coin counters, the unit keys, the bonus-food key.
constexpr float kCounterRowY = 690;
// The counters fill y 690 to 806, ending 10 pixels short of the lane, which starts near 816.
constexpr Vec2 kCounterSize{470, 116};
constexpr float kUnitRowY = 330;
constexpr Vec2 kUnitKeySize{240, 290};
// A key's width of 240 plus a gap of 16; a step under 240 would make neighbours overlap.
constexpr float kUnitKeyStep = 256;
constexpr float kFirstUnitKeyX = 156;  // centre of the first key
constexpr float kBonusKeyY = 120;
// Across the middle of the lane.
constexpr float kBannerY = 1068;
// Centred on kBannerY by its left-middle pivot, the banner covers y 983 to 1153.
constexpr float kBannerHeight = 170;
constexpr Vec2 kCoinSize{72, 72};

constexpr Color kWaveBlue{0.13f, 0.42f, 0.86f, 1};
constexpr Color kWaveRed{0.86f, 0.16f, 0.12f, 1};
constexpr Color kFoodBar{0.6f, 0.9f, 0.28f, 1};
constexpr Color kCostText{0.24f, 0.16f, 0.08f, 1};
constexpr Color kMask{0.2f, 0.22f, 0.26f, 0.66f};
constexpr ButtonStyle kUnitKey{
    {0.98f, 0.9f, 0.7f, 1}, {0.8f, 0.7f, 0.5f, 1}, kDisabledKey, {.fontSize = 50}};

void Hide(GameObject& o) {
  o.SetActive(false);
}

void BuildFoodCounter(const Assets& assets, BattleView& view) {
  Image& panel =
      Panel(assets, view.gameObject(), "FoodCounter",
            {.anchor = kBottomLeft, .size = kCounterSize, .pos = {30, kCounterRowY}}, kDarkPanel);
  GameObject& p = panel.gameObject();
  Icon(assets, p, "FoodIcon", ui_art::kFood,
       {.anchor = kLeft, .size = {88, 88}, .pos = {62, 0}, .pivot = kCenter});
  view.foodTxt = Label(p, "FoodTxt", {.anchor = kBottomLeft, .size = {320, 64}, .pos = {124, 46}},
                       "0", {.fontSize = 56, .alignment = TextAnchor::kMiddleLeft});
  Plain(p, "FoodBarBack", {.anchor = kBottomLeft, .size = {316, 24}, .pos = {126, 18}}, kInsetPanel)
      .raycastTarget = false;
  Image& bar = Plain(p, "FoodProductionProgress",
                     {.anchor = kBottomLeft, .size = {310, 26}, .pos = {134, 24}}, kFoodBar);
  bar.raycastTarget = false;
  // A filled image shows a fraction of itself, so progress is set through the fill amount while
  // the rectangle keeps its size.
  bar.type = Image::Type::kFilled;
  bar.fillMethod = Image::FillMethod::kHorizontal;
  bar.SetFillAmount(0);
  view.foodProductionProgress = bar;
}

void BuildCoinCounter(const Assets& assets, BattleView& view) {
  Image& panel =
      Panel(assets, view.gameObject(), "CoinCounter",
            {.anchor = kBottomRight, .size = kCounterSize, .pos = {-30, kCounterRowY}}, kDarkPanel);
  GameObject& p = panel.gameObject();
  // Centred pivot, so the landing bump grows the icon about its middle.
  Image& icon = Icon(assets, p, "CoinImage", ui_art::kCoin,
                     {.anchor = kLeft, .size = {88, 88}, .pos = {62, 0}, .pivot = kCenter});
  view.coinImage = icon.gameObject().GetComponent<RectTransform>();
  view.coinInGameTxt =
      Label(p, "CoinInGameTxt", {.anchor = kLeft, .size = {320, 90}, .pos = {124, 0}}, "0",
            {.fontSize = 60, .color = kCoinText, .alignment = TextAnchor::kMiddleLeft});
}

// The slot sets both the key's place and its unitIndex: slot 0 is centred at x 156, slot 2 at 156
// + 2 * 256 = 668.
UnitGameView& BuildUnitKey(const Assets& assets, BattleView& view, int slot) {
  const float x = kFirstUnitKeyX + kUnitKeyStep * float(slot);
  const std::string name = "UnitGameView" + std::to_string(slot);
  Button& key = MakeButton(
      assets, view.gameObject(), name.c_str(),
      {.anchor = kBottomLeft, .size = kUnitKeySize, .pos = {x, kUnitRowY}, .pivot = kBottom},
      kUnitKey);
  GameObject& k = key.gameObject();
  auto& item = k.AddComponent<UnitGameView>();
  item.unitIndex = slot;
  item.unitIcon = Icon(assets, k, "UnitIcon", ui_art::kDisc,
                       {.anchor = kTop, .size = {196, 196}, .pos = {0, -16}});
  // Icon and cost meet near the key's middle: the icon's right edge stops 6 pixels left of it, and
  // the number starts on it.
  Icon(assets, k, "FoodIcon", ui_art::kFood,
       {.anchor = kBottom, .size = {56, 56}, .pos = {-6, 20}, .pivot = kBottomRight});
  item.foodTxt = Label(
      k, "FoodTxt", {.anchor = kBottom, .size = {110, 60}, .pos = {0, 18}, .pivot = kBottomLeft},
      "0", {.fontSize = 50, .color = kCostText, .alignment = TextAnchor::kMiddleLeft});
  // Added after the icon and the cost so that it covers them. The sprite for the same key size
  // gives the tint the key's shape, and with raycastTarget off the taps still reach the key.
  Image& mask = Plain(k, "MaskItem", {.size = kUnitKeySize}, kMask);
  mask.gameObject().GetComponent<RectTransform>()->Stretch();
  mask.sprite = assets.SpriteFor(ui_art::ButtonSpriteFor(kUnitKeySize));
  mask.raycastTarget = false;
  item.maskItem = mask.gameObject();
  // The capture refers to the component itself, not to the local name, and that component sits on
  // the same object as the button.
  key.onClick.AddListener([&item] { item.GenerateUnit(); });
  return item;
}

// Runs from left to right: the badge spans x 22 to 118, the food icon 132 to 228, and the texts
// follow from 234. The listener holds a reference to the view, which must outlive the key.
void BuildBonusFoodKey(const Assets& assets, BattleView& view) {
  Button& key =
      MakeButton(assets, view.gameObject(), "FoodRewardBtn",
                 {.anchor = kBottom, .size = {440, 160}, .pos = {0, kBonusKeyY}}, kOrangeButton);
  GameObject& k = key.gameObject();
  // A play badge says the food comes with a video.
  Image& badge = Icon(assets, k, "AdBadge", ui_art::kDisc,
                      {.anchor = kLeft, .size = {96, 96}, .pos = {70, 6}, .pivot = kCenter});
  badge.color = Color(0.2f, 0.12f, 0.05f, 0.85f);
  Label(badge.gameObject(), "Play", {.size = {96, 96}, .pos = {4, 0}}, "\u25B6", {.fontSize = 48});
  Icon(assets, k, "FoodIcon", ui_art::kFood,
       {.anchor = kLeft, .size = {96, 96}, .pos = {180, 6}, .pivot = kCenter});
  Label(k, "Plus", {.anchor = kLeft, .size = {50, 90}, .pos = {234, 6}}, "+",
        {.fontSize = 64, .alignment = TextAnchor::kMiddleLeft});
  view.foodRewardTxt =
      Label(k, "FoodRewardTxt", {.anchor = kLeft, .size = {140, 90}, .pos = {294, 6}}, "0",
            {.fontSize = 64, .alignment = TextAnchor::kMiddleLeft});
  key.onClick.AddListener([&view] { view.WatchAds(); });
  view.foodRewardBtn = key;
  Hide(k);
}

void BuildTutorialPointer(const Assets& assets, BattleView& view) {
  // A hand tapping the first unit key: its tip rests inside the key's top and bobs down onto the
  // key's middle, its top just under the counters.
  const float tipAtRest = kUnitRowY + kUnitKeySize.y - 55;
  // The bottom pivot makes pos the hand's tip: 330 + 290 - 55 = 565, and its 125 pixels end at
  // 690, where the counters begin.
  RectTransform& holder = Element(view.gameObject(), "ArrowObj",
                                  {.anchor = kBottomLeft,
                                   .size = {100, 125},
                                   .pos = {kFirstUnitKeyX + 10, tipAtRest},
                                   .pivot = kBottom});
  Icon(assets, holder.gameObject(), "Pointer", ui_art::kPointer, {.size = {100, 125}});
  holder.gameObject().AddComponent<TutorialAnimation>();
  view.arrowObj = holder.gameObject();
  Hide(holder.gameObject());
}

// Panel and text are siblings in the same place, not parent and child, and both start inactive
// with alpha 0. Showing the banner therefore means activating and fading in each of them.
void BuildWaveBanner(BattleView& view) {
  view.normalWaveColor = kWaveBlue;
  view.finalWaveColor = kWaveRed;
  const Place across{
      .anchor = kBottomLeft, .size = {1080, kBannerHeight}, .pos = {0, kBannerY}, .pivot = kLeft};
  Image& panel = Plain(view.gameObject(), "WavePanel", across, kWaveBlue.WithAlpha(0));
  panel.raycastTarget = false;
  view.wavePanel = panel;
  Text& text = Label(view.gameObject(), "WaveTxt", across, "", {.fontSize = 96});
  text.color = Color::White().WithAlpha(0);
  view.waveTxt = text;
  Hide(panel.gameObject());
  Hide(text.gameObject());
}

// Drawn last, so coins fly over every control. The landing place is a child of the coins'
// parent, at the centre of the counter's icon.
void BuildCoinFlight(const Assets& assets, BattleView& view) {
  RectTransform& root = FillParent(view.gameObject(), "CoinRootPanel");
  view.coinRootPanel = root;
  // SpawnCoin subtracts a coin's local position from this one's, which gives a true path only
  // while both have the same parent.
  RectTransform& target = Element(root.gameObject(), "TargetRoot", {.size = {10, 10}});
  const Vec2 landing = view.coinImage->worldCenter();
  target.transform().SetPosition({landing.x, landing.y, 0});
  view.targetRoot = target;

  auto sprite = assets.SpriteFor(ui_art::kCoin);
  // The sprite is captured by value, so the recipe needs nothing of this call once it returns.
  // SpawnCoin relies on two of the parts: sizeDelta, which keeps a coin's centre 100 + 72 / 2 =
  // 136 pixels from the edges, and FlyingCoin, which it starts.
  view.coinPrefab = {"FlyingCoin", [sprite](GameObject& coin) {
                       coin.AddComponent<RectTransform>().sizeDelta = kCoinSize;
                       auto& image = coin.AddComponent<Image>(sprite);
                       image.raycastTarget = false;
                       coin.AddComponent<FlyingCoin>();
                     }};
}

}  // namespace

// Later children draw over earlier ones, so the banner goes first and the coins last. The coin
// counter must precede the flight, which reads coinImage for its landing place. Keys are added in
// slot order, so in an array that starts empty the position equals unitIndex.
void BuildBattleView(BattleView& view, const Assets& assets) {
  BuildWaveBanner(view);
  BuildFoodCounter(assets, view);
  BuildCoinCounter(assets, view);
  for (int slot = 0; slot < kUnitSlots; ++slot)
    view.unitGameViewArr.push_back(BuildUnitKey(assets, view, slot));
  BuildBonusFoodKey(assets, view);
  BuildTutorialPointer(assets, view);
  BuildCoinFlight(assets, view);
}

}  // namespace gh

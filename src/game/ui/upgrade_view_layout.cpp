// The upgrade screen's layout: one large card between the top bar and the tab bar, with the two
// sub-tab keys across its top. The upgrades sub-tab holds the food and base rows (picture, name,
// value, and a price key tinted by whether the coins pay it), the four unit slots one under
// another, and the power panel; the evolution sub-tab the age now and the next one side by side,
// the price, the evolve key and what evolving resets.
#include "game/ui/upgrade_view_layout.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/configs/icon_config.h"
#include "game/configs/stage_config.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/ui/tab_screen_card.h"
#include "game/ui/tutorial_animation.h"
#include "game/ui/ui_kit.h"
#include "game/ui/unlock_unit_view.h"
#include "game/ui/upgrade_view.h"

namespace gh {

namespace {

using namespace ui;

constexpr float kRowWidth = 940;
constexpr float kRowHeight = 180;
constexpr float kSlotHeight = 150;
constexpr Vec2 kPriceKeySize{310, 140};
constexpr Color kSectionText{0.78f, 0.84f, 0.95f, 1};
constexpr Color kDimText{0.55f, 0.6f, 0.7f, 1};
constexpr Color kActiveTab{1.0f, 0.7f, 0.2f, 1};
constexpr Color kLockedSlot{0.02f, 0.03f, 0.05f, 0.7f};
constexpr Color kOpenSlot{0.2f, 0.28f, 0.42f, 1};
// A buy key's face takes the tint of affordability; pressing darkens whatever tint it has.
constexpr ButtonStyle kPriceKey{
    Color::White(), {0.78f, 0.78f, 0.78f, 1}, kDisabledKey, {.fontSize = 54}};

void Hide(GameObject& o) {
  o.SetActive(false);
}

// A sub-tab's content over the whole card, shown or hidden through its canvas group.
CanvasGroup& SubTab(GameObject& card, const char* name) {
  RectTransform& area = FillParent(card, name);
  return area.gameObject().AddComponent<CanvasGroup>();
}

// A sub-tab key: a clear area that takes the tap, over its selected and unselected looks.
Button& SubTabKey(const Assets& assets, GameObject& card, const char* name, float x,
                  const char* title, Ref<GameObject>& active, Ref<GameObject>& inactive) {
  const Place place{.anchor = kTop, .size = {455, 120}, .pos = {x, -30}};
  Image& area = Plain(card, name, place, Color::Clear());
  Button& key = area.gameObject().AddComponent<Button>();
  GameObject& k = area.gameObject();
  Image& on = Panel(assets, k, "Active", {.size = place.size}, kActiveTab);
  on.raycastTarget = false;
  Label(on.gameObject(), "Label", {.size = place.size}, title, {.fontSize = 54});
  Image& off = Panel(assets, k, "Inactive", {.size = place.size}, kInsetPanel);
  off.raycastTarget = false;
  Label(off.gameObject(), "Label", {.size = place.size}, title,
        {.fontSize = 54, .color = kDimText});
  active = on.gameObject();
  inactive = off.gameObject();
  return key;
}

// A price key: the coin and the price on a face tinted by the screen.
Button& PriceKey(const Assets& assets, GameObject& parent, const char* name, const Place& place,
                 Ref<Text>& price) {
  Button& key = MakeButton(assets, parent, name, place, kPriceKey);
  GameObject& k = key.gameObject();
  const float lift = place.size.y * 0.06f;
  Icon(assets, k, "Coin", ui_art::kCoin,
       {.anchor = kLeft, .size = {84, 84}, .pos = {62, lift}, .pivot = kCenter});
  price = Label(k, "Price",
                {.anchor = kLeft, .size = {place.size.x - 120, place.size.y}, .pos = {112, lift}},
                "0", {.fontSize = 54, .alignment = TextAnchor::kMiddleLeft});
  return key;
}

// One upgrade: its picture, its name and current value, and the price key.
Image& UpgradeRow(const Assets& assets, GameObject& tab, const char* name, float y,
                  const std::string& icon, const char* title, Ref<Text>& value, Ref<Text>& price,
                  Ref<Image>& face) {
  Image& row = Panel(assets, tab, name,
                     {.anchor = kTop, .size = {kRowWidth, kRowHeight}, .pos = {0, y}}, kInsetPanel);
  GameObject& r = row.gameObject();
  Icon(assets, r, "Icon", icon,
       {.anchor = kLeft, .size = {120, 120}, .pos = {90, 0}, .pivot = kCenter});
  Label(r, "Title", {.anchor = kLeft, .size = {400, 60}, .pos = {170, 36}}, title,
        {.fontSize = 42, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
  value = Label(r, "Value", {.anchor = kLeft, .size = {400, 80}, .pos = {170, -32}}, "",
                {.fontSize = 60, .alignment = TextAnchor::kMiddleLeft});
  Button& key = PriceKey(
      assets, r, "BuyBtn",
      {.anchor = kRight, .size = kPriceKeySize, .pos = {-180, 0}, .pivot = kCenter}, price);
  face = *key.gameObject().GetComponent<Image>();
  return row;
}

// A stat of an open slot: its icon and its number, in a row the slot shows or hides whole.
Text& StatRow(const Assets& assets, GameObject& slot, const char* name, float x,
              const std::string& icon) {
  RectTransform& row =
      Element(slot, name, {.anchor = kLeft, .size = {250, 64}, .pos = {x, -34}, .pivot = kLeft});
  GameObject& r = row.gameObject();
  Icon(assets, r, "Icon", icon,
       {.anchor = kLeft, .size = {68, 68}, .pos = {30, 0}, .pivot = kCenter});
  return Label(r, "Value", {.anchor = kLeft, .size = {180, 64}, .pos = {72, 0}}, "",
               {.fontSize = 44, .alignment = TextAnchor::kMiddleLeft});
}

UnlockUnitView& UnitSlot(const Assets& assets, GameObject& tab, const IconConfig& icons,
                         int32_t slot, float y) {
  const std::string name = "UnlockUnitView" + std::to_string(slot);
  RectTransform& holder =
      Element(tab, name.c_str(), {.anchor = kTop, .size = {kRowWidth, kSlotHeight}, .pos = {0, y}});
  GameObject& h = holder.gameObject();
  auto& item = h.AddComponent<UnlockUnitView>();
  item.unitIndex = slot;
  const Place whole{.size = {kRowWidth, kSlotHeight}};
  Image& locked = Panel(assets, h, "LockFrame", whole, kLockedSlot);
  Label(locked.gameObject(), "Locked", {.anchor = kLeft, .size = {360, 70}, .pos = {170, 0}},
        "Locked", {.fontSize = 46, .color = kDimText, .alignment = TextAnchor::kMiddleLeft});
  item.lockFrame = locked;
  item.unlockFrame = Panel(assets, h, "UnlockFrame", whole, kOpenSlot);

  auto& icon = Element(h, "UnitIcon",
                       {.anchor = kLeft, .size = {130, 130}, .pos = {80, 0}, .pivot = kCenter})
                   .gameObject()
                   .AddComponent<RawImage>();
  icon.raycastTarget = false;
  item.unitIcon = icon;
  item.unitName = Label(h, "UnitName", {.anchor = kLeft, .size = {520, 64}, .pos = {170, 34}}, "",
                        {.fontSize = 48, .alignment = TextAnchor::kMiddleLeft});
  item.damageTxt = StatRow(assets, h, "DamageRow", 170, icons.damageIcon);
  item.hpTxt = StatRow(assets, h, "HpRow", 430, icons.healthIcon);

  Button& key = PriceKey(assets, h, "UnlockBtn",
                         {.anchor = kRight, .size = {310, 120}, .pos = {-180, 0}, .pivot = kCenter},
                         item.unlockPrice);
  key.onClick.AddListener([&item] { item.UnlockItem(); });
  item.unlockBtn = *key.gameObject().GetComponent<Image>();
  return item;
}

// The two card multipliers the player's units fight with.
void PowerPanel(const Assets& assets, UpgradeView& view, GameObject& tab, const IconConfig& icons,
                float y) {
  Image& panel = Panel(assets, tab, "PowerPanel",
                       {.anchor = kTop, .size = {kRowWidth, 140}, .pos = {0, y}}, kInsetPanel);
  GameObject& p = panel.gameObject();
  Label(p, "Title", {.anchor = kLeft, .size = {220, 70}, .pos = {36, 0}}, "Power",
        {.fontSize = 46, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
  auto stat = [&](const char* name, float x, const std::string& icon) -> Text& {
    RectTransform& group =
        Element(p, name, {.anchor = kLeft, .size = {320, 100}, .pos = {x, 0}, .pivot = kLeft});
    GameObject& g = group.gameObject();
    Icon(assets, g, "Icon", icon,
         {.anchor = kLeft, .size = {96, 96}, .pos = {42, 0}, .pivot = kCenter});
    Label(g, "Times", {.anchor = kLeft, .size = {40, 90}, .pos = {96, 0}}, "\u00D7",
          {.fontSize = 52, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
    return Label(g, "Value", {.anchor = kLeft, .size = {180, 90}, .pos = {136, 0}}, "1.00",
                 {.fontSize = 60, .alignment = TextAnchor::kMiddleLeft});
  };
  view.damageValueTxt = stat("Damage", 250, icons.damageIcon);
  view.healthValueTxt = stat("Health", 600, icons.healthIcon);
}

// The hand over the food key: its tip rests on the key's top edge and bobs down onto its face,
// on the right of the price, which stays readable.
void TutorialPointer(const Assets& assets, UpgradeView& view, GameObject& foodRow) {
  const float keyX = kRowWidth / 2 - 180;
  const Vec2 size{136, 170};
  RectTransform& holder = Element(foodRow, "ArrowObj",
                                  {.anchor = kCenter,
                                   .size = size,
                                   .pos = {keyX + 90, kPriceKeySize.y / 2 - 10},
                                   .pivot = kBottom});
  Icon(assets, holder.gameObject(), "Pointer", ui_art::kPointer, {.size = size});
  holder.gameObject().AddComponent<TutorialAnimation>();
  view.arrowObj = holder.gameObject();
  Hide(holder.gameObject());
}

void BuildUpgradesTab(UpgradeView& view, const Assets& assets, GameObject& card,
                      const IconConfig& icons) {
  CanvasGroup& group = SubTab(card, "UpgradesTab");
  view.upgradesTab = group;
  GameObject& tab = group.gameObject();
  Image& food = UpgradeRow(assets, tab, "FoodProduction", -175, ui_art::kFood, "Food production",
                           view.foodProductionSpeedTxt, view.foodProductionUpgradePriceTxt,
                           view.foodProductionBtn);
  view.FoodProductionButton()->onClick.AddListener([&view] { view.UpgradeFoodProduction(); });
  UpgradeRow(assets, tab, "BaseHealth", -370, icons.healthIcon, "Base health",
             view.baseHealthSpeedTxt, view.baseHealthUpgradePriceTxt, view.baseHealthBtn);
  view.BaseHealthButton()->onClick.AddListener([&view] { view.UpgradeBaseHealth(); });

  Label(tab, "UnitsTitle", {.anchor = kTop, .size = {kRowWidth, 60}, .pos = {0, -566}}, "Units",
        {.fontSize = 46, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
  for (int32_t slot = 0; slot < kUnitSlots; ++slot)
    view.unitViewArr.push_back(
        UnitSlot(assets, tab, icons, slot, -636.0f - (kSlotHeight + 12) * float(slot)));

  PowerPanel(assets, view, tab, icons, -1300);
  TutorialPointer(assets, view, food.gameObject());
}

// One age: a caption, its emblem at the sprite's own size (shown larger), and its name.
void AgePanel(const Assets& assets, GameObject& tab, const char* name, float x, const char* caption,
              Ref<Image>& icon, Ref<Text>& ageName) {
  Image& panel =
      Panel(assets, tab, name, {.anchor = kTop, .size = {420, 560}, .pos = {x, -190}}, kInsetPanel);
  GameObject& p = panel.gameObject();
  Label(p, "Caption", {.anchor = kTop, .size = {380, 70}, .pos = {0, -30}}, caption,
        {.fontSize = 46, .color = kSectionText});
  RectTransform& frame = Element(p, "IconFrame", {.size = {128, 128}, .pos = {0, 10}});
  frame.transform().SetLocalScale({2.2f, 2.2f, 1});
  Image& emblem = Icon(assets, frame.gameObject(), "Icon", ui_art::kDisc, {.size = {128, 128}});
  icon = emblem;
  ageName = Label(p, "Name", {.anchor = kBottom, .size = {400, 80}, .pos = {0, 40}}, "",
                  {.fontSize = 52});
}

void BuildEvolutionTab(UpgradeView& view, const Assets& assets, GameObject& card) {
  CanvasGroup& group = SubTab(card, "EvolutionTab");
  view.evolutionTab = group;
  GameObject& tab = group.gameObject();
  AgePanel(assets, tab, "CurrentAge", -245, "Now", view.currentAgeIcon, view.currentAgeName);
  AgePanel(assets, tab, "NextAge", 245, "Next", view.nextAgeIcon, view.nextAgeName);
  Label(tab, "Towards", {.anchor = kTop, .size = {70, 100}, .pos = {0, -420}}, "\u25B6",
        {.fontSize = 60, .color = kActiveTab});

  Image& price = Panel(assets, tab, "Price",
                       {.anchor = kTop, .size = {kRowWidth, 160}, .pos = {0, -790}}, kInsetPanel);
  GameObject& p = price.gameObject();
  Label(p, "Caption", {.anchor = kLeft, .size = {300, 70}, .pos = {40, 0}}, "Price",
        {.fontSize = 46, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
  Icon(assets, p, "Coin", ui_art::kCoin, {.anchor = kCenter, .size = {100, 100}, .pos = {-60, 0}});
  view.priceUpgradeAgeTxt =
      Label(p, "PriceUpgradeAgeTxt", {.anchor = kLeft, .size = {400, 100}, .pos = {540, 0}}, "0",
            {.fontSize = 72, .color = kCoinText, .alignment = TextAnchor::kMiddleLeft});

  ButtonStyle style = kGreenButton;
  style.label.fontSize = 76;
  Button& evolve =
      MakeButton(assets, tab, "EvolutionBtn",
                 {.anchor = kTop, .size = {620, 190}, .pos = {0, -1000}}, style, "Evolve");
  evolve.onClick.AddListener([&view] { view.Evolute(); });
  view.evolutionBtn = evolve;

  const TextStyle note{.fontSize = 40, .color = kSectionText, .bold = false};
  Label(tab, "Resets", {.anchor = kTop, .size = {kRowWidth, 60}, .pos = {0, -1230}},
        "Coins, upgrades and unit slots start over.", note);
  Label(tab, "Keeps", {.anchor = kTop, .size = {kRowWidth, 60}, .pos = {0, -1295}},
        "Gems and cards are kept.", note);
}

}  // namespace

void BuildUpgradeView(UpgradeView& view, const Assets& assets, const IconConfig& icons) {
  GameObject& card = TabScreenCard(assets, view.gameObject());

  view.upgradesTabBtn = SubTabKey(assets, card, "UpgradesTabBtn", -237, "Upgrades",
                                  view.upgradesActiveBtn, view.upgradesInactiveBtn);
  view.upgradesTabBtn->onClick.AddListener([&view] { view.SelectUpgradeTab(); });
  view.evolutionTabBtn = SubTabKey(assets, card, "EvolutionTabBtn", 237, "Evolution",
                                   view.evolutionActiveBtn, view.evolutionInactiveBtn);
  view.evolutionTabBtn->onClick.AddListener([&view] { view.SelectEvolutionTab(); });

  BuildUpgradesTab(view, assets, card, icons);
  BuildEvolutionTab(view, assets, card);
  view.SelectUpgradeTabNoSound();
}

}  // namespace gh

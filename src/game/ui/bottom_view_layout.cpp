// The tab bar: a solid strip along the bottom of the canvas split into five equal slots. Each slot
// holds a rounded fill that grows upwards out of the strip while its tab is selected, the tab's
// icon (or a padlock) on it, and for the upgrade and battle tabs the tutorial's hand above it,
// bobbing down onto the icon. A tap anywhere in a slot presses its tab.
#include "game/ui/bottom_view_layout.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/color_config.h"
#include "game/content/ui_art.h"
#include "game/content/ui_art_tabs.h"
#include "game/ui/bottom_view.h"
#include "game/ui/tutorial_animation.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr float kSlotWidth = 1080.0f / 5;
constexpr Vec2 kFillSize{196, 160};
constexpr float kFillBottom = 16;
constexpr float kStripHeight = 196;
constexpr float kIconSize = 124;
constexpr Vec2 kPointerSize{112, 140};
// The hand's tip rests a little above the fill and bobs 100 pixels down onto the icon.
constexpr float kPointerTip = 196;

struct TabLook {
  const char* name;
  const char* icon;
  Ref<BottomTabItem> BottomView::*item;
  void (BottomView::*press)();
  bool pointer;
};

// In the bar's order, left to right.
const TabLook kLooks[] = {
    {"SettingTab", ui_art::kTabSetting, &BottomView::settingTab, &BottomView::ShowSetting, false},
    {"UpgradeTab", ui_art::kTabUpgrade, &BottomView::upgradeTab, &BottomView::ShowUpgrade, true},
    {"BattleTab", ui_art::kSwords, &BottomView::battleTab, &BottomView::ShowBattle, true},
    {"CardTab", ui_art::kTabCard, &BottomView::cardTab, &BottomView::ShowCardCollection, false},
    {"StoreTab", ui_art::kTabShop, &BottomView::storeTab, &BottomView::ShowShop, false},
};

GameObject& CentredIcon(const Assets& assets, GameObject& slot, const char* name,
                        const std::string& sprite) {
  RectTransform& group = Element(slot, name,
                                 {.anchor = kBottom,
                                  .size = {kIconSize, kIconSize},
                                  .pos = {0, kFillBottom + kFillSize.y / 2},
                                  .pivot = kCenter});
  Icon(assets, group.gameObject(), "Icon", sprite, {.size = {kIconSize, kIconSize}});
  return group.gameObject();
}

GameObject& Pointer(const Assets& assets, GameObject& slot) {
  RectTransform& holder =
      Element(slot, "Arrow", {.anchor = kBottom, .size = kPointerSize, .pos = {0, kPointerTip}});
  Icon(assets, holder.gameObject(), "Hand", ui_art::kPointer, {.size = kPointerSize});
  holder.gameObject().AddComponent<TutorialAnimation>();
  holder.gameObject().SetActive(false);
  return holder.gameObject();
}

BottomTabItem& BuildItem(BottomView& view, const Assets& assets, GameObject& bar, int index,
                         const ColorConfig& colors) {
  const TabLook& look = kLooks[index];
  // The slot's own rectangle is clear but catches taps, so the whole slot presses the tab.
  Image& hit = Plain(bar, look.name,
                     {.anchor = kBottomLeft,
                      .size = {kSlotWidth, kTabBarHeight},
                      .pos = {kSlotWidth * (float(index) + 0.5f), 0},
                      .pivot = kBottom},
                     Color::Clear());
  GameObject& slot = hit.gameObject();
  auto& item = slot.AddComponent<BottomTabItem>();

  Image& fill =
      Panel(assets, slot, "RectFill",
            {.anchor = kBottom, .size = kFillSize, .pos = {0, kFillBottom}}, colors.UiBackground);
  fill.raycastTarget = false;
  item.rectFill = fill;
  item.mainIconObj = CentredIcon(assets, slot, "MainIcon", look.icon);
  GameObject& lock = CentredIcon(assets, slot, "Lock", ui_art::kLock);
  lock.SetActive(false);
  item.lockObj = lock;
  if (look.pointer) item.arrowObj = Pointer(assets, slot);

  auto& button = slot.AddComponent<Button>();
  button.targetGraphic = fill;
  button.colors.disabled = Color::White();  // no flicker while the bar fades in
  BottomView* bottom = &view;
  auto press = look.press;
  button.onClick.AddListener([bottom, press] { (bottom->*press)(); });
  item.tabButton = button;
  return item;
}

}  // namespace

void BuildBottomView(BottomView& view, const Assets& assets, const ColorConfig& tabColors) {
  GameObject& root = view.gameObject();
  Panel(assets, root, "Strip", {.anchor = kBottom, .size = {1072, kStripHeight}, .pos = {0, 6}},
        kSolidPanel);
  GameObject& bar =
      Element(root, "Tabs", {.anchor = kBottom, .size = {1080, kTabBarHeight}}).gameObject();
  for (int i = 0; i < 5; ++i) view.*(kLooks[i].item) = BuildItem(view, assets, bar, i, tabColors);
}

}  // namespace gh

// The settings screen: one large card between the top bar and the tab bar. At its top the three
// switch rows (an icon, the name, and the switch at the right), below them the three link keys,
// each with its icon.
#include "game/ui/setting_view_layout.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ui_art.h"
#include "game/content/ui_art_tabs.h"
#include "game/ui/setting_view.h"
#include "game/ui/tab_screen_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr float kRowWidth = 940;
constexpr float kRowHeight = 180;
constexpr Vec2 kSwitchSize{240, 120};
constexpr Vec2 kLinkSize{780, 150};
constexpr Color kSectionText{0.78f, 0.84f, 0.95f, 1};

void Section(GameObject& card, const char* name, float y, const char* title) {
  Label(card, name, {.anchor = kTop, .size = {kRowWidth, 70}, .pos = {0, y}}, title,
        {.fontSize = 46, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
}

// One face of a switch: its picture with its word on the side away from the knob.
GameObject& Face(const Assets& assets, GameObject& key, const char* name, const char* sprite,
                 const char* word, float wordX) {
  GameObject& face = FillParent(key, name).gameObject();
  Icon(assets, face, "Track", sprite, {.size = kSwitchSize});
  Label(face, "Word", {.size = {110, 80}, .pos = {wordX, 0}}, word, {.fontSize = 40});
  return face;
}

struct SwitchRow {
  const char* name;
  const char* icon;
  const char* title;
  Ref<GameObject> SettingView::*on;
  Ref<GameObject> SettingView::*off;
  Ref<Button> SettingView::*button;
  void (SettingView::*flip)();
};

const SwitchRow kSwitches[] = {
    {"Music", ui_art::kMusic, "Music", &SettingView::musicOn, &SettingView::musicOff,
     &SettingView::musicBtn, &SettingView::ToggleMusic},
    {"Sound", ui_art::kSound, "Sound", &SettingView::soundOn, &SettingView::soundOff,
     &SettingView::soundBtn, &SettingView::ToggleSound},
    {"Vibration", ui_art::kVibration, "Vibration", &SettingView::vibrationOn,
     &SettingView::vibrationOff, &SettingView::vibrationBtn, &SettingView::ToggleHaptic},
};

void BuildSwitchRow(SettingView& view, const Assets& assets, GameObject& card, const SwitchRow& s,
                    float y) {
  Image& row = Panel(assets, card, s.name,
                     {.anchor = kTop, .size = {kRowWidth, kRowHeight}, .pos = {0, y}}, kInsetPanel);
  GameObject& r = row.gameObject();
  Icon(assets, r, "Icon", s.icon,
       {.anchor = kLeft, .size = {120, 120}, .pos = {100, 0}, .pivot = kCenter});
  Label(r, "Name", {.anchor = kLeft, .size = {420, 90}, .pos = {190, 0}}, s.title,
        {.fontSize = 60, .alignment = TextAnchor::kMiddleLeft});

  // A clear key over the two faces: the faces only show the state.
  Image& hit =
      Plain(r, "Switch", {.anchor = kRight, .size = kSwitchSize, .pos = {-40, 0}}, Color::Clear());
  GameObject& key = hit.gameObject();
  view.*(s.on) = Face(assets, key, "On", ui_art::kSwitchOn, "ON", -46);
  view.*(s.off) = Face(assets, key, "Off", ui_art::kSwitchOff, "OFF", 46);
  auto& button = key.AddComponent<Button>();
  button.targetGraphic = hit;
  SettingView* settings = &view;
  auto flip = s.flip;
  button.onClick.AddListener([settings, flip] { (settings->*flip)(); });
  view.*(s.button) = button;
}

struct LinkKey {
  const char* name;
  const char* icon;
  const char* label;
  Ref<Button> SettingView::*button;
  void (SettingView::*open)();
};

const LinkKey kLinks[] = {
    {"RateUs", ui_art::kStar, "Rate us", &SettingView::rateBtn, &SettingView::RateUs},
    {"Privacy", ui_art::kShield, "Privacy policy", &SettingView::privacyBtn, &SettingView::Privacy},
    {"Forum", ui_art::kForum, "Join the forum", &SettingView::redditBtn, &SettingView::JoinReddit},
};

void BuildLinkKey(SettingView& view, const Assets& assets, GameObject& card, const LinkKey& l,
                  float y) {
  ButtonStyle style = kBlueButton;
  style.label.fontSize = 56;
  Button& key = MakeButton(assets, card, l.name, {.anchor = kTop, .size = kLinkSize, .pos = {0, y}},
                           style, l.label);
  Icon(assets, key.gameObject(), "Icon", l.icon,
       {.anchor = kLeft, .size = {100, 100}, .pos = {80, 6}, .pivot = kCenter});
  SettingView* settings = &view;
  auto open = l.open;
  key.onClick.AddListener([settings, open] { (settings->*open)(); });
  view.*(l.button) = key;
}

}  // namespace

void BuildSettingView(SettingView& view, const Assets& assets) {
  GameObject& card = TabScreenCard(assets, view.gameObject());

  Section(card, "SwitchesTitle", -40, "Sound and vibration");
  for (int i = 0; i < 3; ++i)
    BuildSwitchRow(view, assets, card, kSwitches[i], -120.0f - (kRowHeight + 20) * float(i));
  Section(card, "LinksTitle", -760, "More");
  for (int i = 0; i < 3; ++i) BuildLinkKey(view, assets, card, kLinks[i], -850.0f - 185 * float(i));
}

}  // namespace gh

// The interface kit every screen is built with: panels, labels, icons and buttons placed in the
// 1080 × 1920 portrait canvas (canvas pixels, origin bottom left, y up), drawn with the sprites
// of game/content/ui_art.h. A missing sprite leaves a plain rectangle, never a failure.
//
//   using namespace gh::ui;
//   Image& bar = Panel(assets, view, "Bar", {.anchor = kTop, .size = {1080, 150}}, kDarkPanel);
//   Label(bar.gameObject(), "Title", {.size = {400, 80}}, "Battle", {.fontSize = 56});
//   Button& go = MakeButton(assets, view, "Go",
//                           {.anchor = kBottom, .size = {560, 190}, .pos = {0, 330}},
//                           kGreenButton, "Battle");
//   go.onClick.AddListener([&] { home.GoBattle(); });
//   scene.input().Tap(TapPoint(go));  // a test or the bot pressing it
//
// Place: `anchor` is a point of the parent's rectangle (0..1 each way), `pivot` the point of the
// element put there (the anchor's own by default), `pos` the pivot's offset from the anchor and
// `size` the element's size. Elements are placed against the real canvas even while a scene is
// still being built. Elements made by the kit do not catch taps, except panels and plain
// rectangles (which stop taps from reaching what lies below them) and buttons.
//
// Buttons are white shapes coloured by their state: `normal`, `pressed` while held, `disabled`
// while not interactable (their label dims then too).
#pragma once

#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/render/text_anchor.h"

namespace gh {

class Assets;
class GameObject;
class Component;
class RectTransform;
class Image;
class Text;
class Button;

namespace ui {

struct Place {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 size{100, 100};
  Vec2 pos{0, 0};
  std::optional<Vec2> pivot{};  // the anchor's point when not given
};

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct TextStyle {
  int fontSize = 40;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::kMiddleCenter;
  bool bold = true;
};

struct ButtonStyle {
  Color normal;
  Color pressed;
  Color disabled;
  TextStyle label;
};

// The game's colours: dark see-through cards over the battle, solid ones for the bars that sit
// over the sky (a cloud or a planet drifting behind would show as a smudge), bright keys to press.
inline constexpr Color kDarkPanel{0.09f, 0.11f, 0.16f, 0.82f};
inline constexpr Color kSolidPanel{0.15f, 0.19f, 0.26f, 1};
inline constexpr Color kInsetPanel{0.03f, 0.04f, 0.07f, 0.55f};
inline constexpr Color kCoinText{1.0f, 0.86f, 0.32f, 1};
inline constexpr Color kGemText{0.55f, 0.92f, 1.0f, 1};
inline constexpr Color kDisabledKey{0.48f, 0.5f, 0.54f, 1};
inline constexpr ButtonStyle kGreenButton{
    {0.36f, 0.86f, 0.3f, 1}, {0.24f, 0.64f, 0.2f, 1}, kDisabledKey, {.fontSize = 64}};
inline constexpr ButtonStyle kOrangeButton{
    {1.0f, 0.7f, 0.2f, 1}, {0.8f, 0.52f, 0.12f, 1}, kDisabledKey, {.fontSize = 48}};
inline constexpr ButtonStyle kBlueButton{
    {0.34f, 0.66f, 1.0f, 1}, {0.22f, 0.46f, 0.78f, 1}, kDisabledKey, {.fontSize = 48}};
inline constexpr ButtonStyle kRedButton{
    {1.0f, 0.38f, 0.32f, 1}, {0.76f, 0.24f, 0.2f, 1}, kDisabledKey, {.fontSize = 48}};

// An empty element: a group to place others in, or a point to aim at.
RectTransform& Element(GameObject& parent, const char* name, const Place& place);
// An empty element covering its parent.
RectTransform& FillParent(GameObject& parent, const char* name);
// A rounded card tinted `color`; it catches taps.
Image& Panel(const Assets& assets, GameObject& parent, const char* name, const Place& place,
             Color color);
// A plain rectangle of `color` (a shade, a bar); it catches taps.
Image& Plain(GameObject& parent, const char* name, const Place& place, Color color);
// A picture of ui_art (or any sprite id), in its own colours.
Image& Icon(const Assets& assets, GameObject& parent, const char* name, const std::string& sprite,
            const Place& place);
Text& Label(GameObject& parent, const char* name, const Place& place, std::string text,
            const TextStyle& style = {});
// A key with a centred label (none when `label` is empty), interactable.
Button& MakeButton(const Assets& assets, GameObject& parent, const char* name, const Place& place,
                   const ButtonStyle& style, std::string label = {});
// The label MakeButton gave the button; null if it has none.
Text* ButtonLabel(const Button& button);

// The canvas point at the centre of an element's rectangle, where a tap presses it.
Vec2 TapPoint(const Component& element);

}  // namespace ui
}  // namespace gh

/*
 * Builds the kit's elements on top of one another: Element makes a child object with its
 * rectangle, Plain adds an image to it, and Panel, Icon and MakeButton start from Plain and choose
 * the sprite, while Label puts a text on a bare Element. The parent's scene creates each object. A
 * labelled button also gets a small behaviour that matches its label to the button's state on each
 * update.
 */
#include "game/ui/ui_kit.h"

#include <utility>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"

namespace gh::ui {

namespace {

// Dims a button's label while the button cannot be pressed, so a grey key reads as unusable.
class LabelDimmer : public Behaviour {
 public:
  Ref<Button> button;
  Ref<Text> label;
  // The label's full-strength colour. Update writes it back each time, so a colour set directly on
  // the Text is soon overwritten.
  Color color;

  void Update() override {
    Button* b = button.get();
    Text* t = label.get();
    if (!b || !t) return;
    // Starting from the full colour matters: scaling the current alpha would fade a disabled label
    // further on each update, to 0.55, then 0.30, then 0.17.
    t->color = color;
    if (!b->IsInteractable()) t->color.a *= 0.55f;
  }
};

// While a scene is being built its canvas covers the screen only once it goes live; elements are
// placed against their parent's rectangle when made, so the canvas is laid over the screen first.
GameObject& Child(GameObject& parent, const char* name) {
  if (Canvas* canvas = parent.GetComponentInParent<Canvas>()) canvas->Drive();
  return parent.scene().CreateObject(name, &parent.transform());
}

// The lip of the button sprite takes the bottom of the key: labels sit on the face above it.
constexpr float kLipShare = 0.06f;

}  // namespace

RectTransform& Element(GameObject& parent, const char* name, const Place& place) {
  auto& rt = Child(parent, name).AddComponent<RectTransform>();
  // With the anchor as default pivot an element sits inside the edge it is tied to: kRight with
  // pos {-24, 0} leaves its right side 24 pixels short of the parent's.
  rt.Set(place.anchor, place.pivot.value_or(place.anchor), place.size, place.pos);
  return rt;
}

RectTransform& FillParent(GameObject& parent, const char* name) {
  auto& rt = Child(parent, name).AddComponent<RectTransform>();
  rt.Stretch();
  return rt;
}

Image& Plain(GameObject& parent, const char* name, const Place& place, Color color) {
  auto& image = Element(parent, name, place).gameObject().AddComponent<Image>();
  image.color = color;
  return image;
}

Image& Panel(const Assets& assets, GameObject& parent, const char* name, const Place& place,
             Color color) {
  Image& image = Plain(parent, name, place, color);
  image.sprite = assets.SpriteFor(ui_art::PanelSpriteFor(place.size));
  return image;
}

Image& Icon(const Assets& assets, GameObject& parent, const char* name, const std::string& sprite,
            const Place& place) {
  Image& image = Plain(parent, name, place, Color::White());
  image.sprite = assets.SpriteFor(sprite);
  // Lets a tap on the picture through to whatever lies behind it.
  image.raycastTarget = false;
  return image;
}

Text& Label(GameObject& parent, const char* name, const Place& place, std::string text,
            const TextStyle& style) {
  auto& label = Element(parent, name, place).gameObject().AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = style.fontSize;
  label.color = style.color;
  label.alignment = style.alignment;
  label.bold = style.bold;
  label.multiline = false;
  label.raycastTarget = false;
  return label;
}

Button& MakeButton(const Assets& assets, GameObject& parent, const char* name, const Place& place,
                   const ButtonStyle& style, std::string label) {
  Image& face = Plain(parent, name, place, Color::White());
  face.sprite = assets.SpriteFor(ui_art::ButtonSpriteFor(place.size));
  GameObject& obj = face.gameObject();
  auto& button = obj.AddComponent<Button>();
  button.targetGraphic = face;
  button.colors.normal = style.normal;
  button.colors.pressed = style.pressed;
  button.colors.disabled = style.disabled;
  // A button without text gets neither child nor dimmer, so ButtonLabel finds nothing on it.
  if (label.empty()) return button;

  // The label is as tall as the key and is raised by 6% of that height: 11.4 pixels on a key 190
  // high.
  const float lift = place.size.y * kLipShare;
  Text& text = Label(obj, "Label", {.size = {place.size.x - 24, place.size.y}, .pos = {0, lift}},
                     std::move(label), style.label);
  auto& dimmer = obj.AddComponent<LabelDimmer>();
  dimmer.button = button;
  dimmer.label = text;
  dimmer.color = style.label.color;
  return button;
}

Text* ButtonLabel(const Button& button) {
  // Searches by the name MakeButton gives the child; the two strings must stay the same.
  Transform* t = button.transform().Find("Label");
  return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

Vec2 TapPoint(const Component& element) {
  const auto* rt = element.gameObject().GetComponent<RectTransform>();
  return rt ? rt->worldCenter() : element.transform().position().xy();
}

}  // namespace gh::ui

// The home screen: the big Battle button low on the screen, under the battlefield, and the
// tutorial's hand above it, bobbing down onto it.
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ui_art.h"
#include "game/ui/home_screens.h"
#include "game/ui/home_view.h"
#include "game/ui/tutorial_animation.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr const char* kBattleButton = "BattleButton";
constexpr Vec2 kBattleSize{600, 200};
constexpr float kBattleBottom = 300;

}  // namespace

void BuildHomeView(HomeView& view, const Assets& assets) {
  GameObject& root = view.gameObject();
  ButtonStyle style = kGreenButton;
  style.label.fontSize = 84;
  Button& battle = MakeButton(assets, root, kBattleButton,
                              {.anchor = kBottom, .size = kBattleSize, .pos = {0, kBattleBottom}},
                              style, "Battle");
  HomeView* home = &view;
  battle.onClick.AddListener([home] { home->GoBattle(); });
  Icon(assets, battle.gameObject(), "Swords", ui_art::kSwords,
       {.anchor = kLeft, .size = {120, 120}, .pos = {30, 12}});

  // The fingertip rests just above the button and bobs 100 pixels down onto it.
  RectTransform& arrow = Element(
      root, "Arrow",
      {.anchor = kBottom, .size = {150, 188}, .pos = {60, kBattleBottom + kBattleSize.y + 70}});
  Icon(assets, arrow.gameObject(), "Hand", ui_art::kPointer, {.size = {150, 188}});
  arrow.gameObject().AddComponent<TutorialAnimation>();
  arrow.gameObject().SetActive(false);
  view.arrowObj = arrow.gameObject();
}

Button* BattleButtonOf(const HomeView& view) {
  Transform* t = view.transform().Find(kBattleButton);
  return t ? t->gameObject().GetComponent<Button>() : nullptr;
}

}  // namespace gh

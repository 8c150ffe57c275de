/*
 * Stands a rounded card on the tab bar's room: bottom anchor and pivot put its lower edge at
 * kTabBarRoom, and the height is what remains up to 20 below kTopBarBottom.
 */
#include "game/ui/tab_screen_card.h"

#include "game/ui/bottom_view_layout.h"
#include "game/ui/home_screens.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

GameObject& TabScreenCard(const Assets& assets, GameObject& root) {
  const float top = kTopBarBottom - 20;
  return RoundedCard(assets, root, "Card",
                     {.anchor = ui::kBottom,
                      .size = {kTabScreenCardWidth, top - kTabBarRoom},
                      .pos = {0, kTabBarRoom},
                      .pivot = ui::kBottom});
}

}  // namespace gh

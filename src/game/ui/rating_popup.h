// The popup that asks the player to rate the game, opened after a won battle while they have not
// rated: Rate (the store's review, and the popup goes), Share (the invitation text), More games
// (the maker's page) and a close mark. It has a canvas of its own, over every screen, and starts
// switched off.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Assets;
class Button;
class GameObject;
class RateController;

inline constexpr const char* kRatingTitle = "Enjoying Gravelhorn?";
inline constexpr const char* kRatingMessage =
    "A rating on the store helps other players find the game. It only takes a moment!";

// The popup's controls, for the headless player and the tests.
class RatingPopup : public Behaviour {
 public:
  Ref<Button> rateBtn, shareBtn, moreGamesBtn, closeBtn;
};

// Made under `parent` (not under another canvas, so that it draws on top); its controls call
// `rate`, which must live as long as the popup.
GameObject& BuildRatingPopup(GameObject& parent, const Assets& assets, RateController& rate);

}  // namespace gh

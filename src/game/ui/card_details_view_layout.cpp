// The card details popup: a shade over the whole screen and a card that bounces in. From the
// top: the close key in the corner, the name and rarity, the picture, the description, the level
// with the copies bar, the stat the card raises with its factor now and after the next level,
// and the level-up key, grey until the copies are full.
#include "game/ui/card_details_view_layout.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/content/ui_art_cards.h"
#include "game/ui/card_copies_bar.h"
#include "game/ui/card_details_view.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kSectionText = kCardSectionText;
constexpr Color kNextText{0.55f, 1.0f, 0.55f, 1};
constexpr Vec2 kCardSize{940, 1380};
constexpr float kRowWidth = 860;

void BuildHeading(CardDetailsView& view, const Assets& assets, GameObject& card) {
  view.cardNameTxt =
      Label(card, "CardNameTxt", {.anchor = kTop, .size = {700, 90}, .pos = {0, -40}}, "",
            {.fontSize = 68});
  view.cardRareTxt =
      Label(card, "CardRareTxt", {.anchor = kTop, .size = {700, 60}, .pos = {0, -130}}, "",
            {.fontSize = 46});
  view.cardIcon = Icon(assets, card, "CardIcon", ui_art::kDisc,
                       {.anchor = kTop, .size = {330, 330}, .pos = {0, -200}});
  Text& description = Label(card, "CardDescriptionTxt",
                            {.anchor = kTop, .size = {kRowWidth, 110}, .pos = {0, -545}}, "",
                            {.fontSize = 42, .color = kSectionText, .bold = false});
  description.multiline = true;
  view.cardDescriptionTxt = description;
}

void BuildLevel(CardDetailsView& view, const Assets& assets, GameObject& card) {
  RectTransform& row =
      Element(card, "LevelRow", {.anchor = kTop, .size = {kRowWidth, 80}, .pos = {0, -680}});
  GameObject& r = row.gameObject();
  view.cardLevelTxt = Label(r, "CardLevelTxt", {.anchor = kLeft, .size = {260, 80}}, "",
                            {.fontSize = 54, .alignment = TextAnchor::kMiddleLeft});
  const CopiesBar bar = MakeCopiesBar(r, "CardProgressBar",
                                      {.anchor = kLeft, .size = {470, 64}, .pos = {270, 0}}, 4, 46);
  view.cardProgressBar = bar.fill;
  view.cardProgressTxt = bar.copies;
  Image& arrow = Icon(assets, r, "UpgradeArrow", ui_art::kLevelUp,
                      {.anchor = kRight, .size = {96, 96}, .pos = {0, 0}});
  arrow.gameObject().SetActive(false);
  view.upgradeArrow = arrow;
}

// The stat with its icon on the upper line; the factor now and after the next level below.
void BuildStat(CardDetailsView& view, const Assets& assets, GameObject& card) {
  Image& well = Panel(assets, card, "StatPanel",
                      {.anchor = kTop, .size = {kRowWidth, 290}, .pos = {0, -785}}, kInsetPanel);
  GameObject& w = well.gameObject();
  view.cardFactorIcon = Icon(assets, w, "CardFactorIcon", ui_art::kDisc,
                             {.anchor = kTopLeft, .size = {110, 110}, .pos = {40, -20}});
  view.cardFactorDescriotionTxt = Label(w, "CardFactorDescriotionTxt",
                                        {.anchor = kTopLeft, .size = {640, 120}, .pos = {175, -15}},
                                        "", {.fontSize = 46, .alignment = TextAnchor::kMiddleLeft});

  const TextStyle caption{.fontSize = 40, .color = kSectionText};
  for (float x : {-200.0f, 200.0f})
    Label(w, x < 0 ? "NowCaption" : "NextCaption",
          {.anchor = kBottom, .size = {260, 50}, .pos = {x, 112}, .pivot = kCenter},
          x < 0 ? "Now" : "Next level", caption);
  view.currentFactor =
      Label(w, "CurrentFactor",
            {.anchor = kBottom, .size = {260, 70}, .pos = {-200, 48}, .pivot = kCenter}, "",
            {.fontSize = 58});
  Label(w, "To", {.anchor = kBottom, .size = {100, 70}, .pos = {0, 48}, .pivot = kCenter}, "\u2192",
        {.fontSize = 58, .color = kSectionText});
  view.nextFactor = Label(
      w, "NextFactor", {.anchor = kBottom, .size = {260, 70}, .pos = {200, 48}, .pivot = kCenter},
      "", {.fontSize = 58, .color = kNextText});
}

void BuildKeys(CardDetailsView& view, const Assets& assets, GameObject& card) {
  Button& up =
      MakeButton(assets, card, "UpgradeBtn",
                 {.anchor = kBottom, .size = {560, 170}, .pos = {0, 70}}, kGreenButton, "Level up");
  up.interactable = false;
  CardDetailsView* popup = &view;
  up.onClick.AddListener([popup] { popup->NextLevelCard(); });
  view.upgradeBtn = up;

  Button& close =
      MakeButton(assets, card, "CloseBtn",
                 {.anchor = kTopRight, .size = {110, 110}, .pos = {-20, -20}}, kRedButton);
  Icon(assets, close.gameObject(), "Close", ui_art::kClose, {.size = {96, 96}, .pos = {0, 4}});
  close.onClick.AddListener([popup] { popup->HideView(); });
  view.closeBtn = close;
}

}  // namespace

void BuildCardDetailsView(CardDetailsView& view, const Assets& assets) {
  GameObject& v = view.gameObject();
  // The shade keeps taps off the card screen behind the popup.
  Plain(v, "Shade", {}, kShade).gameObject().GetComponent<RectTransform>()->Stretch();
  GameObject& card = RoundedCard(assets, v, "Card", {.size = kCardSize, .pos = {0, -10}});
  view.rootTrans = card.transform();
  BuildHeading(view, assets, card);
  BuildLevel(view, assets, card);
  BuildStat(view, assets, card);
  BuildKeys(view, assets, card);
}

}  // namespace gh

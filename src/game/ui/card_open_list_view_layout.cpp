// The card-opening result: a shade over the whole screen and a card with the heading, the tiles
// of the cards drawn (five to a row, centred) and the key that closes it.
#include "game/ui/card_open_list_view_layout.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/ui/card_open_list_view.h"
#include "game/ui/rounded_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

// Translucent black, so the screens behind stay visible but dimmed.
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kHeading{1.0f, 0.84f, 0.4f, 1};
constexpr Vec2 kCardSize{980, 960};
constexpr Vec2 kTileSize{170, 240};
// Room for two full rows: five tiles and four gaps of 20 take 5 * 170 + 4 * 20 = 930 across, and
// two rows take 2 * 240 + 20 = 500 down. A change to the tile size or the spacing must be carried
// over here.
constexpr Vec2 kTilesSize{930, 500};

// The template keeps only a pointer to the assets and uses it whenever a tile is built, so the
// assets must outlive the prefab.
Prefab TileTemplate(const Assets& assets) {
  const Assets* a = &assets;
  return {"CardOpenView", [a](GameObject& tile) {
            tile.AddComponent<RectTransform>().sizeDelta = kTileSize;
            auto& view = tile.AddComponent<CardOpenView>();
            view.cardIcon = Icon(*a, tile, "CardIcon", ui_art::kDisc,
                                 {.anchor = kTop, .size = {166, 166}, .pos = {0, -2}});
            view.totalTxt =
                Label(tile, "TotalTxt", {.anchor = kBottom, .size = {170, 66}, .pos = {0, 2}}, "",
                      {.fontSize = 56, .color = kHeading});
          }};
}

}  // namespace

// Makes no tiles itself: it hands the view the template and the grid root, and the tiles come with
// the first result.
void BuildCardOpenListView(CardOpenListView& view, const Assets& assets) {
  GameObject& v = view.gameObject();
  // The shade keeps taps off everything behind the result.
  Plain(v, "Shade", {}, kShade).gameObject().GetComponent<RectTransform>()->Stretch();
  GameObject& card = RoundedCard(assets, v, "Card", {.size = kCardSize, .pos = {0, 40}});
  Label(card, "Title", {.anchor = kTop, .size = {860, 110}, .pos = {0, -40}}, "Cards drawn",
        {.fontSize = 72, .color = kHeading});

  // The tiles take 180 to 680 below the card's top. The close button's top edge is at 960 - 60 -
  // 170 = 730, which leaves 50 between them.
  RectTransform& root =
      Element(card, "CardOpenViewRoot", {.anchor = kTop, .size = kTilesSize, .pos = {0, -180}});
  auto& grid = root.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = kTileSize;
  grid.spacing = {20, 20};
  grid.constraint = GridLayoutGroup::Constraint::kFixedColumnCount;
  grid.constraintCount = 5;
  grid.childAlignment = TextAnchor::kMiddleCenter;
  view.cardOpenViewRoot = root;
  view.cardOpenViewPrefab = TileTemplate(assets);

  Button& close =
      MakeButton(assets, card, "CloseBtn", {.anchor = kBottom, .size = {480, 170}, .pos = {0, 60}},
                 kGreenButton, "OK");
  // A plain pointer is enough for the listener, since the button is built under the view's own
  // object.
  CardOpenListView* result = &view;
  close.onClick.AddListener([result] { result->HideView(); });
  view.closeBtn = close;
}

}  // namespace gh

// The card screen: one large card between the top bar and the tab bar. At its top the power
// panel with the damage and health multipliers; below it the grid of owned cards, four to a row;
// at the bottom the two buys, one card and ten cards, with their gem prices.
#include "game/ui/card_collection_view_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/configs/game_data.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"
#include "game/content/ui_art_cards.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/card_copies_bar.h"
#include "game/ui/card_view.h"
#include "game/ui/tab_screen_card.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr float kRowWidth = 940;
constexpr Color kSectionText = kCardSectionText;
constexpr Color kCellColor{0.2f, 0.25f, 0.35f, 1};

// The grid: four cells to a row, three rows at full size; more cards shrink the cells so that
// every card keeps a place.
constexpr int kColumns = 4;
constexpr Vec2 kGridSize{960, 970};
constexpr Vec2 kFullCell{225, 310};
constexpr float kCellGap = 20;
constexpr float kGridTop = -215;

struct Pill {
  const char* name;
  const char* caption;
  SpriteRef icon;
  float x;
};

Text& PowerPill(const Assets& assets, GameObject& panel, const Pill& pill) {
  RectTransform& half =
      Element(panel, pill.name, {.anchor = kLeft, .size = {450, 130}, .pos = {pill.x, 0}});
  GameObject& h = half.gameObject();
  Icon(assets, h, "Icon", pill.icon,
       {.anchor = kLeft, .size = {104, 104}, .pos = {70, 0}, .pivot = kCenter});
  Label(h, "Caption", {.anchor = kLeft, .size = {300, 54}, .pos = {140, 30}}, pill.caption,
        {.fontSize = 40, .color = kSectionText, .alignment = TextAnchor::kMiddleLeft});
  return Label(h, "Value", {.anchor = kLeft, .size = {300, 70}, .pos = {140, -28}}, "1.00",
               {.fontSize = 60, .alignment = TextAnchor::kMiddleLeft});
}

void BuildPowerPanel(CardCollectionView& view, const Assets& assets, const GameData& data,
                     GameObject& card) {
  Image& panel = Panel(assets, card, "PowerPanel",
                       {.anchor = kTop, .size = {kRowWidth, 160}, .pos = {0, -30}}, kInsetPanel);
  GameObject& p = panel.gameObject();
  view.damageValueTxt =
      PowerPill(assets, p, {"Damage", "Unit damage", data.iconConfig.damageIcon, 10});
  view.healthValueTxt =
      PowerPill(assets, p, {"Health", "Unit health", data.iconConfig.healthIcon, 480});
}

Vec2 CellSize(size_t cards) {
  const int rows = std::max(3, int((cards + kColumns - 1) / kColumns));
  const float byHeight = (kGridSize.y - kCellGap * float(rows - 1)) / float(rows);
  const float scale = std::min(1.0f, byHeight / kFullCell.y);
  return kFullCell * scale;
}

// A cell of the grid at `size`; its parts scale with it.
Prefab CellTemplate(const Assets& assets, Vec2 size) {
  const Assets* a = &assets;
  return {"CardView", [a, size](GameObject& cell) {
            const float s = size.y / kFullCell.y;
            auto font = [s](float px) { return int(std::lround(px * s)); };
            cell.AddComponent<RectTransform>().sizeDelta = size;
            auto& face = cell.AddComponent<Image>(a->SpriteFor(ui_art::PanelSpriteFor(size)));
            face.color = kCellColor;
            auto& button = cell.AddComponent<Button>();
            button.targetGraphic = face;
            button.colors.pressed = {0.75f, 0.75f, 0.75f, 1};
            auto& view = cell.AddComponent<CardView>();
            button.onClick.AddListener([&view] { view.ShowDetailCard(); });

            view.cardIcon = Icon(*a, cell, "CardIcon", ui_art::kDisc,
                                 {.anchor = kTop, .size = Vec2{180, 180} * s, .pos = {0, -12 * s}});
            view.cardLevel =
                Label(cell, "CardLevel",
                      {.anchor = kTop, .size = {size.x - 8, 50 * s}, .pos = {0, -196 * s}}, "",
                      {.fontSize = font(40)});
            const CopiesBar bar = MakeCopiesBar(
                cell, "CardProgressImage",
                {.anchor = kBottom, .size = {size.x - 24, 52 * s}, .pos = {0, 12 * s}}, 4 * s,
                font(40));
            view.cardProgressImage = bar.fill;
            view.cardProgressText = bar.copies;
            Image& arrow = Icon(*a, cell, "UpgradeArrow", ui_art::kLevelUp,
                                {.anchor = kTopRight,
                                 .size = Vec2{76, 76} * s,
                                 .pos = {-2 * s, -2 * s},
                                 .pivot = kTopRight});
            arrow.gameObject().SetActive(false);
            view.upgradeArrow = arrow;
          }};
}

void BuildGrid(CardCollectionView& view, const Assets& assets, const GameData& data,
               GameObject& card) {
  RectTransform& root =
      Element(card, "CardViewRoot", {.anchor = kTop, .size = kGridSize, .pos = {0, kGridTop}});
  const Vec2 cell = CellSize(data.cardDataCollection.size());
  auto& grid = root.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = cell;
  grid.spacing = {kCellGap, kCellGap};
  grid.constraint = GridLayoutGroup::Constraint::kFixedColumnCount;
  grid.constraintCount = kColumns;
  // The rows start at the left edge of a full row, so a new card takes the next free place.
  const float side = (kGridSize.x - kColumns * cell.x - (kColumns - 1) * kCellGap) / 2;
  grid.padding = {.left = side, .right = side};
  grid.childAlignment = TextAnchor::kUpperLeft;
  view.cardViewRoot = root;
  view.cardViewPrefab = CellTemplate(assets, cell);

  Text& hint =
      Label(card, "EmptyHint", {.anchor = kTop, .size = {800, 300}, .pos = {0, kGridTop - 280}},
            "No cards yet.\nDraw cards with gems: each card makes your units stronger.",
            {.fontSize = 44, .color = kSectionText});
  hint.multiline = true;
  view.emptyHint = hint.gameObject();
}

Button& BuyKey(const Assets& assets, GameObject& card, const char* name, float x,
               const ButtonStyle& style, const char* what, int32_t price) {
  const Vec2 size{450, 200};
  Button& key =
      MakeButton(assets, card, name,
                 {.anchor = kBottom, .size = size, .pos = {x, 40}, .pivot = kBottom}, style);
  GameObject& k = key.gameObject();
  Label(k, "What", {.anchor = kTop, .size = {420, 70}, .pos = {0, -22}}, what, {.fontSize = 52});
  Label(k, "Price", {.anchor = kBottom, .size = {200, 70}, .pos = {-40, 44}, .pivot = kBottom},
        std::to_string(price), {.fontSize = 52, .alignment = TextAnchor::kMiddleRight});
  Icon(assets, k, "Gem", ui_art::kGem,
       {.anchor = kBottom, .size = {72, 72}, .pos = {100, 44}, .pivot = kBottom});
  return key;
}

void BuildBuys(CardCollectionView& view, const Assets& assets, GameObject& card) {
  Button& one = BuyKey(assets, card, "OpenX1Btn", -240, kBlueButton, "1 card",
                       CardCollectionView::kOneCardPrice);
  Button& ten = BuyKey(assets, card, "OpenX10Btn", 240, kOrangeButton, "10 cards",
                       CardCollectionView::kTenCardPrice);
  CardCollectionView* screen = &view;
  one.onClick.AddListener([screen] { screen->OpenX1Card(); });
  ten.onClick.AddListener([screen] { screen->OpenX10Card(); });
  view.openX1Btn = one;
  view.openX10Btn = ten;
}

}  // namespace

void BuildCardCollectionView(CardCollectionView& view, const Assets& assets, const GameData& data) {
  GameObject& card = TabScreenCard(assets, view.gameObject());
  BuildPowerPanel(view, assets, data, card);
  BuildGrid(view, assets, data, card);
  BuildBuys(view, assets, card);
}

}  // namespace gh

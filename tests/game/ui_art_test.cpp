// The interface pictures: every rectangle finds a rounded shape of about its proportions, and
// every id the kit hands out has a sprite and an image behind it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite.h"
#include "game/content/assets.h"
#include "game/content/ui_art.h"

namespace gh {
namespace {

TEST(UiArt, ARectanglePicksTheShapeClosestToItsProportions) {
  struct Case {
    Vec2 size;
    const char* panel;
  };
  const Case cases[] = {
      {{100, 100}, "ui.panel"},      {{300, 100}, "ui.panel.w30"},  {{240, 100}, "ui.panel.w25"},
      {{1040, 170}, "ui.panel.w60"}, {{5000, 10}, "ui.panel.w120"}, {{100, 400}, "ui.panel.h40"},
      {{100, 290}, "ui.panel.h30"},  {{0, 50}, "ui.panel"},         {{-3, 50}, "ui.panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.x) + " x " + std::to_string(c.size.y));
    EXPECT_EQ(ui_art::PanelSpriteFor(c.size), c.panel);
    EXPECT_EQ(ui_art::ButtonSpriteFor(c.size), "ui.button" + std::string(c.panel + 8));
  }
}

TEST(UiArt, EveryIdTheKitUsesHasASpriteAndItsImage) {
  Assets assets;
  ContentTextures textures;
  ui_art::BuildUiArt(1, assets, textures);
  std::vector<std::string> ids = {ui_art::kCoin,   ui_art::kGem,  ui_art::kFood,    ui_art::kClose,
                                  ui_art::kSwords, ui_art::kDisc, ui_art::kPointer, ui_art::kArrow};
  for (float w : {10.0f, 33.0f, 50.0f, 67.0f, 100.0f, 150.0f, 200.0f, 250.0f, 300.0f, 400.0f,
                  500.0f, 600.0f, 800.0f, 1000.0f, 1200.0f}) {
    ids.push_back(ui_art::PanelSpriteFor({w, 100}));
    ids.push_back(ui_art::ButtonSpriteFor({w, 100}));
  }
  for (const std::string& id : ids) {
    auto sprite = assets.SpriteFor(id);
    ASSERT_NE(sprite, nullptr) << id;
    ASSERT_EQ(textures.count(sprite->texture), 1u) << id;
    const art::Image& image = textures.at(sprite->texture);
    EXPECT_EQ(Vec2(float(image.w), float(image.h)), sprite->pixelSize()) << id;
  }
  // The shapes are white, for the image's colour or the button's tint to colour.
  const art::Image& panel = textures.at(ui_art::kPanel);
  const uint8_t* middle = panel.Pixel(panel.w / 2, panel.h / 2);
  EXPECT_EQ(middle[0], 255);
  EXPECT_EQ(middle[1], 255);
  EXPECT_EQ(middle[2], 255);
  EXPECT_EQ(middle[3], 255);
}

}  // namespace
}  // namespace gh

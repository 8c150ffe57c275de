// The top bar and the mission panel sit over the sky, where the maps put clouds, stars and
// planets: drawn by the SDL backend, nothing of the scenery shows through them.
#include <gtest/gtest.h>

#include "game/managers/pool_manager.h"
#include "game/ui_game_fixture.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl_test_support.h"

namespace gh::ui_test {
namespace {

using SolidBarsTest = UiGameTest;

TEST_F(SolidBarsTest, NothingOfTheSceneryShowsThroughTheBarsOverTheSky) {
  sdl::testing::UseHeadlessDrivers();
  Boot();
  auto render = [&] {
    std::string error;
    sdl::SurfacePtr s =
        sdl::RenderToSurface(*scene, sdl::TexturesFromMap(GameArt().textures), {}, &error);
    EXPECT_TRUE(s) << error;
    return s;
  };
  // Every age's map, and none at all: the bars look the same over each.
  sdl::SurfacePtr bare;
  {
    GameObject* map = refs.poolManager->mapObj.get();
    ASSERT_NE(map, nullptr);
    map->SetActive(false);
    bare = render();
    map->SetActive(true);
  }
  struct Region {
    const char* what;
    Vec2 from, to;  // canvas points, clear of the rounded corners
  };
  const Region regions[] = {{"top bar", {50, 1776}, {1030, 1906}},
                            {"mission panel", {65, 1592}, {1015, 1748}}};
  for (int age = 0; age < int(dm().stageConfig.size()); ++age) {
    dm().enemyStage = age;
    gm().LoadMap();
    scene->Frame(kFrame);
    sdl::SurfacePtr shown = render();
    ASSERT_TRUE(shown && bare);
    for (const Region& r : regions) {
      int differ = 0;
      for (float y = r.from.y; y <= r.to.y; y += 3)
        for (float x = r.from.x; x <= r.to.x; x += 3)
          if (!sdl::testing::Near(sdl::testing::CanvasPixel(shown.get(), {x, y}),
                                  sdl::testing::CanvasPixel(bare.get(), {x, y}), 1))
            ++differ;
      EXPECT_EQ(differ, 0) << r.what << " over the map of age " << age;
    }
  }
}

}  // namespace
}  // namespace gh::ui_test

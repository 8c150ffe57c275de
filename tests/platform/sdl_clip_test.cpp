// Pictures that reach far beyond the frame (a map's sky and ground) are cut to the frame before
// SDL's software renderer sees them: unclipped, it wrote outside its target.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/art/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl/sdl_texture_cache.h"
#include "platform/sdl_test_support.h"

namespace gh::sdl {
namespace {

TEST(SdlClip, AHugeSpriteOverTheFrameFillsItExactly) {
  testing::UseHeadlessDrivers();
  std::map<std::string, art::Image> images;
  art::Image& img = images["ground"];
  img.w = img.h = 4;
  img.rgba.assign(4 * 4 * 4, 0);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = 200;  // a solid brown-red
    img.rgba[i + 1] = 60;
    img.rgba[i + 3] = 255;
  }
  auto sprite = std::make_shared<Sprite>(Sprite::Whole("ground", "ground", {4, 4}, 4));

  Scene scene;
  GameObject& cam = scene.CreateObject("camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  // 400 world units wide and turned a little: every edge lies far outside the frame.
  GameObject& ground = scene.CreateObject("ground");
  ground.transform().SetLocalScale({400, 300, 1});
  ground.transform().SetRotation(Quat::Euler(0, 0, 7));
  ground.AddComponent<SpriteRenderer>(sprite);
  scene.Frame(0);

  std::string error;
  SurfacePtr frame = RenderToSurface(scene, TexturesFromMap(images), {}, &error);
  ASSERT_TRUE(frame) << error;
  for (Vec2 p : {Vec2{2, 2}, Vec2{540, 960}, Vec2{1077, 1917}, Vec2{3, 1917}, Vec2{1077, 2}}) {
    testing::Rgba got = testing::CanvasPixel(frame.get(), p);
    EXPECT_TRUE(testing::Near(got, {200, 60, 0}))
        << p.x << "," << p.y << " " << testing::Describe(got);
  }
}

}  // namespace
}  // namespace gh::sdl

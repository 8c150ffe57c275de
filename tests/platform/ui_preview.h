// The interface previews for people: with GRAVELHORN_UI_PREVIEW set to a folder, a preview test
// writes the screens it plays there as the SDL backend draws them; otherwise it is skipped.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/ui_game_fixture.h"
#include "platform/sdl/sdl_screenshot.h"

namespace gh::ui_test {

class UiPreview : public UiGameTest {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("GRAVELHORN_UI_PREVIEW");
    if (!dir || !*dir) GTEST_SKIP() << "set GRAVELHORN_UI_PREVIEW to a folder to look";
    folder = dir;
    std::filesystem::create_directories(folder);
  }
  void Shot(const char* name) {
    std::string error;
    const std::string path = (folder / name).string();
    EXPECT_TRUE(
        sdl::SaveScreenshotPng(*scene, sdl::TexturesFromMap(GameArt().textures), path, &error))
        << error;
  }
  std::filesystem::path folder;
};

}  // namespace gh::ui_test

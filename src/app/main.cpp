// gravelhorn: the game in a portrait window, with sound, mouse and touch.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/allocator_tuning.h"
#include "app/game_setup.h"
#include "app/window_game.h"
#include "engine/culture.h"
#include "engine/log.h"

namespace gh {
namespace {

constexpr CliProgram kGameProgram{"gravelhorn", false};

// Tests and screenshots run the window on SDL's offscreen or dummy driver; a player never should.
bool OffscreenAllowed() {
  const char* v = std::getenv("GRAVELHORN_ALLOW_OFFSCREEN");
  return v && std::string(v) == "1";
}

int Run(int argc, char** argv) {
  KeepLargeBlocksApart();
  CliOptions options;
  if (int status = HandleCommandLine(kGameProgram, argc, argv, options); status >= 0) return status;
  GameSetup setup;
  if (int status = PrepareGame(options, kGameProgram.name, setup); status != kExitOk) return status;
  Culture::SetCurrent(Culture::FromEnvironment());

  sdl::VideoOptions videoOptions;
  videoOptions.allowOffscreen = OffscreenAllowed();
  std::string error;
  auto window = WindowGame::Start(setup, options.seed, videoOptions, &error);
  if (!window) {
    std::fprintf(stderr, "%s: %s\n", kGameProgram.name, error.c_str());
    return kExitFailure;
  }
  int status = kExitOk;
  window->loop().Run({[&] { status = FinalFlush(*setup.prefs, kGameProgram.name); }});
  return status;
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
  return gh::Run(argc, argv);
}

// gravelhorn: the game in a portrait window, with sound, mouse and touch.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/desktop_online_services.h"
#include "app/game_setup.h"
#include "app/playable_game.h"
#include "engine/culture.h"
#include "engine/log.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_main_loop.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services/desktop_trusted_clock.h"
#include "platform/services/time_sources.h"

namespace gh {
namespace {

constexpr CliSpec kProgram{"gravelhorn", false};

// Tests and screenshots run the window on SDL's offscreen or dummy driver; a player never should.
bool OffscreenAllowed() {
  const char* v = std::getenv("GRAVELHORN_ALLOW_OFFSCREEN");
  return v && std::string(v) == "1";
}

int Run(int argc, char** argv) {
  CliOptions options;
  if (int status = HandleCommandLine(kProgram, argc, argv, options); status >= 0) return status;
  GameSetup setup;
  if (int status = PrepareGame(options, kProgram.program, setup); status != kExitOk) return status;
  Culture::SetCurrent(Culture::FromEnvironment());
  // First, so that the time server's answer is likely in before the game first reads the time.
  DesktopTrustedClock clock(std::make_shared<SystemTimeSources>(), *setup.prefs,
                            setup.data->scene.trustedClock);

  sdl::VideoOptions videoOptions;
  videoOptions.allowOffscreen = OffscreenAllowed();
  std::string error;
  auto video = sdl::SdlVideo::Open(videoOptions, &error);
  if (!video) {
    std::fprintf(stderr, "%s: %s\n", kProgram.program, error.c_str());
    return kExitFailure;
  }
  auto audio = sdl::SdlAudio::OpenOrLog();  // outlives the game's scene
  sdl::SdlHaptics haptics;

  std::unique_ptr<DesktopOnlineServices> online;
  std::unique_ptr<PlayableGame> game;
  try {
    online = std::make_unique<DesktopOnlineServices>(
        *setup.data, DesktopOnlineOptions{true, false, setup.dataFile.parent_path().string()});
    // Art is drawn at the window's pixel density, so it stays sharp on large or HiDPI windows.
    float pixelScale = video->letterbox().scale > 1 ? video->letterbox().scale : 1.0f;
    game = std::make_unique<PlayableGame>(*setup.data, *setup.prefs, options.seed,
                                          setup.events.get(), setup.events.get(), pixelScale,
                                          &haptics, online->services(), &clock);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", kProgram.program, e.what());
    return kExitFailure;
  }
  game->scene().SetAudioDevice(audio.get());
  game->Boot();

  sdl::SdlRenderer renderer(video->renderer(), sdl::TexturesFromMap(game->textures()));
  sdl::SdlMainLoop loop(*video, renderer, game->scene());
  loop.Run({[&] {
    std::string flushError;
    if (!setup.prefs->Flush(&flushError)) Log::Error("Could not save progress: " + flushError);
  }});
  return kExitOk;
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
  return gh::Run(argc, argv);
}

#include "app/window_game.h"

#include <exception>

#include "app/allocator_tuning.h"
#include "platform/services/time_sources.h"

namespace gh {

std::unique_ptr<WindowGame> WindowGame::Start(const GameSetup& setup, uint32_t seed,
                                              const sdl::VideoOptions& video, std::string* error) {
  std::unique_ptr<WindowGame> w(new WindowGame);
  // First, so that the time server's answer is likely in before the game first reads the time.
  w->clock_ = std::make_unique<DesktopTrustedClock>(std::make_shared<SystemTimeSources>(),
                                                    *setup.prefs, setup.data->scene.trustedClock);
  w->video_ = sdl::SdlVideo::Open(video, error);
  if (!w->video_) return nullptr;
  w->audio_ = sdl::SdlAudio::OpenOrLog();
  w->haptics_ = std::make_unique<sdl::SdlHaptics>();
  try {
    w->online_ = std::make_unique<DesktopOnlineServices>(
        *setup.data, DesktopOnlineOptions{true, false, setup.dataFile.parent_path().string()});
    // Art is drawn at the window's pixel density, so it stays sharp on large or HiDPI windows.
    const float density = w->video_->letterbox().scale;
    w->game_ = std::make_unique<PlayableGame>(
        *setup.data, *setup.prefs, seed, setup.events.get(), setup.events.get(),
        density > 1 ? density : 1.0f, w->haptics_.get(), w->online_->services(), w->clock_.get());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  // The music began to play while the scene was built; from here on it is heard.
  w->game_->scene().SetAudioDevice(w->audio_.get());
  w->game_->Boot();
  // The window's renderer keeps its textures while their art is in play: each image's pixels go
  // once uploaded, the art of an age not in play is drawn when first asked for, and the textures
  // of an age left behind go.
  PlayableGame* game = w->game_.get();
  sdl::TextureSource source = sdl::TexturesTakenFromMap(game->textures());
  // Found through the game, which draws waiting art on first request.
  source.find = [game](const std::string& key) { return game->Texture(key); };
  source.letGo = [game] {
    std::vector<std::string> keys = game->ArtLetGo();
    // The images let go leave holes in the heap; their pages go before the new age is drawn.
    if (!keys.empty()) ReturnFreedPages();
    return keys;
  };
  w->renderer_ = std::make_unique<sdl::SdlRenderer>(w->video_->renderer(), std::move(source));
  w->loop_ = std::make_unique<sdl::SdlMainLoop>(*w->video_, *w->renderer_, w->game_->scene());
  return w;
}

}  // namespace gh

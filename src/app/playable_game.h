// The whole game built in one object: content, the scene with every manager and view, the
// services. The window game draws it; the headless driver, the soak tests and the benchmarks
// play it without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "game/content/art_on_demand.h"
#include "game/content/assets.h"
#include "game/content/content_textures.h"
#include "game/content/game_scene.h"
#include "game/managers/battle_stats.h"
#include "platform/services/haptics.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/trusted_clock.h"

namespace gh {

struct GameData;
class PreferenceStore;
class Analytics;
class Attribution;

class PlayableGame {
 public:
  // `data`, `prefs`, the event log, the online services and the clock must outlive the game.
  // `events` may be null. `pixelScale`: image pixels per canvas pixel of the procedural art.
  // Without a `clock` the game's trusted time starts at the system's local time and runs on the
  // scene's real frame time (simulated time, headless). The rewarded ads come from the local ad
  // network, run on the scene's frames.
  PlayableGame(const GameData& data, PreferenceStore& prefs, uint32_t seed,
               Analytics* analytics = nullptr, Attribution* attribution = nullptr,
               float pixelScale = 1.0f, Haptics* haptics = nullptr,
               const OnlineServices& online = {}, TrustedClock* clock = nullptr);
  ~PlayableGame();

  // Runs the scene's first frame, so every start step has run. The loading screen then loads
  // the game once its time has passed.
  void Boot();
  // Runs frames of `seconds` until the loading screen has gone; false if it has not gone after
  // `limit` seconds of unscaled time since the scene began (0: a limit for broken data files).
  bool FinishLoading(float seconds, double limit = 0);

  Scene& scene() { return *scene_; }
  const GameSceneRefs& refs() const { return refs_; }
  const BattleStats& stats() const { return stats_; }
  const ContentTextures& textures() const { return textures_; }
  // For a renderer that takes the images it has uploaded out of the game's keeping.
  ContentTextures& textures() { return textures_; }
  // The image of a texture key, made on first request when its age was not in play at the
  // start; null for a key no picture has. What a renderer's texture source hands out.
  // The interface's pictures are all made on first request.
  const art::Image* Texture(const std::string& key) {
    FollowAgesInPlay();
    const art::Image* image = art_->Image(key);
    return image ? image : uiArt_->Image(key);
  }
  // The keys of the pictures let go since the last call, because no age in play shows them
  // after an evolution or a won battle: their images are gone (drawn again if asked for), and a
  // renderer may let their textures go.
  std::vector<std::string> ArtLetGo() {
    FollowAgesInPlay();
    return art_->TakeLetGo();
  }
  const Assets& assets() const { return assets_; }
  LocalAdNetwork& adNetwork() { return adNetwork_; }

  // Scene objects other than the idle pooled blood splashes, which the pool keeps for good.
  size_t LiveObjectsOutsidePool() const;

 private:
  // Tells the art the player's and the enemy's ages of the progress, once it is loaded.
  void FollowAgesInPlay();

  Assets assets_;
  ContentTextures textures_;
  std::unique_ptr<content::ArtOnDemand> art_;
  std::unique_ptr<content::ArtOnDemand> uiArt_;
  NoHaptics noHaptics_;
  BattleStats stats_;
  LocalAdNetwork adNetwork_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<TrustedClock> sceneClock_;
  GameSceneRefs refs_;
};

}  // namespace gh

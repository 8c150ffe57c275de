#include "app/playable_game.h"

#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "game/configs/game_data.h"
#include "game/content/content.h"
#include "game/content/ui_art.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/pool_manager.h"
#include "game/ui/loading_view.h"

namespace gh {

namespace {

// The art of the player's age on the player's side and the enemy's age on the enemy's; an age
// out of range counts as the first, as the data manager reads it.
content::AgeMask AgesOf(int32_t player, int32_t enemy, size_t ages) {
  auto known = [ages](int32_t age) { return age >= 0 && size_t(age) < ages ? int(age) : 0; };
  return content::PlayerAgeBit(known(player)) | content::EnemyAgeBit(known(enemy));
}

// The ages the saved progress plays, read as the data manager will read them: art drawn for
// them is ready before the first frame.
content::AgeMask AgesInPlay(const GameData& data, const PreferenceStore& prefs) {
  return AgesOf(prefs.GetInt(data.gameConfig.playerStageDataTag, 0),
                prefs.GetInt(data.gameConfig.enemyStageDataTag, 0), data.stageConfig.size());
}

}  // namespace

PlayableGame::PlayableGame(const GameData& data, PreferenceStore& prefs, uint32_t seed,
                           Analytics* analytics, Attribution* attribution, float pixelScale,
                           Haptics* haptics, const OnlineServices& online, TrustedClock* clock)
    : adNetwork_(data.scene.ads.network, seed) {
  scene_ = std::make_unique<Scene>(seed);
  if (!clock) {
    const Scene* scene = scene_.get();
    sceneClock_ = std::make_unique<SimulatedTrustedClock>(
        DateTime::Now(), [scene] { return scene->time().unscaledTime; });
    clock = sceneClock_.get();
  }
  GameServices services;
  services.analytics = analytics;
  services.attribution = attribution;
  services.haptics = haptics ? haptics : &noHaptics_;
  services.ads = &adNetwork_;
  services.localAdNetwork = &adNetwork_;
  services.clock = clock;
  services.online = online;
  art_ = BuildContentForAges(data, pixelScale, assets_, textures_, AgesInPlay(data, prefs));
  uiArt_ = ui_art::BuildUiArtOnDemand(pixelScale, assets_, textures_);
  IgnoreUnitContacts(data, scene_->physics());
  refs_ = BuildGameScene(*scene_, data, prefs, assets_, services);
  refs_.gameManager->stats = &stats_;
}

PlayableGame::~PlayableGame() {
  // The scene first: its behaviours hold the clock and the ad network.
  scene_.reset();
}

void PlayableGame::Boot() {
  scene_->Frame(0);
}

bool PlayableGame::FinishLoading(float seconds, double limit) {
  constexpr double kLimit = 600;  // a loading time beyond this is a broken data file
  if (!(limit > 0)) limit = kLimit;
  while (scene_->time().unscaledTime < limit - 1e-9) {
    if (!refs_.loadingView || !refs_.loadingView->gameObject().activeInHierarchy()) return true;
    scene_->Frame(seconds);
  }
  return !refs_.loadingView || !refs_.loadingView->gameObject().activeInHierarchy();
}

void PlayableGame::FollowAgesInPlay() {
  const DataManager* data = refs_.dataManager;
  // Until the loading screen has gone the data manager has not read the progress yet.
  if (!data || (refs_.loadingView && refs_.loadingView->gameObject().activeInHierarchy())) return;
  // A won battle moves the enemy on while its base and map are still on screen; they are left
  // behind once home is back (the new map in place), as is an evolution's old age.
  if (refs_.gameManager && refs_.gameManager->currentGameState != GameManager::GAME_STATE::HOME)
    return;
  art_->SetAgesInPlay(AgesOf(data->playerStage, data->enemyStage, data->stageConfig.size()));
}

size_t PlayableGame::LiveObjectsOutsidePool() const {
  size_t pooled = 0;
  if (Transform* pool = refs_.poolManager->poolParent.get()) {
    std::vector<Transform*> open(pool->children().begin(), pool->children().end());
    while (!open.empty()) {
      Transform* t = open.back();
      open.pop_back();
      ++pooled;
      open.insert(open.end(), t->children().begin(), t->children().end());
    }
  }
  return scene_->objectCount() - pooled;
}

}  // namespace gh

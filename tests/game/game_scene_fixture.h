// The game's own scene for the tests: the production scene builder on the data, art, store and
// services a test chooses, with the test's own screens put in place of the game's where it needs
// to see what they are asked to do. Frames are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "game/configs/game_data.h"
#include "game/content/assets.h"
#include "game/content/content.h"
#include "game/content/game_scene.h"
#include "game/content/ui_art.h"
#include "game/ui/loading_view.h"
#include "game/ui/ui_manager.h"
#include "game/ui/view_factory.h"
#include "real_game_data.h"

namespace gh::testing {

// The content and interface art of the real data, built once for every test of a process.
struct SharedArt {
  Assets assets;
  ContentTextures textures;
  const GameData& data() const { return *RealGameData().data; }
};

inline const SharedArt& GameArt() {
  static const std::unique_ptr<SharedArt> art = [] {
    auto a = std::make_unique<SharedArt>();
    const GameDataLoad& load = RealGameData();
    if (!load) {
      ADD_FAILURE() << load.error;
      return a;
    }
    BuildContent(*load.data, kDefaultPixelScale, a->assets, a->textures);
    ui_art::BuildUiArt(1, a->assets, a->textures);
    return a;
  }();
  return *art;
}

struct SceneOptions {
  const GameData* data = nullptr;  // null: the real data
  const Assets* assets = nullptr;  // null: the real content and interface art
  GameServices services;           // none by default: no ads are ever ready, never offline
  uint32_t seed = 7;
  // Without the loading screen nothing loads the game by itself: the test loads the progress,
  // starts play or a battle when it wants to.
  bool loadingScreen = true;
};

class GameSceneFixture {
 public:
  // `prefs`, and the data, art and services of `options`, must outlive the fixture.
  GameSceneFixture(PreferenceStore& prefs, const SceneOptions& options)
      : scene_(std::make_unique<Scene>(options.seed)) {
    const GameData& data = options.data ? *options.data : *RealGameData().data;
    const Assets& assets = options.assets ? *options.assets : GameArt().assets;
    refs_ = BuildGameScene(*scene_, data, prefs, assets, options.services);
    if (!options.loadingScreen && refs_.loadingView)
      refs_.loadingView->gameObject().SetActive(false);
  }

  Scene& scene() { return *scene_; }
  const GameSceneRefs& refs() const { return refs_; }
  UIManager& ui() { return *refs_.uiManager; }

  // A screen of type V made in place of the game's own in the interface manager's `slot`: hidden
  // on the canvas like every screen, with the game's own one switched off so that only the new
  // one runs and is called.
  template <class V, class Slot>
  V& Replace(Slot* UIManager::*slot, const char* name) {
    UIManager& manager = ui();
    Slot* old = manager.*slot;
    Transform* canvas = old ? old->transform().parent() : nullptr;
    V& view = AddHiddenView<V>(canvas ? canvas->gameObject() : manager.gameObject(), name);
    if (old) old->gameObject().SetActive(false);
    manager.*slot = &view;
    return view;
  }

 private:
  std::unique_ptr<Scene> scene_;
  GameSceneRefs refs_;
};

}  // namespace gh::testing

/*
 * Assembles the scene through a prefab whose builder creates the camera, managers, canvas and
 * overlays under one root and hands them their data values, services and pointers to each other.
 * The order of the builder carries the dependencies: the data, audio, pool and wave managers come
 * first, then the views, then the online parts and ads, then the game manager, and after it the
 * free-ads timer, which also needs the shop view. Results leave through one GameSceneRefs, filled
 * along the way and read back by later steps. Most service pointers are handed on unchecked, null
 * included; only the share callback and the local ad overlay are skipped when theirs is null.
 */
#include "game/content/game_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/configs/game_data.h"
#include "game/content/assets.h"
#include "game/content/camera_framing.h"
#include "game/controllers/hp_number_layout.h"
#include "game/managers/ads.h"
#include "game/managers/audio_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/free_ads_timer.h"
#include "game/managers/game_manager.h"
#include "game/managers/internet_detector.h"
#include "game/managers/pool_manager.h"
#include "game/managers/rate_controller.h"
#include "game/managers/remote_config_control.h"
#include "game/managers/wave_manager.h"
#include "game/ui/battle_reward_view_layout.h"
#include "game/ui/battle_view_layout.h"
#include "game/ui/card_collection_view.h"
#include "game/ui/card_collection_view_layout.h"
#include "game/ui/card_details_view.h"
#include "game/ui/card_details_view_layout.h"
#include "game/ui/clipboard_notice.h"
#include "game/ui/home_screens.h"
#include "game/ui/local_ad_overlay.h"
#include "game/ui/no_ads_overlay.h"
#include "game/ui/no_internet_overlay.h"
#include "game/ui/rating_popup.h"
#include "game/ui/save_notice.h"
#include "game/ui/setting_view.h"
#include "game/ui/setting_view_layout.h"
#include "game/ui/shop_view.h"
#include "game/ui/shop_view_layout.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_view.h"
#include "game/ui/upgrade_view_layout.h"
#include "game/ui/view_factory.h"
#include "game/ui/views.h"
#include "platform/services/share_intent.h"

namespace gh {

namespace {

// Creates the child in the parent's own scene and returns the component, not the object; a caller
// that needs the object goes through gameObject(), as the audio setup does.
template <class T>
T& AddChild(GameObject& parent, const char* name) {
  GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  return o.AddComponent<T>();
}

// The free-ad counter with its scene values; the shop's two labels follow its events.
FreeAdsTimer& AddFreeAdsTimer(GameObject& managers, const SceneSettings& settings,
                              PreferenceStore& prefs, TrustedClock* clock, ShopView& shop) {
  auto& timer = AddChild<FreeAdsTimer>(managers, "FreeAdsTimer");
  timer.DefaultFreeAds = settings.freeAdsTimer.DefaultFreeAds;
  timer.MinutesToRecover = settings.freeAdsTimer.MinutesToRecover;
  timer.CustomFullLivesText = settings.freeAdsTimer.CustomFullLivesText;
  timer.SimpleHourFormat = settings.freeAdsTimer.SimpleHourFormat;
  timer.prefs = &prefs;
  timer.clock = clock;
  // Both handlers are bound to the shop component, so the shop view has to exist before this timer
  // is added.
  timer.OnLivesChanged.Subscribe(VoidEventHandler(shop, &ShopView::UpdateFreeAdsTxt));
  timer.OnRecoveryTimeChanged.Subscribe(VoidEventHandler(shop, &ShopView::UpdateFreeAdsTimerTxt));
  return timer;
}

Ads& AddAds(GameObject& managers, const AdsSettings& settings, const GameServices& services) {
  // The key and the ad unit are set on the class, not on the component, so they are in place
  // before the component is created and would be shared by a second Ads.
  Ads::AdSdkKey = settings.AdSdkKey;
  Ads::rewardedVideoAdUnit = settings.rewardedVideoAdUnit;
  auto& ads = AddChild<Ads>(managers, "Ads");
  ads.adService = services.ads;
  ads.analytics = services.analytics;
  ads.clock = services.clock;
  return ads;
}

// The rating controller, the remote configuration and the connectivity watch, with their popup,
// notice and overlay.
void BuildOnlineParts(GameObject& root, GameObject& managers, UIManager& ui, const GameData& data,
                      PreferenceStore& prefs, const Assets& assets, const OnlineServices& services,
                      GameSceneRefs& refs) {
  // Dereferences the controller that BuildGameScene has already stored in `refs`; calling this
  // earlier would go through a null pointer.
  auto& rate = *refs.rateController;
  rate.prefs = &prefs;
  rate.reviewClient = services.review;
  rate.shareIntent = services.share;
  rate.links = services.links;
  rate.language = services.language;
  rate.gameStoreUrl = data.scene.rateController.gameStoreUrl;
  rate.developerPageUrl = data.scene.rateController.developerPageUrl;
  ui.ratingPopup = &BuildRatingPopup(root, assets, rate);
  refs.clipboardNotice = &BuildClipboardNotice(root, assets);
  // The share service outlives the scene, so its callback can fire after the notice is gone. It
  // therefore holds a Ref and tests it on each call instead of keeping a raw pointer.
  if (services.share)
    services.share->SetOnShared([notice = Ref<ClipboardNotice>(refs.clipboardNotice)] {
      if (ClipboardNotice* n = notice.get()) n->Show();
    });

  auto& remote = AddChild<RemoteConfigControl>(managers, "RemoteConfigControl");
  remote.prefs = &prefs;
  remote.service = services.remoteConfig;
  refs.remoteConfig = &remote;

  auto& watch = AddChild<InternetDetector>(managers, "InternetDetector");
  watch.repeatRate = data.scene.internetDetector.repeatRate;
  // The overlay is built right here because the detector holds a pointer to it; `ui` gets none,
  // unlike the rating popup.
  watch.NoInternetUI = &BuildNoInternetOverlay(root, assets);
  watch.reachability = services.reachability;
  refs.internetDetector = &watch;
}

}  // namespace

void NameGameLayers(Scene& scene, const GameData& data) {
  // The position in the list is the layer number. An empty entry is skipped without shifting the
  // rest: with entry 1 empty, layer 1 keeps the name it has and entry 2 still names layer 2.
  for (size_t i = 0; i < data.layers.size(); ++i)
    if (!data.layers[i].empty()) scene.layers().SetLayerName(int(i), data.layers[i]);
}

GameSceneRefs BuildGameScene(Scene& scene, const GameData& data, PreferenceStore& prefs,
                             const Assets& assets, const GameServices& services) {
  GameSceneRefs refs;
  NameGameLayers(scene, data);

  // The lambda captures the local `refs` and the parameters by reference, so it may run only while
  // this function is active. Keeping the prefab to instantiate it later would leave those
  // references dangling.
  Prefab world{
      "Scene", [&](GameObject& root) {
        GameObject& camObj = scene.CreateObject("Main Camera", &root.transform());
        camObj.SetTag("MainCamera");
        auto& camera = camObj.AddComponent<Camera>();
        camera.orthographicSize = kCameraOrthographicSize;
        camera.backgroundColor = kSkyColor;
        camObj.transform().SetPosition(kCameraPosition);
        refs.camera = &camera;

        GameObject& managers = scene.CreateObject("Managers", &root.transform());
        refs.dataManager = &scene.CreateObject("DataManager", &managers.transform())
                                .AddComponent<DataManager>(prefs, data);

        auto& audio = AddChild<AudioManager>(managers, "AudioManager");
        audio.prefs = &prefs;
        // Two sources sit on the audio manager's own object, one for effects and one for the
        // looping music, so that a setting on one does not touch the other.
        auto& sfx = audio.gameObject().AddComponent<AudioSource>();
        auto& music = audio.gameObject().AddComponent<AudioSource>();
        music.music = true;
        music.loop = true;
        music.playOnAwake = true;
        music.clip = assets.Clip(data.scene.audioManager.backgroundMusic);
        audio.gameSound = sfx;
        audio.backgroundMusic = music;
        // Only the effects source goes into the list; the music is reached through
        // `backgroundMusic` alone.
        audio.soundList = {Ref<AudioSource>(sfx)};
        refs.audioManager = &audio;

        auto& pool = AddChild<PoolManager>(managers, "PoolManager");
        GameObject& poolParent = scene.CreateObject("BloodPool", &pool.transform());
        pool.poolParent = poolParent.transform();
        pool.initAmount = data.scene.poolManager.initAmount;
        pool.bloodVfxPrefab = assets.Template(kBloodVfxTemplate);
        refs.poolManager = &pool;
        // Needs the pool made just above, and is not kept in `refs`, since nothing else here
        // points to it.
        AddChild<HpNumberLayout>(managers, "HpNumberLayout").pool = &pool;

        auto& waves = AddChild<WaveManager>(managers, "WaveManager");
        waves.waveConfig = data.waveConfig;
        refs.waveManager = &waves;

        // Created bare at this point; BuildOnlineParts fills in its preferences, services and
        // links once the UI manager exists to take the rating popup.
        auto& rate = AddChild<RateController>(managers, "RateController");
        refs.rateController = &rate;

        GameObject& canvas = scene.CreateObject("Canvas", &root.transform());
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<EventSystem>();
        auto& ui = canvas.AddComponent<UIManager>();
        // Creation order under the canvas decides what covers what: the screens come first, then
        // the bottom and top bars, then the popups. A new view belongs at the place that matches
        // what it should cover, not simply at the end. AddHiddenView makes the object and the
        // matching Build function fills it.
        ui.homeView = &AddHiddenView<HomeView>(canvas, "HomeView");
        BuildHomeView(*ui.homeView, assets);
        ui.battleView = &AddHiddenView<BattleView>(canvas, "BattleView");
        BuildBattleView(*ui.battleView, assets);
        ui.dailyTaskView = &AddHiddenView<DailyTaskView>(canvas, "DailyTaskView");
        BuildDailyTaskView(*ui.dailyTaskView, assets);
        ui.upgradeView = &AddHiddenView<UpgradeView>(canvas, "UpgradeView");
        BuildUpgradeView(*ui.upgradeView, assets);
        ui.cardCollectionView = &AddHiddenView<CardCollectionView>(canvas, "CardCollectionView");
        BuildCardCollectionView(*ui.cardCollectionView, assets);
        ui.settingView = &AddHiddenView<SettingView>(canvas, "SettingView");
        BuildSettingView(*ui.settingView, assets);
        ui.shopView = &AddHiddenView<ShopView>(canvas, "ShopView");
        BuildShopView(*ui.shopView, assets);
        ui.bottomView = &AddHiddenView<BottomView>(canvas, "BottomView");
        ui.topView = &AddHiddenView<TopView>(canvas, "TopView");
        BuildTopView(*ui.topView, assets);
        // Over the screens and the bars, like every popup.
        ui.cardDetailsView = &AddHiddenView<CardDetailsView>(canvas, "CardDetailsView");
        BuildCardDetailsView(*ui.cardDetailsView, assets);
        // Over the bars: while it is open, the reward is the only thing to press.
        ui.battleRewardView = &AddHiddenView<BattleRewardView>(canvas, "BattleRewardView");
        BuildBattleRewardView(*ui.battleRewardView, assets);
        ui.NoAdsAvailableUI = &BuildNoAdsOverlay(root, assets);
        refs.saveNotice = &BuildSaveNotice(root, assets, prefs);
        // Without a local network `refs.adOverlay` stays null, so users of `refs` have to test it.
        if (services.localAdNetwork)
          refs.adOverlay = &BuildLocalAdOverlay(root, assets, *services.localAdNetwork);
        // Has to follow both the rate controller, which it reads from `refs`, and the UI manager,
        // which receives the rating popup.
        BuildOnlineParts(root, managers, ui, data, prefs, assets, services.online, refs);
        refs.ads = &AddAds(managers, data.scene.ads, services);
        refs.uiManager = &ui;

        // Comes this late because it takes pointers to the data, pool, UI, wave and rating
        // components, all of which exist by now. The analytics, attribution and haptics pointers
        // may be null.
        auto& gm = AddChild<GameManager>(managers, "GameManager");
        gm.dataManager = refs.dataManager;
        gm.poolManager = &pool;
        gm.uiManager = &ui;
        gm.waveManager = &waves;
        gm.rateController = &rate;
        gm.assets = &assets;
        gm.analytics = services.analytics;
        gm.attribution = services.attribution;
        gm.haptics = services.haptics;
        refs.gameManager = &gm;
        // After the game manager, through which the shop reaches it when it wakes.
        gm.freeAdsTimer = refs.freeAdsTimer =
            &AddFreeAdsTimer(managers, data.scene, prefs, services.clock, *ui.shopView);

        // The last child added to the root, after the canvas and the other overlays; its duration
        // comes from the data file.
        refs.loadingView = &BuildLoadingView(root, assets, data.scene.loadingView.timeLoading);
      }};
  // Runs the builder above, which is what fills `refs`. The pointers returned are plain and own
  // nothing: they hold only as long as the scene's objects do.
  scene.Instantiate(world);
  return refs;
}

}  // namespace gh

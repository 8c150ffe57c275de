// The audio manager: the three stored switches, the interface and event sounds on the shared
// source, and the one manager of a run.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/memory_preference_store.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "game/configs/game_data.h"
#include "game/content/assets.h"
#include "game/managers/audio_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"

namespace gh {
namespace {

// One row of the play table: a label for failure messages, the call, and the id of the clip
// expected. The lambdas capture nothing, so they convert to plain function pointers.
struct PlayOp {
  const char* name;
  void (*play)(AudioManager&);
  const char* clip;
};
// Every play operation but the random one, with the clip it must play.
const PlayOp kPlays[] = {
    {"PlayStartBattle", [](AudioManager& a) { a.PlayStartBattle(); }, "start"},
    {"PlayCoinDrop", [](AudioManager& a) { a.PlayCoinDrop(); }, "drop0"},
    {"PlayBtnDown", [](AudioManager& a) { a.PlayBtnDown(); }, "down"},
    {"PlayBtnUp", [](AudioManager& a) { a.PlayBtnUp(); }, "up"},
    {"PlayOpenCard", [](AudioManager& a) { a.PlayOpenCard(); }, "summon"},
    {"PlayUpgradeCard", [](AudioManager& a) { a.PlayUpgradeCard(); }, "cardUp"},
    {"PlayEvole", [](AudioManager& a) { a.PlayEvole(); }, "evolve"},
    {"PlayExplosion", [](AudioManager& a) { a.PlayExplosion(); }, "boom0"},
};

// Fixture for the audio manager over a real scene and an in-memory store. Each clip is named after
// its id, so a test can tell by name what the shared source plays. Open can be called again to act
// as a restart, since only the scene is rebuilt while the store keeps its values.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    SfxConfig& s = data.soundConfig;
    s.StartBattle = "start";
    // Two clips, of which PlayCoinDrop is expected to use the first; the same goes for the
    // explosion clips. Only CoinCollected is drawn from at random.
    s.CoinDrop = {"drop0", "drop1"};
    s.CoinCollected = {"collect0", "collect1", "collect2"};
    s.TabButtonDown = "down";
    s.TabButtonUp = "up";
    s.CardSummon = "summon";
    s.CardUpgrade = "cardUp";
    s.Evolve = "evolve";
    s.BaseDestroyedClips = {"boom0", "boom1"};
    s.WinBattle = "win";  // never played by the manager
    for (const char* id : {"start", "drop0", "drop1", "collect0", "collect1", "collect2", "down",
                           "up", "summon", "cardUp", "evolve", "boom0", "boom1", "win"}) {
      auto clip = std::make_shared<AudioClip>();
      clip->name = id;
      clip->samples.assign(44100, 0);  // one second
      assets.AddClip(id, clip);
    }
  }

  // A new scene on the same store: the game started (again).
  void Open() {
    // The old scene goes before the new one is built, so the old manager is gone when the new one
    // wakes; a manager that wakes beside another gives way to it. This also ends the life of the
    // object audio points to, until the last line sets it again.
    scene.reset();
    scene = std::make_unique<Scene>(9);
    GameObject& managers = scene->CreateObject("Managers");
    GameManager& gm = managers.AddComponent<GameManager>();
    gm.assets = &assets;
    gm.dataManager = &managers.AddComponent<DataManager>(prefs, data);
    audio = &AddAudioManager();
  }

  // A manager with its shared source, its music and a second switched source; the store is set
  // before it wakes, as the scene does it.
  AudioManager& AddAudioManager() {
    GameObject& o = scene->CreateObject("AudioManager");
    // While the object is inactive the manager does not wake, which leaves time to set its store
    // and sources. Waking reads the switches and applies them to those sources, so all of them
    // must be linked before SetActive(true).
    o.SetActive(false);
    auto& manager = o.AddComponent<AudioManager>();
    manager.prefs = &prefs;
    auto& shared = o.AddComponent<AudioSource>();
    auto& music = o.AddComponent<AudioSource>();
    music.music = true;
    music.loop = true;
    auto& other = o.AddComponent<AudioSource>();
    manager.gameSound = shared;
    manager.backgroundMusic = music;
    // The shared source is in the list too, so the sound switch silences it. The music source is
    // left out and follows its own switch.
    manager.soundList = {Ref<AudioSource>(shared), Ref<AudioSource>(other)};
    o.SetActive(true);
    return manager;
  }

  AudioSource& Shared() const { return *audio->gameSound; }
  // The empty string stands for nothing playing.
  std::string Heard() const {
    auto clip = Shared().playingClip();
    return clip ? clip->name : "";
  }
  // Music volume, then the switched sources' volumes.
  std::vector<float> Volumes(const AudioManager& m) const {
    std::vector<float> out{m.backgroundMusic->volume()};
    for (const auto& s : m.soundList) out.push_back(s->volume());
    return out;
  }
  std::vector<int32_t> States() const {
    return {audio->musicState, audio->soundState, audio->hapticState};
  }
  std::vector<int32_t> Stored() const {
    // The default of -9 is no state the manager stores, so a key that was never written shows up
    // as a mismatch.
    return {prefs.GetInt("Music", -9), prefs.GetInt("Sound", -9), prefs.GetInt("Haptic", -9)};
  }

  // The store, the records and the clips outlive every scene.
  MemoryPreferenceStore prefs;
  GameData data;
  Assets assets;
  std::unique_ptr<Scene> scene;
  AudioManager* audio = nullptr;
};

TEST_F(AudioTest, TheStoredSwitchesAreReadAtStartOnlyOneMeaningOn) {
  using MaybeInt = std::optional<int32_t>;
  // An empty optional means the key is absent from the store when the game starts.
  struct Row {
    MaybeInt music, sound, haptic;
    std::vector<int32_t> states;
  };
  const Row rows[] = {
      {{}, {}, {}, {1, 1, 1}},  // first start: every switch on, and stored so
      {1, 0, 1, {1, 0, 1}},
      {2, 1, -1, {0, 1, 0}},  // anything but 1 reads as off and is written back as 0
      {0, 0, 0, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "states " << r.states[0] << r.states[1] << r.states[2]);
    const std::pair<const char*, MaybeInt> keys[] = {
        {"Music", r.music}, {"Sound", r.sound}, {"Haptic", r.haptic}};
    for (const auto& [key, value] : keys) {
      // Deleted first because the previous row's start wrote all three keys; without this an
      // absent value would read as the old one.
      prefs.DeleteKey(key);
      if (value) prefs.SetInt(key, *value);
    }
    Open();
    EXPECT_EQ(States(), r.states);
    EXPECT_EQ(Stored(), r.states);
    const float music = float(r.states[0]), sound = float(r.states[1]);
    // A state serves directly as the volume, 0 or 1. The third row stores 2, 1, -1, reads as 0, 1,
    // 0 and gives volumes 0, 1, 1; the haptic switch has no source.
    EXPECT_EQ(Volumes(*audio), (std::vector<float>{music, sound, sound}));
  }
}

TEST_F(AudioTest, SoundSwitchedOffStaysOffAfterARestartWhileMusicKeepsItsOwnState) {
  Open();
  audio->ToogleSound(false);
  EXPECT_EQ(prefs.GetInt("Sound", -9), 0);
  EXPECT_EQ(Volumes(*audio), (std::vector<float>{1, 0, 0}));

  // The second start must find the 0 just stored and apply it to new sources, which would
  // otherwise play at full volume.
  Open();
  EXPECT_EQ(States(), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(Volumes(*audio), (std::vector<float>{1, 0, 0}));

  audio->ToogleMusic(false);
  audio->ToogleSound(true);
  EXPECT_EQ(Stored(), (std::vector<int32_t>{0, 1, 1}));
  EXPECT_EQ(Volumes(*audio), (std::vector<float>{0, 1, 1}));
  audio->PlayBtnDown();
  EXPECT_EQ(Heard(), "down") << "music off leaves the sound effects on";
}

TEST_F(AudioTest, EveryPlayPutsItsClipOnTheSharedSourceAndTheLaterOneOfAFrameIsHeard) {
  Open();
  for (const PlayOp& op : kPlays) {
    op.play(*audio);
    EXPECT_EQ(Heard(), op.clip) << op.name;
    // The source's own clip must change as well as the sound heard, so each play assigns it and
    // thereby replaces the one before.
    EXPECT_EQ(Shared().clip->name, op.clip) << op.name;
  }
  audio->PlayBtnDown();
  audio->PlayBtnUp();
  EXPECT_EQ(Heard(), "up");
  EXPECT_TRUE(Shared().isPlaying());
}

TEST_F(AudioTest, WithSoundOffEveryPlayIsSilentAndDrawsNothing) {
  Open();
  audio->ToogleSound(false);
  // A copy of the generator, taken before the plays, to compare with the scene's afterwards. Both
  // sides are drawn from copies, so the check itself does not advance the scene's sequence.
  const Random before = scene->random();
  for (const PlayOp& op : kPlays) {
    op.play(*audio);
    EXPECT_EQ(Heard(), "") << op.name;
  }
  audio->PlayCoinCollect();
  EXPECT_EQ(Heard(), "");
  // The switch is looked at before a clip is assigned: the source has never been given one, rather
  // than playing it at volume 0.
  EXPECT_EQ(Shared().clip, nullptr);
  Random after = scene->random();
  Random expected = before;
  EXPECT_EQ(after.NextU32(), expected.NextU32()) << "the random sequence was not touched";
}

TEST_F(AudioTest, CoinCollectPicksEachClipUniformlyWithTheEnginesIntegerRange) {
  Open();
  // This copy runs in step with the scene's generator, so each play must draw exactly once. One
  // draw more or less would make the picks drift apart and fail the assertion in the loop.
  Random draws = scene->random();
  std::map<std::string, int> picks;
  constexpr int kPlaysCount = 3000;
  for (int i = 0; i < kPlaysCount; ++i) {
    audio->PlayCoinCollect();
    // The upper bound is exclusive: Range(0, 3) gives 0, 1 or 2, matching the three clips.
    const std::string expected = "collect" + std::to_string(draws.Range(0, 3));
    ASSERT_EQ(Heard(), expected) << "play " << i;
    ++picks[Heard()];
  }
  ASSERT_EQ(picks.size(), 3u);
  for (const auto& [clip, n] : picks) {
    // An even split is 1000 plays for each clip, so 901 to 1099 passes. The spread to expect by
    // chance is about 26, which leaves nearly four times that on either side.
    EXPECT_GT(n, kPlaysCount / 3 - 100) << clip;
    EXPECT_LT(n, kPlaysCount / 3 + 100) << clip;
  }
}

TEST_F(AudioTest, ASecondManagerAppliesTheStoreToItsOwnSourcesThenGoes) {
  Open();
  ASSERT_EQ(AudioManager::instance.get(), audio);
  // Changed behind the first manager's back, so only a manager that wakes after this reads the 3,
  // takes it as off and stores 0.
  prefs.SetInt("Sound", 3);
  AudioManager& second = AddAudioManager();
  EXPECT_EQ(second.soundState, 0);
  EXPECT_EQ(Volumes(second), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(prefs.GetInt("Sound", -9), 0);
  EXPECT_EQ(AudioManager::instance.get(), audio);
  EXPECT_EQ(audio->soundState, 1) << "the first keeps what it read";

  // The second manager is still there until this frame removes it, so its reference must not be
  // used from here on.
  scene->Frame(0.02f);
  EXPECT_EQ(scene->FindObjectsOfType<AudioManager>(true), std::vector<AudioManager*>{audio});
  EXPECT_EQ(AudioManager::instance.get(), audio);
}

}  // namespace
}  // namespace gh

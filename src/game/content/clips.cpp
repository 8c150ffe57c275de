/*
 * Collects one render job per sound id, runs the jobs in parallel, then turns each result into an
 * AudioClip in Assets. A job writes only its own samples, and Assets is touched only once
 * rendering is over, so neither needs a lock here.
 */
#include "game/content/clips.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/parallel_jobs.h"
#include "engine/sound/music.h"
#include "engine/sound/synth.h"
#include "game/configs/game_data.h"
#include "game/content/assets.h"
#include "game/content/content.h"
#include "game/content/sounds.h"

namespace gh::content {

namespace {

struct ClipJob {
  std::string id;
  std::function<sound::Pcm()> render;
  sound::Pcm pcm;
};

class ClipList {
 public:
  void Add(const std::string& id, std::function<sound::Pcm()> render) {
    // The first recipe given for an id wins and later ones are dropped, so the order of the calls
    // in BuildClips() decides what a shared id sounds like.
    if (id.empty() || !seen_.insert(id).second) return;
    jobs_.push_back({id, std::move(render), {}});
  }
  void Recipe(const std::string& id, sound::SoundRecipe r) {
    Add(id, [r = std::move(r)] { return sound::Render(r); });
  }
  std::vector<ClipJob>& jobs() { return jobs_; }

 private:
  std::set<std::string> seen_;
  std::vector<ClipJob> jobs_;
};

void RenderAll(std::vector<ClipJob>& jobs) {
  // The music is the longest job: start it first.
  std::stable_sort(jobs.begin(), jobs.end(), [](const ClipJob& a, const ClipJob& b) {
    // True only when a is music and b is not; all other pairs count as equal and keep their order.
    // A music id that does not begin with "music" is therefore not moved forward.
    return a.id.rfind("music", 0) == 0 && b.id.rfind("music", 0) != 0;
  });
  RunJobs(jobs.size(), [&jobs](size_t i) {
    try {
      jobs[i].pcm = jobs[i].render();
    } catch (const std::exception& e) {
      // The message gains the clip's id here, since the renderer is not told it.
      throw std::runtime_error("content: clip \"" + jobs[i].id + "\": " + e.what());
    }
  });
}

void Event(ClipList& list, const AudioClipRef& id, EventSfx kind, int variant = 0) {
  list.Recipe(id, EventSound(kind, variant));
}

// The place in the list becomes the variant: the third CoinDrop clip is made with variant 2.
void Events(ClipList& list, const std::vector<AudioClipRef>& ids, EventSfx kind) {
  for (size_t i = 0; i < ids.size(); ++i) Event(list, ids[i], kind, int(i));
}

}  // namespace

void BuildClips(const GameData& data, Assets& assets) {
  const SfxConfig& sfx = data.soundConfig;
  ClipList list;
  for (size_t i = 0; i < sfx.HitSfxContainers.size(); ++i) {
    // Containers beyond the known kinds start again at the first: container number kAttackSfxKinds
    // gets kind 0. Impact containers below pass their index on as it is.
    const AttackSfx kind = AttackSfx(int(i) % kAttackSfxKinds);
    const auto& clips = sfx.HitSfxContainers[i].Clips;
    for (size_t j = 0; j < clips.size(); ++j) list.Recipe(clips[j], AttackSound(kind, int(j)));
  }
  for (size_t i = 0; i < sfx.ImpactSfxContainers.size(); ++i) {
    const auto& clips = sfx.ImpactSfxContainers[i].Clips;
    for (size_t j = 0; j < clips.size(); ++j) list.Recipe(clips[j], ImpactSound(int(i), int(j)));
  }
  Events(list, sfx.BaseDestroyedClips, EventSfx::BaseDestroyed);
  Event(list, sfx.StartBattle, EventSfx::StartBattle);
  Event(list, sfx.WinBattle, EventSfx::WinBattle);
  Event(list, sfx.Evolve, EventSfx::Evolve);
  Event(list, sfx.BeveledButtonDown, EventSfx::BeveledButtonDown);
  Event(list, sfx.BeveledButtonUp, EventSfx::BeveledButtonUp);
  Event(list, sfx.TabButtonDown, EventSfx::TabButtonDown);
  Event(list, sfx.TabButtonUp, EventSfx::TabButtonUp);
  Events(list, sfx.CoinSpawn, EventSfx::CoinSpawn);
  Events(list, sfx.CoinDrop, EventSfx::CoinDrop);
  Events(list, sfx.CoinFly, EventSfx::CoinFly);
  Events(list, sfx.CoinCollected, EventSfx::CoinCollected);
  Event(list, sfx.CardUpgrade, EventSfx::CardUpgrade);
  Event(list, sfx.CardSummon, EventSfx::CardSummon);
  const AudioClipRef& music = data.scene.audioManager.backgroundMusic;
  // Added last, so a sound effect that already uses this id keeps it.
  list.Add(music.empty() ? kDefaultMusicClip : music,
           [] { return sound::RenderMusic(MainTheme()); });

  RenderAll(list.jobs());
  for (ClipJob& job : list.jobs()) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = job.id;
    // The samples are moved, not copied, which leaves the job's buffer spent; only its rate and
    // channel count are read after this.
    clip->samples = std::move(job.pcm.samples);
    clip->sampleRate = job.pcm.sampleRate;
    clip->channels = job.pcm.channels;
    assets.AddClip(job.id, std::move(clip));
  }
}

}  // namespace gh::content

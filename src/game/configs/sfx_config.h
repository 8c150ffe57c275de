// The sound clips of battle and interface. Containers are found by the numeric sound kind.
#pragma once

#include <vector>

#include "game/configs/asset_ref.h"
#include "game/enums/attack_sfx.h"
#include "game/enums/impact_sfx.h"

namespace gh {

struct HitSfxContainer {
  gh::AttackSfx AttackSfx = gh::AttackSfx::Punch;  // a label only: the position decides
  float Volume = 0;
  std::vector<AudioClipRef> Clips;
};

struct ImpactSfxContainer {
  gh::ImpactSfx ImpactSfx = gh::ImpactSfx::None;  // a label only: the position decides
  float Volume = 0;
  std::vector<AudioClipRef> Clips;
};

struct SfxConfig {
  float BattleSfxMasterVolume = 0;
  std::vector<HitSfxContainer> HitSfxContainers;
  std::vector<ImpactSfxContainer> ImpactSfxContainers;
  std::vector<AudioClipRef> BaseDestroyedClips;
  AudioClipRef StartBattle;
  AudioClipRef WinBattle;
  AudioClipRef Evolve;
  AudioClipRef BeveledButtonDown;
  AudioClipRef BeveledButtonUp;
  AudioClipRef TabButtonDown;
  AudioClipRef TabButtonUp;
  std::vector<AudioClipRef> CoinSpawn;
  std::vector<AudioClipRef> CoinDrop;
  std::vector<AudioClipRef> CoinFly;
  std::vector<AudioClipRef> CoinCollected;
  AudioClipRef CardUpgrade;
  AudioClipRef CardSummon;
};

}  // namespace gh

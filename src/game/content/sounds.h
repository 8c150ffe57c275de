// The game's sounds as recipes for the sound kit: a strike sound per attack kind, an impact
// sound per impact kind, the event and interface sounds, and the looping music. Each clip is
// rendered once at start-up.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/sound/music.h"
#include "engine/sound/sound_recipe.h"
#include "game/enums/attack_sfx.h"

namespace gh::content {

// `variant` picks one of a container's clips: the same sound, slightly changed.
sound::SoundRecipe AttackSound(AttackSfx kind, int variant);
sound::SoundRecipe ImpactSound(int kind, int variant);
// The event and interface sounds, one per clip of the sound record.
enum class EventSfx {
  StartBattle,
  WinBattle,
  Evolve,
  BaseDestroyed,
  TabButtonDown,
  TabButtonUp,
  BeveledButtonDown,
  BeveledButtonUp,
  CoinSpawn,
  CoinDrop,
  CoinFly,
  CoinCollected,
  CardUpgrade,
  CardSummon,
};
sound::SoundRecipe EventSound(EventSfx kind, int variant);
// Eight bars at 100 bpm, meant to loop under the whole game.
sound::MusicPattern MainTheme();

// Building blocks shared by the recipes.
namespace recipe {

inline sound::Layer Tone(sound::Waveform wave, float fromHz, float toHz, float attack, float decay,
                         float gain, float offset = 0) {
  sound::Layer l;
  l.wave = wave;
  l.startHz = fromHz;
  l.endHz = toHz;
  l.envelope = {attack, decay, 0, 0, 0};
  l.gain = gain;
  l.offset = offset;
  return l;
}

inline sound::Layer Held(sound::Waveform wave, float fromHz, float toHz, float attack, float hold,
                         float release, float gain, float offset = 0) {
  sound::Layer l = Tone(wave, fromHz, toHz, attack, 0.02f, gain, offset);
  l.envelope = {attack, 0.02f, 0.85f, hold, release};
  return l;
}

inline sound::Layer Noise(float attack, float decay, float gain, sound::Filter filter,
                          float offset = 0, float rateHz = 0) {
  sound::Layer l = Tone(sound::Waveform::Noise, rateHz, rateHz, attack, decay, gain, offset);
  l.filter = filter;
  return l;
}

inline sound::Layer WithFilter(sound::Layer l, sound::Filter f) {
  l.filter = f;
  return l;
}

inline sound::SoundRecipe Mix(std::initializer_list<sound::Layer> layers, float volume,
                              uint32_t seed = 1) {
  sound::SoundRecipe r;
  r.layers = layers;
  r.volume = volume;
  r.normalize = true;
  r.seed = seed;
  return r;
}

}  // namespace recipe

}  // namespace gh::content

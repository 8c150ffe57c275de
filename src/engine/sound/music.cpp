/*
 * Renders a note pattern into one loop of 16-bit samples. RenderMusic validates the pattern first,
 * since the steps after it divide by tempo and channel count without checking. Each track then
 * renders its distinct notes in mono and adds them into a shared float buffer, wrapping at its
 * end, and Mixdown converts the sum once all tracks are in.
 */
#include "engine/sound/music.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/sound/mixdown.h"
#include "engine/sound/synth.h"

namespace gh::sound {

namespace {

bool Finite(float v) {
  return std::isfinite(v);
}

std::string CheckNote(const NoteEvent& n, int steps, double stepSeconds) {
  if (n.step < 0 || n.step >= steps)
    return "step " + std::to_string(n.step) + " lies outside the loop's " + std::to_string(steps) +
           " steps";
  if (n.note < 0 || n.note > 127) return "note " + std::to_string(n.note) + " is not in 0..127";
  if (!Finite(n.lengthSteps) || n.lengthSteps < 0) return "length must be a non-negative number";
  if (n.lengthSteps * stepSeconds > kMaxRecipeSeconds)
    return "held longer than " + std::to_string(int(kMaxRecipeSeconds)) + " s";
  if (!Finite(n.velocity) || n.velocity < 0) return "velocity must be a non-negative number";
  return {};
}

// The voice as this note plays it: transposed, and held for the note's length.
SoundRecipe VoiceForNote(const SoundRecipe& voice, const NoteEvent& note, double stepSeconds) {
  // Works on a copy, since the track's voice is reused for every note. One channel, because
  // AddWrapped reads one sample per frame and applies the track's pan itself.
  SoundRecipe v = voice;
  v.channels = 1;
  // Equal temperament, 12 semitones to the octave: note 81 gives 2^(12/12) = 2, note 57 gives 0.5.
  // Only pitches are scaled; filter cutoffs stay as written.
  float ratio = float(std::pow(2.0, double(note.note - kVoiceNote) / 12.0));
  for (Layer& layer : v.layers) {
    layer.startHz *= ratio;
    layer.endHz *= ratio;
    if (note.lengthSteps > 0) {
      const Envelope& e = layer.envelope;
      // What is left of the note after the layer's offset, attack and decay, so every layer that
      // fits starts its release at the note's end. At 120 bpm and 4 steps per beat a step is 0.125
      // s: 4 steps with attack 0.005 and decay 0.2 hold for 0.295 s. A shorter note clamps to 0
      // and still plays attack and decay in full.
      float held = float(note.lengthSteps * stepSeconds) - layer.offset - e.attack - e.decay;
      layer.envelope.hold = std::max(0.0f, held);
    }
  }
  return v;
}

// Adds `voice` (mono) into the stereo-or-mono loop at frame `start`, wrapping past the end.
void AddWrapped(const std::vector<float>& voice, size_t start, float gain, const float pan[2],
                int channels, std::vector<float>& loop) {
  size_t frames = loop.size() / size_t(channels);
  if (frames == 0) return;
  for (size_t i = 0; i < voice.size(); ++i) {
    // With 100 frames and start 98, sample 5 lands in frame 3. A voice longer than the loop goes
    // round more than once and adds onto itself.
    float* out = loop.data() + ((start + i) % frames) * size_t(channels);
    for (int c = 0; c < channels; ++c) out[c] += voice[i] * gain * pan[c];
  }
}

void AddTrack(const MusicPattern& pattern, const Track& track, int sampleRate,
              std::vector<float>& loop) {
  double stepFrames = pattern.StepSeconds() * sampleRate;
  float pan[2] = {1, 1};
  if (pattern.channels == 2) {
    // Panning only turns down the far side: 0.5 gives left 0.5 and right 1, and the centre leaves
    // both at 1.
    pan[0] = std::min(1.0f, 1.0f - track.pan);
    pan[1] = std::min(1.0f, 1.0f + track.pan);
  }
  // A pattern repeats the same hit many times: render each distinct note once.
  std::map<std::tuple<int, float>, std::vector<float>> rendered;
  for (const NoteEvent& note : track.notes) {
    // Velocity is left out of the key because it is applied as gain when adding. The voice is left
    // out too, so the cache must stay local to one track.
    auto key = std::make_tuple(note.note, note.lengthSteps);
    auto it = rendered.find(key);
    if (it == rendered.end())
      it = rendered
               .emplace(key, RenderMix(VoiceForNote(track.voice, note, pattern.StepSeconds()),
                                       sampleRate, 1))
               .first;
    // Rounded from the step number rather than by adding up rounded steps, so errors do not pile
    // up: at 5512.5 frames a step, step 1 starts at 5513 and step 2 at exactly 11025.
    size_t start = size_t(std::lround(note.step * stepFrames));
    AddWrapped(it->second, start, track.gain * track.voice.volume * note.velocity, pan,
               pattern.channels, loop);
  }
}

}  // namespace

int LoopFrames(const MusicPattern& pattern, int sampleRate) {
  return int(std::lround(pattern.Steps() * pattern.StepSeconds() * sampleRate));
}

std::string Validate(const MusicPattern& p, int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 192000)
    return "sample rate " + std::to_string(sampleRate) + " must lie in [8000, 192000]";
  if (!Finite(p.bpm) || p.bpm <= 0) return "tempo must be a positive number";
  if (p.stepsPerBeat < 1 || p.beatsPerBar < 1 || p.bars < 1)
    return "steps per beat, beats per bar and bars must all be at least 1";
  if (p.channels != 1 && p.channels != 2) return "channels must be 1 or 2";
  if (!Finite(p.volume) || p.volume < 0) return "volume must be a non-negative number";
  // Comes after the tempo and step checks, since StepSeconds divides by both. The negated
  // comparison also refuses NaN.
  if (!(double(p.Steps()) * p.StepSeconds() <= kMaxLoopSeconds))
    return "the loop lasts longer than " + std::to_string(int(kMaxLoopSeconds)) + " s";
  for (size_t t = 0; t < p.tracks.size(); ++t) {
    const Track& track = p.tracks[t];
    std::string where = "track " + std::to_string(t);
    if (!Finite(track.gain) || !Finite(track.pan) || track.pan < -1 || track.pan > 1)
      return where + ": gain must be a number and pan lie in [-1, 1]";
    if (std::string e = Validate(track.voice, sampleRate); !e.empty())
      return where + ": voice: " + e;
    for (size_t n = 0; n < track.notes.size(); ++n)
      if (std::string e = CheckNote(track.notes[n], p.Steps(), p.StepSeconds()); !e.empty())
        return where + ", note " + std::to_string(n) + ": " + e;
  }
  return {};
}

Pcm RenderMusic(const MusicPattern& pattern, int sampleRate) {
  if (std::string problem = Validate(pattern, sampleRate); !problem.empty())
    throw std::invalid_argument("music pattern: " + problem);
  std::vector<float> loop(size_t(LoopFrames(pattern, sampleRate)) * size_t(pattern.channels), 0.0f);
  for (const Track& track : pattern.tracks) AddTrack(pattern, track, sampleRate, loop);
  // Not normalised, so the loudness follows the pattern's volume and the number of voices that
  // overlap.
  return Mixdown(loop, pattern.channels, sampleRate, pattern.volume, false);
}

}  // namespace gh::sound

// A looping music track built from a short pattern: tracks of notes on a grid of steps, each
// track played by a voice recipe. The loop is rendered once, and every note's tail that runs past
// the end is wrapped round onto the start, so the loop joins itself without a click.
#pragma once

#include <string>
#include <vector>

#include "engine/sound/pcm.h"
#include "engine/sound/sound_recipe.h"

namespace gh::sound {

// MIDI note number of the pitch a voice recipe is written at (A4, 440 Hz).
inline constexpr int kVoiceNote = 69;

struct NoteEvent {
  int step = 0;           // where it starts, in steps from the loop's start
  int note = kVoiceNote;  // MIDI note; the voice is transposed from kVoiceNote
  float lengthSteps = 0;  // > 0 holds the voice's sustain until then; 0 plays the voice as is
  float velocity = 1;     // gain of this note
};

struct Track {
  SoundRecipe voice;  // rendered in mono, placed by `pan`; its volume scales it, unnormalised
  std::vector<NoteEvent> notes;
  float gain = 1;
  float pan = 0;  // -1 left .. 1 right; used when the pattern is stereo
};

struct MusicPattern {
  float bpm = 120;
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  int bars = 4;
  std::vector<Track> tracks;
  int channels = 2;
  float volume = 0.8f;  // scales the mix before the soft clip

  int Steps() const { return stepsPerBeat * beatsPerBar * bars; }
  double StepSeconds() const { return 60.0 / (double(bpm) * stepsPerBeat); }
};

// The longest loop the builder makes.
inline constexpr double kMaxLoopSeconds = 120;

// Frames in one pass of the loop at `sampleRate`.
int LoopFrames(const MusicPattern& pattern, int sampleRate);

// Empty when the pattern can be rendered; otherwise what is wrong, naming the track and note.
std::string Validate(const MusicPattern& pattern, int sampleRate = 44100);

// Exactly LoopFrames frames; meant to be played looping. Throws std::invalid_argument with
// Validate's message when the pattern cannot be rendered.
Pcm RenderMusic(const MusicPattern& pattern, int sampleRate = 44100);

}  // namespace gh::sound

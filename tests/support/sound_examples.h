// A handful of recipes that show what the sound kit can do; tests and the start-up benchmark use
// them. The game's own sounds are written with its content.
#pragma once

#include "engine/sound/music.h"
#include "engine/sound/sound_recipe.h"

namespace gh::sound {

SoundRecipe SwordWhoosh();    // band of noise swept up and back, soft attack
SoundRecipe BowTwang();       // plucked string that sags in pitch, with a snap of noise
SoundRecipe ExplosionBoom();  // falling noise rumble over a sinking sine thump
SoundRecipe CoinDing();       // two bright partials ringing out
SoundRecipe ButtonClick();    // a few milliseconds of tick

// The drum kit and voices of the example loop.
SoundRecipe KickDrum();
SoundRecipe SnareDrum();
SoundRecipe HiHat();
SoundRecipe BassVoice();
SoundRecipe LeadVoice();

// Four bars at 112 bpm: a walking bass, a lead arpeggio, kick, snare and hats.
MusicPattern ExampleMusic();

}  // namespace gh::sound

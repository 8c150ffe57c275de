// Renders sound recipes into PCM clips, deterministically.
#pragma once

#include <vector>

#include "engine/sound/pcm.h"
#include "engine/sound/sound_recipe.h"

namespace gh::sound {

// lround(Duration(recipe) * sampleRate) frames, in the recipe's channel count. Throws
// std::invalid_argument with Validate's message when the recipe cannot be rendered.
Pcm Render(const SoundRecipe& recipe, int sampleRate = 44100);

// The float mix before volume and clipping, `channels` interleaved (1 is full scale), for
// callers such as the music builder that layer several renders before one mixdown.
std::vector<float> RenderMix(const SoundRecipe& recipe, int sampleRate, int channels);

}  // namespace gh::sound

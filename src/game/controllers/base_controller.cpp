/*
 * Draws a random index into the clip list and plays that clip; without game assets the source's
 * clip becomes null before Play is called.
 */
#include "game/controllers/base_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/managers/current.h"

namespace gh {

void BaseController::PlayOneOf(AudioSource& source, const std::vector<std::string>& clips) {
  const int pick = scene().random().Range(0, int(clips.size()));
  const Assets* assets = current::GameAssets();
  source.clip = assets ? assets->ClipIn(clips, size_t(pick)) : nullptr;
  source.Play();
}

}  // namespace gh

/*
 * Starts a single endless tween on the pointer's local height, relative to where it stands.
 */
#include "game/ui/tutorial_animation.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace gh {

void TutorialAnimation::Start() {
  scene().tweens().LocalMoveY(transform(), -100, 0.5f).SetRelative().SetLoops(-1, LoopType::kYoyo);
}

}  // namespace gh

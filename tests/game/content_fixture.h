// The game's content built once from the real data file, shared by the content tests: the same
// art the scene tests use.
#pragma once

#include "game_scene_fixture.h"

namespace gh::testing {

inline const SharedArt& BuiltContent() {
  return GameArt();
}

}  // namespace gh::testing

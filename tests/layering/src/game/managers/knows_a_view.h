// Breaks the layering on purpose: the checker's test expects it to be named.
#include "game/ui/battle_view.h"
// Allowed: the screens' interfaces.
#include "game/managers/game_screens.h"

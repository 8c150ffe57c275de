// Breaks the layering on purpose: the checker's test expects it to be named.
#include "game/managers/game_manager.h"

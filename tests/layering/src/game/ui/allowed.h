// Within the layering: the screens may use the managers.
#include "game/managers/game_manager.h"

// Every screen the game core talks to, in one include.
#pragma once

#include "game/ui/base_view.h"
#include "game/ui/battle_reward_view.h"
#include "game/ui/battle_view.h"
#include "game/ui/bottom_view.h"
#include "game/ui/daily_task_view.h"
#include "game/ui/home_view.h"
#include "game/ui/top_view.h"

// Everything the data file holds, as the scene is built from it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/configs/card_data_config.h"
#include "game/configs/coin_sprite_config.h"
#include "game/configs/color_config.h"
#include "game/configs/daily_task_config.h"
#include "game/configs/food_produce_config.h"
#include "game/configs/game_config.h"
#include "game/configs/icon_config.h"
#include "game/configs/scene_settings.h"
#include "game/configs/sfx_config.h"
#include "game/configs/stage_config.h"
#include "game/configs/unit_config.h"
#include "game/configs/unit_template_config.h"
#include "game/configs/wave_data.h"

namespace gh {

struct GameData {
  // The names of the physics layers by number, for each scene's layer table; masks in the data
  // name them.
  std::vector<std::string> layers;
  // Every unit kind by its id; ages refer to them, one kind may serve several ages and sides.
  std::map<std::string, std::shared_ptr<const UnitConfig>> unitConfigs;
  // What each unit kind's template sets, under the same ids.
  std::map<std::string, UnitTemplateConfig> unitTemplates;

  // The records the progress store holds, as the data file gives them.
  std::vector<StageConfig> stageConfig;
  GameConfig gameConfig;
  SfxConfig soundConfig;
  FoodProduceConfig foodProduceConfig;
  UIColorConfigs uiColorConfig;
  IconConfig iconConfig;
  int32_t unitSlots = 0;  // the length of unlockUnit
  std::vector<double> evolveCosts;
  std::vector<std::shared_ptr<const CardDataConfig>> cardDataCollection;
  DailyTaskConfig dailyTaskConfig;

  CoinSpriteConfig coinSpriteConfig;
  std::vector<WavesConfig> waveConfig;
  SceneSettings scene;

  // The number of the named layer, or -1.
  int LayerIndex(const std::string& name) const;
  // The id under which a unit kind is listed, or an empty text.
  std::string UnitConfigId(const UnitConfig* config) const;
};

}  // namespace gh

// Loading the game's data file: parsed strictly, then checked against every rule the game relies
// on. A refused file yields one message naming the file, the field path and the rule, e.g.
// "data/game.json: stageConfig[2].unitData: needs at least 2 rows".
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "game/configs/game_data.h"

namespace gh {

// The executables print the message and end with this status when the data file is refused,
// before they open the player's progress.
inline constexpr int kRefusedDataExitStatus = 2;

// A data file above this size is refused unread: the game's own file is well under 1 MiB.
inline constexpr size_t kMaxDataFileBytes = size_t{4} << 20;

struct GameDataLoad {
  std::unique_ptr<GameData> data;  // null when the file was refused
  std::string error;               // set when the file was refused

  explicit operator bool() const { return data != nullptr; }
};

// Refuses, besides broken records, anything but a regular file (a directory, a FIFO, a device),
// a file it cannot read (with the system's reason) and one above kMaxDataFileBytes.
GameDataLoad LoadGameData(const std::string& path);
// The same from text already read; `fileName` only names the source in the message.
GameDataLoad LoadGameDataFromText(const std::string& text, const std::string& fileName);

}  // namespace gh

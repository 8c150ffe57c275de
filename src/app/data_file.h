// Where the two programs find the game's data file when --data names none: in the share
// directory beside the program's own (PREFIX/share/gravelhorn/game.json for PREFIX/bin/gravelhorn,
// as `cmake --install` lays it out), then in the source tree the program was built from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gh {

// The places to look, in order, for a program at `executable` built from `sourceTree`; an empty
// path leaves its place out.
std::vector<std::filesystem::path> DataFilePlaces(const std::filesystem::path& executable,
                                                  const std::filesystem::path& sourceTree);

// The first of `places` that exists; otherwise nothing, with `error` naming every place searched.
std::optional<std::filesystem::path> FindDataFile(const std::vector<std::filesystem::path>& places,
                                                  std::string* error);

// The places for the running program: its own path as the system reports it, and the source tree
// it was built from.
std::vector<std::filesystem::path> DefaultDataFilePlaces();

}  // namespace gh

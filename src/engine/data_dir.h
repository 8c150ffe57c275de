// Where the player's data lives: the preference store, the log and the analytics file.
// `--data-dir DIR` if given, else $XDG_DATA_HOME/gravelhorn (only when that is an absolute
// path, as the XDG rules say), else $HOME/.local/share/gravelhorn.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gh {

inline constexpr const char* kPreferenceFileName = "progress.db";
inline constexpr const char* kLogFileName = "gravelhorn.log";

// Picks the directory from the option and the two variables (null when absent), without touching
// the file system. Empty with `error` filled when none of them gives one.
std::optional<std::filesystem::path> ChooseDataDir(const char* dataDirOption,
                                                   const char* xdgDataHome, const char* home,
                                                   std::string* error);

// Creates the directory and its parents when missing; false with `error` filled when it cannot
// be made or the path is not a directory.
bool CreateDataDir(const std::filesystem::path& dir, std::string* error);

// ChooseDataDir from the process environment, then CreateDataDir.
std::optional<std::filesystem::path> ResolveDataDir(const char* dataDirOption, std::string* error);

inline std::filesystem::path PreferenceFilePath(const std::filesystem::path& dataDir) {
  return dataDir / kPreferenceFileName;
}
inline std::filesystem::path LogFilePath(const std::filesystem::path& dataDir) {
  return dataDir / kLogFileName;
}

}  // namespace gh

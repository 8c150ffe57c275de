/*
 * Picks the player's data directory from the option or the environment, then makes sure it exists;
 * the first step to fail supplies the error text.
 */
#include "engine/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace gh {

std::optional<std::filesystem::path> ChooseDataDir(const char* dataDirOption,
                                                   const char* xdgDataHome, const char* home,
                                                   std::string* error) {
  // An option given but empty fails here instead of falling through to the environment.
  if (dataDirOption) {
    if (*dataDirOption) return std::filesystem::path(dataDirOption);
    if (error) *error = "--data-dir needs a directory";
    return std::nullopt;
  }
  // An empty or relative value is skipped: with "data" here and HOME set to "/home/u", the result
  // is /home/u/.local/share/gravelhorn.
  if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
    return std::filesystem::path(xdgDataHome) / "gravelhorn";
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "gravelhorn";
  if (error)
    *error = "cannot find a data directory: HOME is not set (give one with --data-dir DIR)";
  return std::nullopt;
}

bool CreateDataDir(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  // The return value is also false for a directory that already exists, so it is ignored and ec
  // tells of failure.
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  if (error) {
    std::string reason = ec ? ec.message() : "it exists and is not a directory";
    *error = dir.string() + ": cannot use as the data directory: " + reason;
  }
  return false;
}

std::optional<std::filesystem::path> ResolveDataDir(const char* dataDirOption, std::string* error) {
  auto dir = ChooseDataDir(dataDirOption, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), error);
  if (!dir || !CreateDataDir(*dir, error)) return std::nullopt;
  return dir;
}

}  // namespace gh

/*
 * Builds the ordered list of paths where the data file may be and picks the first that exists. The
 * running program's path and the source tree go through DataFilePlaces, and the resulting list is
 * what FindDataFile searches.
 */
#include "app/data_file.h"

#include <system_error>

namespace gh {

namespace fs = std::filesystem;

namespace {

// From the installed programs' folder to the installed data's, as the build lays them out.
#ifdef GRAVELHORN_DATA_FROM_BIN
constexpr const char* kDataFromBin = GRAVELHORN_DATA_FROM_BIN;
#else
constexpr const char* kDataFromBin = "../share/gravelhorn";
#endif

constexpr const char* kDataFileName = "game.json";

}  // namespace

std::vector<fs::path> DataFilePlaces(const fs::path& executable, const fs::path& sourceTree) {
  std::vector<fs::path> places;
  // For /usr/bin/gravelhorn and the fallback folder above, this gives
  // /usr/share/gravelhorn/game.json. The ".." is folded in the text alone, without looking at the
  // disk.
  if (!executable.empty())
    places.push_back((executable.parent_path() / kDataFromBin / kDataFileName).lexically_normal());
  if (!sourceTree.empty())
    places.push_back((sourceTree / "data" / kDataFileName).lexically_normal());
  return places;
}

std::optional<fs::path> FindDataFile(const std::vector<fs::path>& places, std::string* error) {
  for (const fs::path& place : places) {
    // With an error code `exists` reports failure instead of throwing, so a place that cannot be
    // examined is passed over.
    std::error_code ec;
    if (fs::exists(place, ec)) return place;
  }
  std::string searched;
  for (const fs::path& place : places) searched += (searched.empty() ? "" : ", ") + place.string();
  if (error)
    *error = "no data file found; looked for " + (searched.empty() ? "none" : searched) +
             " (name one with --data FILE)";
  return std::nullopt;
}

std::vector<fs::path> DefaultDataFilePlaces() {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
#ifdef GRAVELHORN_SOURCE_DIR
  const fs::path sourceTree = GRAVELHORN_SOURCE_DIR;
#else
  const fs::path sourceTree;
#endif
  // If the link could not be read, the empty path makes DataFilePlaces leave out the installed
  // place.
  return DataFilePlaces(ec ? fs::path() : executable, sourceTree);
}

}  // namespace gh

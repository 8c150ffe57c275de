// Command-line options shared by the game and the headless driver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gh {

struct CliOptions {
  std::string dataFile;  // empty: the installed data file, else the source tree's (data_file.h)
  std::string dataDir;   // empty: the default data directory
  // The headless driver's own options.
  uint32_t seed = 1;
  int battles = 1;
  std::string policy = "steady";
  int fps = 60;
  std::string screenshot;
  double screenshotAt = 0;
  double seconds = 0;    // above 0: end the run after this much unscaled simulated time
  bool offline = false;  // report no network from the start
  bool help = false;
};

// The program a command line is for: its name, which starts every message and the usage, and
// whether it takes the headless driver's options.
struct CliProgram {
  const char* name;
  bool simOptions;
};

// Parses argv; on a bad option or value returns nullopt with `error` set to a one-line message.
std::optional<CliOptions> ParseCli(const CliProgram& cli, const std::vector<std::string>& args,
                                   std::string& error);
std::string CliUsage(const CliProgram& cli);

}  // namespace gh

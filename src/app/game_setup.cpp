/*
 * Carries a program from its arguments to an open preference store, and writes the progress out at
 * the end. HandleCommandLine fills the options that PrepareGame then works from; FinalFlush needs
 * the store PrepareGame opened. Failures are printed to stderr and come back as exit statuses.
 */
#include "app/game_setup.h"

#include <cstdio>
#include <vector>

#include "app/data_file.h"
#include "engine/data_dir.h"
#include "engine/log.h"
#include "game/configs/config_loader.h"

namespace gh {

// The "go on" result is -1 because 0 is already kExitOk, the status after showing the help.
// `options` is left untouched when parsing fails.
int HandleCommandLine(const CliProgram& cli, int argc, char** argv, CliOptions& options) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = ParseCli(cli, args, error);
  if (!parsed) {
    std::fprintf(stderr, "%s: %s\n", cli.name, error.c_str());
    return kExitBadUsage;
  }
  options = *parsed;
  if (options.help) {
    std::fputs(CliUsage(cli).c_str(), stdout);
    return kExitOk;
  }
  return -1;
}

int PrepareGame(const CliOptions& options, const char* program, GameSetup& setup) {
  std::string file = options.dataFile;
  if (file.empty()) {
    std::string error;
    auto found = FindDataFile(DefaultDataFilePlaces(), &error);
    if (!found) {
      std::fprintf(stderr, "%s: %s\n", program, error.c_str());
      return kExitBadUsage;
    }
    file = found->string();
  }
  // Loaded before the data directory is resolved, so a refused file ends the start-up with no
  // lock, log or store opened.
  GameDataLoad load = LoadGameData(file);
  if (!load) {
    std::fprintf(stderr, "%s: %s\n", program, load.error.c_str());
    return kExitBadUsage;
  }
  setup.data = std::move(load.data);
  setup.dataFile = file;

  std::string error;
  auto dir = ResolveDataDir(options.dataDir.empty() ? nullptr : options.dataDir.c_str(), &error);
  if (!dir) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return kExitFailure;
  }
  setup.dataDir = *dir;
  // Taken before the log, the store and the analytics file are opened in this directory.
  setup.lock = DataDirLock::Acquire(*dir, &error);
  if (!setup.lock) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return kExitFailure;
  }
  // The one failure here that does not stop the start-up: the run goes on without a log file.
  if (!Log::OpenFile(LogFilePath(*dir).string(), &error))
    std::fprintf(stderr, "%s: %s (logging to stderr only)\n", program, error.c_str());

  setup.prefs = SqlitePreferenceStore::Open(PreferenceFilePath(*dir).string(), &error);
  if (!setup.prefs) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return kExitFailure;
  }
  setup.events = std::make_unique<JsonLinesEventLog>((*dir / "analytics.jsonl").string());
  return kExitOk;
}

int FinalFlush(PreferenceStore& prefs, const char* program) {
  std::string error;
  if (prefs.Flush(&error)) return kExitOk;
  std::fprintf(stderr, "%s: progress not saved: %s\n", program, error.c_str());
  return kExitFailure;
}

}  // namespace gh

// Start-up shared by the game and the headless driver: the data file, the data directory, the
// log, the preference store and the analytics file. Every failure is one clear message and an
// exit status; nothing is written to the store before the data file has been accepted.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/cli_options.h"
#include "engine/data_dir_lock.h"
#include "engine/sqlite_preference_store.h"
#include "game/configs/game_data.h"
#include "platform/services/analytics.h"

namespace gh {

// Exit statuses of both programs.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;   // no data directory, a refused store, progress unsaved...
inline constexpr int kExitBadUsage = 2;  // a bad option or a refused data file

struct GameSetup {
  std::filesystem::path dataFile;  // the data file in use
  std::filesystem::path dataDir;
  std::unique_ptr<DataDirLock> lock;  // held until after the store has closed
  std::unique_ptr<GameData> data;
  std::unique_ptr<SqlitePreferenceStore> prefs;
  std::unique_ptr<JsonLinesEventLog> events;
};

// Fills `setup`, with the data file of --data or else the one data_file.h finds; on failure
// prints the reason to stderr and returns the exit status (else kExitOk).
int PrepareGame(const CliOptions& options, const char* program, GameSetup& setup);

// The last write of the progress at the end of a run: kExitOk, or kExitFailure with the reason
// on stderr when values were left unsaved.
int FinalFlush(PreferenceStore& prefs, const char* program);

// Parses the command line, printing usage or the error; returns the status to exit with, or -1
// to go on.
int HandleCommandLine(const CliProgram& cli, int argc, char** argv, CliOptions& options);

}  // namespace gh

// Writes the store fuzz target's seeds into the directory given: a store as the game writes it,
// one with a value of each kind, and an empty database.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/sqlite_preference_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_store_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  gh::Log::SetStderr(false);
  std::string error;
  {
    auto store = gh::SqlitePreferenceStore::Open((dir / "values.db").string(), &error);
    if (!store) return 1;
    store->SetInt("Gems", 30);
    store->SetFloat("CoinCache", 1396.5);
    store->SetString("FreeAdsRecoveryTime", "638448087092500000");
    for (int i = 0; i < 25; ++i) store->SetFloat("TaskProgress" + std::to_string(i), i * 1.5);
  }
  {
    auto store = gh::SqlitePreferenceStore::Open((dir / "one.db").string(), &error);
    if (!store) return 1;
    store->SetInt("UnlockUnit0", 1);
  }
  sqlite3* db = nullptr;
  if (sqlite3_open((dir / "empty.db").c_str(), &db) != SQLITE_OK) return 1;
  sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}

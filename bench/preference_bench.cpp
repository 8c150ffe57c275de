// The cost of one committed set on the SQLite store, in a temporary directory, and of a set and
// of a retry while another connection holds the store in a write transaction (neither may keep a
// frame waiting).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/sqlite_preference_store.h"

namespace gh {
namespace {

class TempStore {
 public:
  TempStore() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gh-prefs-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    std::string error;
    store_ = SqlitePreferenceStore::Open((dir_ / "progress.db").string(), &error);
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  SqlitePreferenceStore* get() const { return store_.get(); }
  std::string path() const { return (dir_ / "progress.db").string(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<SqlitePreferenceStore> store_;
};

void BM_SqliteSetInt(benchmark::State& state) {
  TempStore store;
  if (!store.get()) return state.SkipWithError("cannot open a store");
  int32_t value = 0;
  for (auto _ : state) store.get()->SetInt("CardProgress3", ++value);
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetFloat(benchmark::State& state) {
  TempStore store;
  if (!store.get()) return state.SkipWithError("cannot open a store");
  double value = 0.1;
  for (auto _ : state) store.get()->SetFloat("coinCacheTag", value += 1.5);
}
BENCHMARK(BM_SqliteSetFloat);

// Another program in BEGIN EXCLUSIVE for the whole run.
class HeldStore {
 public:
  explicit HeldStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) == SQLITE_OK)
      held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~HeldStore() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

// A store with a value on disk, then held by the other program; false, with the benchmark
// skipped, when that cannot be set up. The store's log lines (the failure, the recovery at the
// end) would only clutter the table.
bool HoldStore(benchmark::State& state, TempStore& store, std::optional<HeldStore>& other) {
  Log::SetStderr(false);
  if (!store.get()) {
    state.SkipWithError("cannot open a store");
    return false;
  }
  store.get()->SetInt("CardProgress3", 0);
  other.emplace(store.path());
  if (other->held()) return true;
  state.SkipWithError("cannot hold the store");
  return false;
}

void BM_SqliteSetOnAHeldStore(benchmark::State& state) {
  TempStore store;
  std::optional<HeldStore> other;
  if (!HoldStore(state, store, other)) return;
  int32_t value = 0;
  for (auto _ : state) store.get()->SetInt("CardProgress3", ++value);
}
BENCHMARK(BM_SqliteSetOnAHeldStore);

void BM_SqliteRetryOnAHeldStore(benchmark::State& state) {
  TempStore store;
  std::optional<HeldStore> other;
  if (!HoldStore(state, store, other)) return;
  store.get()->SetInt("CardProgress3", 1);  // unsaved from here on
  for (auto _ : state) store.get()->RetryUnsaved();
}
BENCHMARK(BM_SqliteRetryOnAHeldStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh

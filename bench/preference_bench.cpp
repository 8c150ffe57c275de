// The cost of one committed set on the SQLite store, in a temporary directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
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

}  // namespace
}  // namespace gh

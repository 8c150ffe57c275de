// The player's progress on disk: one SQLite database, one row per key, every set committed in
// its own transaction before it returns, so a killed process loses nothing that was set.
//
// Layout: table prefs(key TEXT PRIMARY KEY, type INTEGER, value), recognised by the database's
// application id and format version. 64-bit floats are kept as their 64-bit pattern in an
// integer, so every value reads back bit for bit (-0.0, denormals, NaN payloads included).
// All rows are also held in memory: reads never touch the disk.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/memory_preference_store.h"
#include "engine/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gh {

class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens the store at `path`, creating the file and its directory when absent. A file that is
  // not one of our stores (not SQLite, another layout, or damaged) is refused and left as it is:
  // null, with `error` naming the file and the reason.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, std::string* error);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(const std::string& key) const override;
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  double GetFloat(const std::string& key, double fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  // A write that fails (a full disk) is logged at error level; the value stays in memory and
  // the next Flush tries to write it again.
  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, double value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  // Writes what earlier sets could not, then checkpoints the write-ahead log into the database
  // file and syncs it, so the values also survive a power cut.
  bool Flush(std::string* error = nullptr) override;

  const std::string& path() const { return path_; }

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  SqlitePreferenceStore(std::string path, Database db);
  bool Prepare(std::string* error);
  bool LoadRows(std::string* error);
  // Brings the key's row on disk in line with memory; remembers it for Flush when that fails.
  void Persist(const std::string& key);
  // Writes the key's value in memory to disk, or deletes its row when it has none.
  bool SaveRow(const std::string& key, std::string* error);
  std::string LastError() const;

  std::string path_;
  Database db_;  // declared first: the statements are finalized before it closes
  Statement upsert_;
  Statement delete_;
  MemoryPreferenceStore values_;
  std::set<std::string> unsaved_;
};

}  // namespace gh

// The player's progress on disk: one SQLite database, one row per key, every set committed in
// its own transaction before it returns, so a killed process loses nothing that was set.
//
// Layout: table prefs(key TEXT PRIMARY KEY, type INTEGER, value), recognised by the database's
// application id and format version. 64-bit floats are kept as their 64-bit pattern in an
// integer, so every value reads back bit for bit (-0.0, denormals, NaN payloads included).
// All rows are also held in memory: reads never touch the disk.
//
// Writing never holds a frame up: a set that finds the store busy, the disk full or the file
// read-only stays in memory as unsaved; the sets after it join it without touching the disk,
// and RetryUnsaved (or Flush) writes them all in one transaction once the disk takes them.
// A store whose file or directory cannot be written is opened read-only from the start.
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
  // null, with `error` naming the file and the reason. A store that can be read but not written
  // (a read-only file, directory or file system) opens read-only, says why once in the log, and
  // keeps every set as unsaved.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, std::string* error);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(const std::string& key) const override;
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  double GetFloat(const std::string& key, double fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, double value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  // Checkpoints the write-ahead log (which frees its space on a full disk), writes what earlier
  // sets could not, waiting a while for a busy store, then checkpoints again, which syncs the
  // values so that they also survive a power cut.
  bool Flush(std::string* error = nullptr) override;
  size_t UnsavedCount() const override { return unsaved_.size(); }
  // While read-only the problem stands from the start; else only while values are unsaved.
  std::string SaveProblem() const override {
    return readOnly_ || !unsaved_.empty() ? problem_ : "";
  }
  void RetryUnsaved() override;

  const std::string& path() const { return path_; }
  // Opened read-only: nothing set in this run reaches the disk.
  bool readOnly() const { return readOnly_; }

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  static std::unique_ptr<SqlitePreferenceStore> OpenWritable(const std::string& path, int busyMs,
                                                             std::string* reason,
                                                             bool* systemFault);
  static std::unique_ptr<SqlitePreferenceStore> OpenReadOnly(const std::string& path,
                                                             std::string* reason);
  static Database Connect(const std::string& name, int flags, int busyMs, std::string* reason);
  static Database OpenUri(const char* pattern, const std::string& path, std::string* reason);
  bool ReopenForWriting();
  SqlitePreferenceStore(std::string path, Database db);
  bool Prepare(std::string* error);
  bool LoadRows(std::string* error);
  // Brings the key's row on disk in line with memory, or keeps it as unsaved.
  void Persist(const std::string& key);
  // Writes the key's value in memory to disk, or deletes its row when it has none.
  bool SaveRow(const std::string& key, std::string* error, int* code = nullptr);
  // Writes every unsaved value in one transaction; false (all still unsaved) when it fails.
  bool SaveUnsaved(std::string* error);
  bool Checkpoint();
  void Failed(const std::string& reason);
  void Recovered();
  std::string LastError() const;

  std::string path_;
  Database db_;  // declared first: the statements are finalized before it closes
  Statement upsert_;
  Statement delete_;
  MemoryPreferenceStore values_;
  std::set<std::string> unsaved_;
  bool readOnly_ = false;
  bool reopenForWriting_ = false;  // read-only only because the system refused writes at start
  std::string problem_;            // why the unsaved values are unsaved
  size_t reportedUnsaved_ = 0;     // how many a failed flush has told its caller of
};

}  // namespace gh

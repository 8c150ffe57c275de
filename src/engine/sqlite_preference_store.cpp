#include "engine/sqlite_preference_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <system_error>

#include "engine/log.h"

namespace gh {

namespace {

// 'GRVH' in the database header marks the file as ours; the version is that of the layout below.
constexpr int kApplicationId = 0x47525648;
constexpr int kFormatVersion = 1;

// How long a write may wait for another connection: a frame's worth of patience, no more. The
// final flush, with no frame to hold up, waits longer.
constexpr int kWriteBusyMs = 4;
constexpr int kOpenBusyMs = 2000;
constexpr int kFlushBusyMs = 2000;

enum RowType : int { kIntRow = 1, kFloatRow = 2, kStringRow = 3 };

constexpr const char* kCreateLayout =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID;"
    "PRAGMA application_id = 1196578376;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1196578376);

struct ColumnLayout {
  const char* name;
  const char* type;
  int primaryKey;
};
constexpr ColumnLayout kColumns[] = {{"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}};

struct Finalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Query = std::unique_ptr<sqlite3_stmt, Finalizer>;

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, size_t(sqlite3_column_bytes(s, column))) : std::string();
}

// Runs one statement and hands each result row to `row`; false with the reason on failure.
bool ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row,
                std::string* reason) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Query query(raw);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(query.get());
    if (rc == SQLITE_ROW) row(query.get());
  }
  if (rc == SQLITE_DONE) return true;
  *reason = sqlite3_errmsg(db);
  return false;
}

bool QueryInt(sqlite3* db, const char* sql, int* value, std::string* reason) {
  return ForEachRow(
      db, sql, [&](sqlite3_stmt* s) { *value = sqlite3_column_int(s, 0); }, reason);
}

bool Execute(sqlite3* db, const char* sql, std::string* reason) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *reason = sqlite3_errmsg(db);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// Before SQLite sees the file: make its directory, and refuse anything that does not even start
// like an SQLite database, so a stray file is never touched.
bool CheckFile(const std::filesystem::path& path, std::string* reason) {
  std::error_code ec;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      *reason = "cannot create its directory: " + ec.message();
      return false;
    }
  }
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return true;
  if (!std::filesystem::is_regular_file(status)) {
    *reason = "not a preference store (not a regular file)";
    return false;
  }
  if (std::filesystem::file_size(path, ec) == 0 && !ec) return true;  // created, never written
  static constexpr char kMagic[16] = "SQLite format 3";
  char header[16] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(header, sizeof header) || std::memcmp(header, kMagic, sizeof header) != 0) {
    *reason =
        in.is_open() ? "not a preference store (not an SQLite database)" : "cannot read the file";
    return false;
  }
  return true;
}

bool HasOurTable(sqlite3* db, std::string* reason) {
  size_t index = 0;
  bool matches = true;
  bool ok = ForEachRow(
      db, "PRAGMA table_info(prefs)",
      [&](sqlite3_stmt* s) {
        const size_t count = std::size(kColumns);
        if (index >= count || ColumnText(s, 1) != kColumns[index].name ||
            ColumnText(s, 2) != kColumns[index].type ||
            sqlite3_column_int(s, 5) != kColumns[index].primaryKey)
          matches = false;
        ++index;
      },
      reason);
  if (!ok) return false;
  if (matches && index == std::size(kColumns)) return true;
  *reason = "damaged preference store (its table has another layout)";
  return false;
}

bool QuickCheck(sqlite3* db, std::string* reason) {
  std::string first;
  bool ran = ForEachRow(
      db, "PRAGMA quick_check",
      [&](sqlite3_stmt* s) {
        if (first.empty()) first = ColumnText(s, 0);
      },
      reason);
  if (ran && first == "ok") return true;
  *reason = "damaged preference store (" + (ran ? first : *reason) + ")";
  return false;
}

enum class Found { kEmpty, kOurs };

// A failure that says the bytes are not a database, as against one of the system (a read-only
// file, a full disk, a busy lock, an I/O error) that says nothing about what the file holds.
bool IsContentFault(sqlite3* db) {
  const int code = sqlite3_errcode(db);
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

// An empty database (no tables, no marks) is a store whose creation never finished: it becomes
// one. Anything else must carry our marks and layout and pass the quick check. `systemFault`
// tells a store that could not be read at all (the system's reason) from one that is not ours.
bool Recognise(sqlite3* db, Found* found, std::string* reason, bool* systemFault) {
  int objects = 0, applicationId = 0, version = 0;
  *systemFault = false;
  if (!QueryInt(db, "SELECT count(*) FROM sqlite_master", &objects, reason) ||
      !QueryInt(db, "PRAGMA application_id", &applicationId, reason) ||
      !QueryInt(db, "PRAGMA user_version", &version, reason)) {
    *systemFault = !IsContentFault(db);
    if (!*systemFault) *reason = "not a preference store (" + *reason + ")";
    return false;
  }
  if (objects == 0 && applicationId == 0 && version == 0) {
    *found = Found::kEmpty;
    return true;
  }
  if (applicationId != kApplicationId) {
    *reason = "not a preference store (an SQLite database of another program)";
    return false;
  }
  if (version != kFormatVersion) {
    *reason = "a preference store of format " + std::to_string(version) +
              "; this game reads format " + std::to_string(kFormatVersion);
    return false;
  }
  if (!HasOurTable(db, reason) || !QuickCheck(db, reason)) return false;
  *found = Found::kOurs;
  return true;
}

// Write-ahead log with synchronous=NORMAL: a commit is in the log file (in the kernel's hands)
// when the set returns, so killing the process loses nothing; only a power cut or an OS crash can
// drop the last commits, never corrupt the file. FULL would add an fsync to every set, several
// times the cost of the write itself, for each counter the game saves mid-battle. Flush syncs,
// for the writers that need their values to reach the disk.
bool ChooseJournal(sqlite3* db, const std::string& path, std::string* reason) {
  std::string mode;
  if (!ForEachRow(
          db, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); },
          reason))
    return false;
  if (mode != "wal")
    Log::Error(path + ": no write-ahead log on this file system; using journal mode " + mode);
  return Execute(db, "PRAGMA synchronous = NORMAL", reason);
}

std::string SystemReason(const char* what) {
  if (errno == EROFS) return "the progress file is on a read-only file system";
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

// Why this process could not write the store at `path`; empty when it can. SQLite also needs to
// make its log files beside the database, so the directory must be writable too.
std::string WriteProblem(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && ::access(path.c_str(), W_OK) != 0)
    return SystemReason("the progress file is read-only");
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
  if (::access(dir.c_str(), W_OK) != 0) return SystemReason("the progress folder is read-only");
  return {};
}

bool ReadRow(sqlite3_stmt* s, MemoryPreferenceStore::Value* value) {
  int storage = sqlite3_column_type(s, 2);
  switch (sqlite3_column_int(s, 1)) {
    case kIntRow: {
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (storage != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
          v > std::numeric_limits<int32_t>::max())
        return false;
      *value = int32_t(v);
      return true;
    }
    case kFloatRow: {
      if (storage != SQLITE_INTEGER) return false;
      sqlite3_int64 bits = sqlite3_column_int64(s, 2);
      double v;
      std::memcpy(&v, &bits, sizeof v);
      *value = v;
      return true;
    }
    case kStringRow:
      if (storage != SQLITE_TEXT) return false;
      *value = ColumnText(s, 2);
      return true;
    default:
      return false;
  }
}

}  // namespace

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* s) const {
  sqlite3_finalize(s);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path,
                                                                   std::string* error) {
  std::string reason;
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  auto refuse = [&]() {
    if (error) *error = path + ": " + reason + (existed ? "; the file was left as it is" : "");
    return nullptr;
  };
  if (path.empty()) {
    if (error) *error = "no preference file given";
    return nullptr;
  }
  if (!CheckFile(path, &reason)) return refuse();
  std::string writeProblem = WriteProblem(path);
  if (writeProblem.empty()) {
    bool systemFault = false;
    if (auto store = OpenWritable(path, kOpenBusyMs, &reason, &systemFault)) return store;
    if (!systemFault) return refuse();
    writeProblem = reason;
  }
  // A store the system would not write at start (a full disk) may take writes later: the
  // retries try again to open it for writing. One that may not be written is left read-only.
  const bool mayWriteLater = WriteProblem(path).empty();
  auto store = OpenReadOnly(path, &reason);
  if (!store) return refuse();
  store->readOnly_ = true;
  store->reopenForWriting_ = mayWriteLater;
  store->problem_ = writeProblem;
  Log::Error("progress will not be saved: " + path + ": " + writeProblem);
  return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenWritable(const std::string& path,
                                                                           int busyMs,
                                                                           std::string* reason,
                                                                           bool* systemFault) {
  Database db = Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyMs, reason);
  if (!db) {
    *systemFault = true;
    return nullptr;
  }
  sqlite3* raw = db.get();
  Found found;
  if (!Recognise(raw, &found, reason, systemFault)) return nullptr;
  if (!ChooseJournal(raw, path, reason) ||
      (found == Found::kEmpty && !Execute(raw, kCreateLayout, reason))) {
    *systemFault = true;
    return nullptr;
  }
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
  if (!store->LoadRows(reason) || !store->Prepare(reason)) {
    *systemFault = !IsContentFault(raw);
    return nullptr;
  }
  sqlite3_busy_timeout(raw, kWriteBusyMs);
  return store;
}

SqlitePreferenceStore::Database SqlitePreferenceStore::Connect(const std::string& name, int flags,
                                                               int busyMs, std::string* reason) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) {
    *reason = std::string("cannot open: ") + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    return nullptr;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, busyMs);
  return db;
}

SqlitePreferenceStore::Database SqlitePreferenceStore::OpenUri(const char* pattern,
                                                               const std::string& path,
                                                               std::string* reason) {
  // The path goes into a URI: characters with a meaning there are escaped.
  std::string escaped;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", unsigned(uint8_t(c)));
      escaped += hex;
    } else {
      escaped += c;
    }
  }
  std::string uri = pattern;
  uri.replace(uri.find("%s"), 2, escaped);
  return Connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, kOpenBusyMs, reason);
}

// The values as they are on disk, for a store that cannot be written; none when there is no file.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenReadOnly(const std::string& path,
                                                                           std::string* reason) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0)
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(path, nullptr));
  // Reading a write-ahead-log database needs its shared-memory file, which a full or read-only
  // disk may not let SQLite make; with no log to read (the last run closed cleanly), the
  // database file alone holds everything and can be read as unchangeable.
  const bool noLog = std::filesystem::file_size(path + "-wal", ec) == 0 || ec;
  Database db;
  Found found;
  const struct {
    const char* uri;
    bool onlyWithoutLog;
  } attempts[] = {{"file:%s?mode=ro", false}, {"file:%s?immutable=1", true}};
  for (const auto& attempt : attempts) {
    if (attempt.onlyWithoutLog && !noLog) break;
    db = OpenUri(attempt.uri, path, reason);
    if (!db) return nullptr;
    bool systemFault = false;
    if (Recognise(db.get(), &found, reason, &systemFault)) break;
    if (!systemFault) return nullptr;
    *reason = "cannot read: " + *reason;
    db.reset();
  }
  if (!db) return nullptr;
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
  if (found == Found::kOurs && !store->LoadRows(reason)) return nullptr;
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Database db)
    : path_(std::move(path)), db_(std::move(db)) {}

// A last quick try for a program that did not flush; one that did has reported the outcome.
SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (unsaved_.empty() || readOnly_) return;
  RetryUnsaved();
  if (!unsaved_.empty() && unsaved_.size() != reportedUnsaved_)
    Log::Error(path_ + ": " + std::to_string(unsaved_.size()) + " values not saved: " + problem_);
}

bool SqlitePreferenceStore::Prepare(std::string* error) {
  auto prepare = [&](const char* sql, Statement* out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out->reset(raw);
    if (rc == SQLITE_OK) return true;
    *error = LastError();
    return false;
  };
  return prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &upsert_) &&
         prepare("DELETE FROM prefs WHERE key = ?1", &delete_);
}

bool SqlitePreferenceStore::LoadRows(std::string* error) {
  return ForEachRow(
      db_.get(), "SELECT key, type, value FROM prefs",
      [&](sqlite3_stmt* s) {
        std::string key = ColumnText(s, 0);
        MemoryPreferenceStore::Value value;
        if (ReadRow(s, &value))
          values_.Set(key, std::move(value));
        else
          Log::Error(path_ + ": ignoring the unreadable value of \"" + key + "\"");
      },
      error);
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
  return values_.HasKey(key);
}

int32_t SqlitePreferenceStore::GetInt(const std::string& key, int32_t fallback) const {
  return values_.GetInt(key, fallback);
}

double SqlitePreferenceStore::GetFloat(const std::string& key, double fallback) const {
  return values_.GetFloat(key, fallback);
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& fallback) const {
  return values_.GetString(key, fallback);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int32_t value) {
  values_.SetInt(key, value);
  Persist(key);
}

void SqlitePreferenceStore::SetFloat(const std::string& key, double value) {
  values_.SetFloat(key, value);
  Persist(key);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  values_.SetString(key, value);
  Persist(key);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  values_.DeleteKey(key);
  Persist(key);
}

void SqlitePreferenceStore::Persist(const std::string& key) {
  // Once a write has failed, later ones wait for the retry instead of each finding the disk
  // full or the lock taken again.
  if (readOnly_ || !unsaved_.empty()) {
    unsaved_.insert(key);
    return;
  }
  std::string error;
  int code = SQLITE_OK;
  if (SaveRow(key, &error, &code)) return;
  // A full disk is often the write-ahead log alone: after a checkpoint it starts over in the
  // space it already has.
  const int primary = code & 0xff;
  if ((primary == SQLITE_FULL || primary == SQLITE_IOERR) && Checkpoint() && SaveRow(key, &error))
    return;
  unsaved_.insert(key);
  Failed(error);
}

// Each statement runs in autocommit mode: it is its own transaction, committed when step returns.
bool SqlitePreferenceStore::SaveRow(const std::string& key, std::string* error, int* code) {
  auto it = values_.values().find(key);
  sqlite3_stmt* s = it == values_.values().end() ? delete_.get() : upsert_.get();
  sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
  if (it != values_.values().end()) {
    const MemoryPreferenceStore::Value& value = it->second;
    if (const auto* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(s, 2, kIntRow);
      sqlite3_bind_int64(s, 3, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
      sqlite3_int64 bits;
      std::memcpy(&bits, d, sizeof bits);
      sqlite3_bind_int(s, 2, kFloatRow);
      sqlite3_bind_int64(s, 3, bits);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_int(s, 2, kStringRow);
      sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
  }
  const int rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) {
    *error = LastError();
    if (code) *code = sqlite3_extended_errcode(db_.get());
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

bool SqlitePreferenceStore::SaveUnsaved(std::string* error) {
  if (unsaved_.empty()) return true;
  if (!Execute(db_.get(), "BEGIN IMMEDIATE", error)) return false;
  for (const std::string& key : unsaved_) {
    if (!SaveRow(key, error)) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (!Execute(db_.get(), "COMMIT", error)) return false;
  unsaved_.clear();
  return true;
}

// PASSIVE never waits for another connection; with none it moves the whole log. It syncs the
// log before copying it and the database after.
bool SqlitePreferenceStore::Checkpoint() {
  return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                   nullptr) == SQLITE_OK;
}

void SqlitePreferenceStore::Failed(const std::string& reason) {
  if (reason == problem_) return;  // said once per cause, not once per value
  problem_ = reason;
  Log::Error(path_ + ": progress is not being saved: " + reason +
             "; the values are kept and written once the store takes them");
}

void SqlitePreferenceStore::Recovered() {
  if (problem_.empty()) return;
  problem_.clear();
  Log::Info(path_ + ": progress is being saved again");
}

// Takes over a connection that can write, in place of the read-only one. The values in memory
// stay: they are the disk's plus the changes not yet written.
bool SqlitePreferenceStore::ReopenForWriting() {
  std::string reason;
  bool systemFault = false;
  // A retry runs in a frame: it may not wait out a lock.
  auto writable = OpenWritable(path_, kWriteBusyMs, &reason, &systemFault);
  if (!writable) {
    if (!systemFault) reopenForWriting_ = false;  // it became something else: leave it be
    Failed(reason);
    return false;
  }
  upsert_ = std::move(writable->upsert_);
  delete_ = std::move(writable->delete_);
  db_ = std::move(writable->db_);
  readOnly_ = false;
  reopenForWriting_ = false;
  return true;
}

void SqlitePreferenceStore::RetryUnsaved() {
  if (readOnly_ && reopenForWriting_ && !unsaved_.empty() && !ReopenForWriting()) return;
  if (readOnly_ || unsaved_.empty()) return;
  Checkpoint();
  std::string reason;
  if (SaveUnsaved(&reason))
    Recovered();
  else
    Failed(reason);
}

bool SqlitePreferenceStore::Flush(std::string* error) {
  auto notSaved = [&]() {
    reportedUnsaved_ = unsaved_.size();
    if (error)
      *error = path_ + ": " + std::to_string(unsaved_.size()) + " values not saved: " + problem_;
    return false;
  };
  if (readOnly_ && reopenForWriting_ && !unsaved_.empty()) ReopenForWriting();
  if (readOnly_) return unsaved_.empty() ? true : notSaved();
  sqlite3_busy_timeout(db_.get(), kFlushBusyMs);
  Checkpoint();
  std::string reason;
  const bool saved = SaveUnsaved(&reason);
  if (saved)
    Recovered();
  else
    Failed(reason);
  // The values are committed in the log either way; the checkpoint makes them durable.
  if (saved && !Checkpoint()) Log::Error(path_ + ": could not sync the store: " + LastError());
  sqlite3_busy_timeout(db_.get(), kWriteBusyMs);
  return saved ? true : notSaved();
}

std::string SqlitePreferenceStore::LastError() const {
  return sqlite3_errmsg(db_.get());
}

}  // namespace gh

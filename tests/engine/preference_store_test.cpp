// The preference stores: reading rules, exact floats, refusing foreign files, and surviving a
// process killed in the middle of its writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/memory_preference_store.h"
#include "engine/sqlite_preference_store.h"
#include "sqlite_store_fixture.h"

namespace gh {
namespace {

// A file that is missing or cannot be opened reads as "", the same as an empty one, so callers
// that need real content must check for it.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes can be read back
// by the next one. Earlier content is truncated.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a database with SQLite itself, outside the store; returns the first column of the
// first row ("" when none), or "error: ..." when it fails.
std::string RawSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string result;
  // Opening creates a missing database, which is how the tests below make files from nothing. A
  // failed open can still leave a handle, so the message is read from it and the close at the end
  // runs on both paths.
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    result = std::string("error: ") + sqlite3_errmsg(db);
  } else {
    auto firstValue = [](void* out, int columns, char** values, char**) {
      auto* text = static_cast<std::string*>(out);
      // Later rows are ignored once a value is held. A NULL or empty value leaves the text empty,
      // so a following row may still fill it.
      if (text->empty() && columns > 0 && values[0]) *text = values[0];
      return 0;
    };
    if (sqlite3_exec(db, sql.c_str(), firstValue, &result, nullptr) != SQLITE_OK)
      result = std::string("error: ") + sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return result;
}

// Comparing patterns instead of values matters twice: a NaN never equals itself, and -0.0 equals
// 0.0 although their sign bits differ.
uint64_t Bits(double d) {
  return std::bit_cast<uint64_t>(d);
}

// ---- reading rules, the same for both stores ------------------------------------------------

struct StoreMaker {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const fs::path& dir)> make;
};

// Runs each TEST_P once per StoreMaker. store_ is declared after dir_ and so is destroyed first,
// while the directory object still exists.
class AnyStore : public ::testing::TestWithParam<StoreMaker> {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    store_ = GetParam().make(dir_.path());
    ASSERT_TRUE(store_);
  }
  void TearDown() override { Log::SetStderr(true); }
  TempDir dir_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_P(AnyStore, MissingKeysReadTheDefault) {
  PreferenceStore& s = *store_;
  EXPECT_FALSE(s.HasKey("gems"));
  EXPECT_EQ(s.GetInt("gems"), 0);
  EXPECT_EQ(s.GetInt("Music", 1), 1);
  EXPECT_EQ(s.GetFloat("coinCache"), 0.0);
  EXPECT_EQ(s.GetFloat("coinCache", 2.5), 2.5);
  EXPECT_EQ(s.GetString("FreeAdsRecoveryTime"), "");
  EXPECT_EQ(s.GetString("FreeAdsRecoveryTime", "x"), "x");
}

// Nothing is converted between types: the text "7" is not read as the integer 7, nor the integer
// as a float. HasKey, in contrast, is true whatever the type.
TEST_P(AnyStore, AKeyOfAnotherTypeReadsTheDefault) {
  PreferenceStore& s = *store_;
  s.SetInt("i", 7);
  s.SetFloat("f", 7.5);
  s.SetString("s", "7");
  EXPECT_EQ(s.GetFloat("i", -1), -1.0);
  EXPECT_EQ(s.GetString("i", "none"), "none");
  EXPECT_EQ(s.GetInt("f", -1), -1);
  EXPECT_EQ(s.GetString("f", "none"), "none");
  EXPECT_EQ(s.GetInt("s", -1), -1);
  EXPECT_EQ(s.GetFloat("s", -1), -1.0);
  EXPECT_TRUE(s.HasKey("i") && s.HasKey("f") && s.HasKey("s"));
  // A later set of another type replaces the value and its type.
  s.SetString("i", "seven");
  EXPECT_EQ(s.GetInt("i", -1), -1);
  EXPECT_EQ(s.GetString("i"), "seven");
}

TEST_P(AnyStore, SetOverwritesAndDeleteRemoves) {
  PreferenceStore& s = *store_;
  s.SetInt("CardLevel3", 1);
  s.SetInt("CardLevel3", 2);
  EXPECT_EQ(s.GetInt("CardLevel3"), 2);
  s.DeleteKey("CardLevel3");
  EXPECT_FALSE(s.HasKey("CardLevel3"));
  EXPECT_EQ(s.GetInt("CardLevel3", 9), 9);
  // Deleting an absent key must be harmless and must not bring the key into being.
  s.DeleteKey("never-set");
  EXPECT_FALSE(s.HasKey("never-set"));
  std::string error = "untouched";
  EXPECT_TRUE(s.Flush(&error));
}

TEST_P(AnyStore, IntegerLimitsAndOddTexts) {
  PreferenceStore& s = *store_;
  s.SetInt("min", std::numeric_limits<int32_t>::min());
  s.SetInt("max", std::numeric_limits<int32_t>::max());
  // The explicit length is needed because construction from a plain literal would stop at the
  // first zero byte. The text has 29 bytes, so 30 also takes the literal's closing zero, and the
  // value is tested with a zero at its end too.
  const std::string odd("zero\0byte, \xc3\xa4\xe2\x82\xac, \xff not UTF-8", 30);
  s.SetString("odd", odd);
  s.SetString("", "empty key");
  s.SetString("empty", "");
  EXPECT_EQ(s.GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s.GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(s.GetString("odd"), odd);
  EXPECT_EQ(s.GetString(""), "empty key");
  EXPECT_TRUE(s.HasKey("empty"));
  // A stored empty text is a value, not a missing key, so the default must not appear.
  EXPECT_EQ(s.GetString("empty", "default"), "");
}

// Values that a detour through decimal text or a careless comparison would change: fractions with
// no finite binary form, both zeros, subnormals, infinities, and NaNs whose payload and sign must
// come back.
const double kExactFloats[] = {
    0.1,
    1e308,
    -0.0,
    0.0,
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min() * 12345,
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    1.0 / 3.0,
    123456789.123456789,
    std::bit_cast<double>(uint64_t{0x7ff8000000000123}),  // NaN with a payload
    std::bit_cast<double>(uint64_t{0xfff80000deadbeef}),  // negative NaN with a payload
};

TEST_P(AnyStore, FloatsKeepEveryBit) {
  for (size_t i = 0; i < std::size(kExactFloats); ++i)
    store_->SetFloat("f" + std::to_string(i), kExactFloats[i]);
  // Reading starts only after all values are set, so one key overwriting another would show. The
  // default 99 is not in the table, so a lost key cannot pass as a match.
  for (size_t i = 0; i < std::size(kExactFloats); ++i)
    EXPECT_EQ(Bits(store_->GetFloat("f" + std::to_string(i), 99)), Bits(kExactFloats[i])) << i;
}

// EXPECT is used because ASSERT cannot return from a function with a result. On failure the null
// store goes back to the caller, where SetUp's ASSERT_TRUE ends the test.
std::unique_ptr<PreferenceStore> MakeSqlite(const fs::path& dir) {
  std::string error;
  auto store = SqlitePreferenceStore::Open((dir / "progress.db").string(), &error);
  EXPECT_TRUE(store) << error;
  return store;
}

INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, AnyStore,
    ::testing::Values(StoreMaker{"Memory",
                                 [](const fs::path&) -> std::unique_ptr<PreferenceStore> {
                                   return std::make_unique<MemoryPreferenceStore>();
                                 }},
                      StoreMaker{"Sqlite", MakeSqlite}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the SQLite store on disk ---------------------------------------------------------------

TEST_F(SqliteStore, ValuesSurviveReopening) {
  {
    // The inner scope closes this store before the second one opens, so the values checked below
    // must come from the file.
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetInt("gemTag", 40);
    store->SetFloat("coinCacheTag", 1234.5);
    store->SetString("FreeAdsRecoveryTime", "638448087092500000");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    for (size_t i = 0; i < std::size(kExactFloats); ++i)
      store->SetFloat("f" + std::to_string(i), kExactFloats[i]);
  }
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("gemTag"), 40);
  EXPECT_EQ(store->GetFloat("coinCacheTag"), 1234.5);
  EXPECT_EQ(store->GetString("FreeAdsRecoveryTime"), "638448087092500000");
  EXPECT_FALSE(store->HasKey("gone"));
  for (size_t i = 0; i < std::size(kExactFloats); ++i)
    EXPECT_EQ(Bits(store->GetFloat("f" + std::to_string(i))), Bits(kExactFloats[i])) << i;
}

TEST_F(SqliteStore, CreatesItsDirectoryAndUsesAWriteAheadLog) {
  path_ = dir_.path() / "a" / "b" / "progress.db";
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("x", 1);
  EXPECT_TRUE(fs::is_regular_file(path_));
  std::string error;
  EXPECT_TRUE(store->Flush(&error)) << error;
  // The store is closed first, and RawSql then asks through its own connection. Write-ahead mode
  // is recorded in the database file, so it is still reported after the close.
  store.reset();
  EXPECT_EQ(RawSql(path_, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(RawSql(path_, "PRAGMA integrity_check"), "ok");
}

TEST_F(SqliteStore, AnEmptyFileOrDatabaseBecomesAStore) {
  // What a crash during the very first start can leave behind.
  WriteFile(path_, "");
  ASSERT_TRUE(Open());
  fs::remove(path_);
  // Creating and dropping a table leaves a file with a valid header but no tables, unlike the
  // zero-length file above. The SQL yields no rows, hence the "" on success.
  ASSERT_EQ(RawSql(path_, "CREATE TABLE t(x); DROP TABLE t"), "");
  ASSERT_GT(fs::file_size(path_), 0u);
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("x", 3);
  EXPECT_EQ(store->GetInt("x"), 3);
}

TEST_F(SqliteStore, UnreadableRowsReadAsMissing) {
  // The temporary store closes at the end of this statement, leaving the prefs table in place for
  // the raw inserts.
  Open()->SetInt("good", 5);
  ASSERT_EQ(RawSql(path_,
                   "INSERT INTO prefs VALUES('bad type', 9, 1);"
                   "INSERT INTO prefs VALUES('text as int', 1, 'x');"
                   "INSERT INTO prefs VALUES('too big', 1, 4294967296);"),
            "");
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("good"), 5);
  EXPECT_FALSE(store->HasKey("bad type"));
  EXPECT_EQ(store->GetInt("text as int", -1), -1);
  // 4294967296 is 2^32, so cutting it to 32 bits would give 0. Getting -1 shows that the row was
  // rejected, not truncated.
  EXPECT_EQ(store->GetInt("too big", -1), -1);
  ASSERT_EQ(Log::Recent().size(), 3u);
  EXPECT_EQ(Log::Recent().front().level, LogLevel::kError);
  // Setting such a key again repairs its row.
  store->SetInt("too big", 6);
  store.reset();
  EXPECT_EQ(Open()->GetInt("too big"), 6);
}

struct ForeignFile {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* reason;  // part of the message
};

// Builds a valid store through the real class, then alters it with raw SQL. The 300 values of 100
// bytes come to 30,000 bytes, well over the 12,288 that DamagePages requires.
void MakeOtherStore(const fs::path& path, const std::string& afterwards) {
  std::string error;
  auto store = SqlitePreferenceStore::Open(path.string(), &error);
  ASSERT_TRUE(store) << error;
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
  store.reset();
  ASSERT_EQ(RawSql(path, afterwards).rfind("error", 0), std::string::npos);
}

// Overwrites every page after the first with garbage, keeping the schema page readable.
void DamagePages(const fs::path& path) {
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // The second page starts at offset 4096 for pages of that size. The cast keeps the low byte: at
  // 4096 the product's low byte is 0, giving 0xA5, and the factor 7 makes neighbouring bytes
  // differ.
  for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = char(0xA5 ^ (i * 7));
  WriteFile(path, bytes);
}

TEST_F(SqliteStore, AFileThatIsNotOurStoreIsRefusedAndLeftAlone) {
  std::string noise(5000, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = char(i * 131 + 7);
  const ForeignFile files[] = {
      {"text", [](const fs::path& p) { WriteFile(p, "coins=100\n"); }, "not an SQLite database"},
      {"noise", [&](const fs::path& p) { WriteFile(p, noise); }, "not an SQLite database"},
      {"short header", [](const fs::path& p) { WriteFile(p, "SQLite for"); },
       "not an SQLite database"},
      {"another program's database",
       [](const fs::path& p) { RawSql(p, "CREATE TABLE scores(name TEXT, points INTEGER)"); },
       "another program"},
      {"a database with a prefs table but no mark",
       [](const fs::path& p) {
         RawSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value)");
       },
       "another program"},
      {"our mark with another layout",
       [](const fs::path& p) {
         RawSql(p,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                "PRAGMA application_id = 1196578376; PRAGMA user_version = 1;");
       },
       "another layout"},
      {"a newer format", [](const fs::path& p) { MakeOtherStore(p, "PRAGMA user_version = 2"); },
       "format 2"},
      {"a damaged store",
       [](const fs::path& p) {
         // Leaving write-ahead mode puts all content in the main file, so no log can supply good
         // copies of the pages damaged next.
         MakeOtherStore(p, "PRAGMA journal_mode = DELETE");
         DamagePages(p);
       },
       "damaged"},
  };
  for (const ForeignFile& f : files) {
    SCOPED_TRACE(f.what);
    fs::remove(path_);
    f.make(path_);
    const std::string before = ReadFile(path_);
    // Catches a maker that failed quietly: some ignore RawSql's result, and ReadFile gives "" for
    // a missing file.
    ASSERT_FALSE(before.empty());
    std::string error;
    EXPECT_FALSE(SqlitePreferenceStore::Open(path_.string(), &error));
    EXPECT_NE(error.find(path_.string()), std::string::npos) << error;
    EXPECT_NE(error.find(f.reason), std::string::npos) << error;
    // Refusal must come before any write, since even a changed journal mode or mark would alter
    // these bytes.
    EXPECT_EQ(ReadFile(path_), before);
  }
}

TEST_F(SqliteStore, ADirectoryInThePlaceOfTheFileIsRefused) {
  fs::create_directories(path_);
  std::string error;
  EXPECT_FALSE(SqlitePreferenceStore::Open(path_.string(), &error));
  EXPECT_NE(error.find(path_.string()), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(path_));
}

TEST_F(SqliteStore, AnUnmakeableDirectoryIsRefused) {
  // A regular file stands where the parent directory would have to be, so creating that directory
  // must fail.
  WriteFile(dir_.path() / "file", "x");
  std::string error;
  EXPECT_FALSE(
      SqlitePreferenceStore::Open((dir_.path() / "file" / "progress.db").string(), &error));
  EXPECT_NE(error.find("cannot create its directory"), std::string::npos) << error;
}

// ---- killed while writing ---------------------------------------------------------------------

// The writer's n-th operation: a key of kSlots, cycling through int, float and text values
// (11 slots against 3 types, so every key changes type), with now and then a delete.
constexpr uint32_t kSlots = 11;
// The first three values must stay in this order, because OpOf casts n % 3 to them.
enum class Op { kInt, kFloat, kString, kDelete };
// Deletes fall on n = 16, 33, 50 and so on, taking precedence over the type cycle. For example, 16
// deletes slot5, which operation 5 had set as text.
Op OpOf(uint32_t n) {
  return n % 17 == 16 ? Op::kDelete : Op(n % 3);
}
std::string KeyOf(uint32_t n) {
  return "slot" + std::to_string(n % kSlots);
}
// Steps of 2^-30 give each n its own value, and adding 0.1 fills the low bits so that rounding
// would show.
double FloatOf(uint32_t n) {
  return std::ldexp(double(n), -30) + 0.1;
}
// The leading number tells operations apart, while the padding varies the size from 0 to 1499
// bytes: 1501 gives "1501x".
std::string StringOf(uint32_t n) {
  return std::to_string(n) + std::string(n % 1500, 'x');
}

// The operation depends on n alone, so the parent can work out what the child wrote from the
// reported numbers.
void ApplyOp(PreferenceStore& s, uint32_t n) {
  switch (OpOf(n)) {
    case Op::kInt:
      s.SetInt(KeyOf(n), int32_t(n));
      break;
    case Op::kFloat:
      s.SetFloat(KeyOf(n), FloatOf(n));
      break;
    case Op::kString:
      s.SetString(KeyOf(n), StringOf(n));
      break;
    case Op::kDelete:
      s.DeleteKey(KeyOf(n));
      break;
  }
}

// Whether the store's value for n's key is what operation n left (nullopt: never written).
bool Shows(const PreferenceStore& s, const std::string& key, std::optional<uint32_t> n) {
  if (!n || OpOf(*n) == Op::kDelete) return !s.HasKey(key);
  switch (OpOf(*n)) {
    case Op::kInt:
      return s.HasKey(key) && s.GetInt(key, -1) == int32_t(*n);
    case Op::kFloat:
      return s.HasKey(key) && Bits(s.GetFloat(key, -1)) == Bits(FloatOf(*n));
    default:
      return s.HasKey(key) && s.GetString(key, "-") == StringOf(*n);
  }
}

// The child: writes operation after operation and reports each one's number once it returned.
[[noreturn]] void RunWriter(const std::string& path, uint32_t n, int reportFd) {
  Log::SetStderr(false);
  std::string error;
  auto store = SqlitePreferenceStore::Open(path, &error);
  if (!store) _exit(3);
  for (;; ++n) {
    ApplyOp(*store, n);
    // The report follows the operation and precedes the next one, so at most one finished
    // operation is unreported. If the pipe fills up, the child waits here until it is killed.
    if (write(reportFd, &n, sizeof n) != ssize_t(sizeof n)) _exit(4);
  }
}

// Stops at end of file, which comes only when every write end of the pipe is closed.
std::vector<uint32_t> ReadReports(int fd) {
  std::vector<uint32_t> reports;
  uint32_t n;
  while (read(fd, &n, sizeof n) == ssize_t(sizeof n)) reports.push_back(n);
  return reports;
}

// Each round forks a writer on the same file, kills it after a random delay, and compares every
// slot with the reports. SIGKILL ends the process but not the system, so this says nothing about
// power loss.
TEST_F(SqliteStore, EverySetThatReturnedSurvivesSigkill) {
  std::mt19937 random(20240229);
  std::map<std::string, std::optional<uint32_t>> last;  // each key's operation on disk
  uint32_t next = 0;
  size_t reported = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The parent holds no open store here, as the one opened below closes with each round. An
    // SQLite connection must not be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(path_.string(), next, fds[1]);
    }
    // Without this close the parent would keep a write end open itself, and ReadReports would
    // never see the end of the pipe.
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<uint32_t> reports = ReadReports(fds[0]);
    close(fds[0]);
    // A writer that left through _exit was not killed, so its round would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    reported += reports.size();

    for (uint32_t n : reports) last[KeyOf(n)] = n;
    // The operation after the last report may have returned without being reported.
    uint32_t unreported = reports.empty() ? next : reports.back() + 1;
    // The doubtful number is skipped, never reused: if 41 was the last report, 42 may or may not
    // be on disk and the next round starts at 43.
    next = unreported + 1;

    // Also holds when the child died before creating the file: RawSql then sees an empty database,
    // which Open turns into a store.
    ASSERT_EQ(RawSql(path_, "PRAGMA integrity_check"), "ok");
    auto store = Open();
    ASSERT_TRUE(store);
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
      std::string key = KeyOf(slot);
      // Looking up a key with no operation yet inserts nullopt, for which Shows requires the key
      // to be absent.
      if (Shows(*store, key, last[key])) continue;
      // Only the slot of the one doubtful operation may differ from its last reported state, and
      // then it must hold that operation's full result. It is recorded as the slot's state for
      // later rounds.
      ASSERT_EQ(KeyOf(unreported), key) << "a reported set of " << key << " was lost";
      ASSERT_TRUE(Shows(*store, key, unreported)) << key << " holds neither value";
      last[key] = unreported;
    }
  }
  // Some rounds must have got past creating the file for the test to mean anything.
  EXPECT_GT(reported, 100u);
}

}  // namespace
}  // namespace gh

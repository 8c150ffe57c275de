// Any bytes as the progress file: opening either refuses the file, leaving it byte for byte as
// it was, or gives a store whose values can all be read and changed.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log.h"
#include "engine/sqlite_preference_store.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The folder of the fuzzed file, made once and removed at exit. Its name lives in a buffer that
// no destructor runs on, since the exit handler reads it after the statics are gone.
const char* Dir() {
  static char dir[4096] = "";
  if (!*dir) {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / "gh-fuzz-store-XXXXXX").string();
    if (pattern.size() >= sizeof dir) std::abort();
    std::copy(pattern.begin(), pattern.end(), dir);
    if (!mkdtemp(dir)) std::abort();
    gh::Log::SetStderr(false);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
  }
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string path = std::string(Dir()) + "/progress.db";
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((path + suffix).c_str());
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  std::ofstream(path, std::ios::binary) << input;
  gh::Log::ClearRecent();
  std::string error;
  auto store = gh::SqlitePreferenceStore::Open(path, &error);
  if (!store) {
    if (error.empty()) std::abort();                       // a refusal says why
    if (size > 0 && ReadAll(path) != input) std::abort();  // and touches nothing
    return 0;
  }
  store->SetInt("fuzz", 1);
  store->SetFloat("fuzz.float", 0.5);
  if (store->GetInt("fuzz") != 1) std::abort();
  std::string flushError;
  store->Flush(&flushError);
  return 0;
}

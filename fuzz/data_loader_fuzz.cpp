// Any bytes as a data file: the loader either accepts them or refuses them with a message; it
// never crashes, leaks or hangs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/configs/config_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  gh::GameDataLoad load = gh::LoadGameDataFromText(text, "fuzz.json");
  if (!load && load.error.empty()) std::abort();  // a refusal always says why
  return 0;
}

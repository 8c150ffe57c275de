#include "engine/finite_float.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/log.h"
#include "engine/preference_store.h"

namespace gh {

double ReadFiniteFloat(const PreferenceStore& prefs, const std::string& key, double fallback) {
  const double value = prefs.GetFloat(key, fallback);
  if (std::isfinite(value)) return value;
  // The same bad value is read again at every load; one line is enough.
  static std::set<std::string> reported;
  if (reported.insert(key).second) {
    char text[96];
    std::snprintf(text, sizeof text, "is %g, not a number the game can use; reading it as %g",
                  value, fallback);
    Log::Error("saved value \"" + key + "\" " + text);
  }
  return fallback;
}

}  // namespace gh

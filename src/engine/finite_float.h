// Reading a 64-bit float the game computes with. The store keeps every bit it is given, NaN and
// infinities too (a build that wrote one, a file edited by hand); a balance that is not a number
// would never again cover a price, so such a value reads as the default instead, and the log
// says so once per key.
#pragma once

#include <string>

namespace gh {

class PreferenceStore;

double ReadFiniteFloat(const PreferenceStore& prefs, const std::string& key, double fallback);

}  // namespace gh

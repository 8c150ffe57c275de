// The key-value store that keeps the player's progress: 32-bit ints, 64-bit floats and texts
// under text keys. Every set is committed when it returns, so a killed process loses nothing;
// Flush also makes it survive a power cut. A set the disk refuses (full, read-only, busy) is
// kept in memory, counted as unsaved, and written by a later retry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gh {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // A missing key, or one stored with another type, reads as `fallback`.
  virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  virtual double GetFloat(const std::string& key, double fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, double value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Writes what is still unsaved and makes everything set so far durable; false with `error`
  // filled when values are left unsaved.
  virtual bool Flush(std::string* error = nullptr) = 0;

  // How many values are only in memory, and why they could not be written (empty when all is
  // saved).
  virtual size_t UnsavedCount() const { return 0; }
  virtual std::string SaveProblem() const { return {}; }
  // Tries once more to write the unsaved values. It never waits long: a frame may call it.
  virtual void RetryUnsaved() {}
};

}  // namespace gh

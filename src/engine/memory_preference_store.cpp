/*
 * Keeps typed values in a map and imitates a store whose writes can fail. The typed setters and
 * DeleteKey change the map first, then call Changed, which notes the key as unsaved while a write
 * error is set. RetryUnsaved and Flush empty those notes once the error is cleared.
 */
#include "engine/memory_preference_store.h"

namespace gh {

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
  return values_.find(key) != values_.end();
}

int32_t MemoryPreferenceStore::GetInt(const std::string& key, int32_t fallback) const {
  // Null for a missing key and for a value of another type: nothing is converted.
  const int32_t* v = Find<int32_t>(key);
  return v ? *v : fallback;
}

double MemoryPreferenceStore::GetFloat(const std::string& key, double fallback) const {
  const double* v = Find<double>(key);
  return v ? *v : fallback;
}

std::string MemoryPreferenceStore::GetString(const std::string& key,
                                             const std::string& fallback) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : fallback;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int32_t value) {
  Set(key, value);
  Changed(key);
}

void MemoryPreferenceStore::SetFloat(const std::string& key, double value) {
  Set(key, value);
  Changed(key);
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
  Changed(key);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  Changed(key);
}

void MemoryPreferenceStore::Changed(const std::string& key) {
  if (writeError_) unsaved_.insert(key);
}

void MemoryPreferenceStore::RetryUnsaved() {
  ++retryCount_;
  if (!writeError_) unsaved_.clear();
}

bool MemoryPreferenceStore::Flush(std::string* error) {
  ++flushCount_;
  if (!writeError_) unsaved_.clear();
  if (!unsaved_.empty() || flushError_) {
    // Without a flush error, unsaved keys remain here only while writeError_ is set, so it can be
    // dereferenced.
    if (error) *error = flushError_ ? *flushError_ : *writeError_;
    return false;
  }
  return true;
}

}  // namespace gh

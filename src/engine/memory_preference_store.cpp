#include "engine/memory_preference_store.h"

namespace gh {

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
  return values_.find(key) != values_.end();
}

int32_t MemoryPreferenceStore::GetInt(const std::string& key, int32_t fallback) const {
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
}

void MemoryPreferenceStore::SetFloat(const std::string& key, double value) {
  Set(key, value);
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
  values_.erase(key);
}

bool MemoryPreferenceStore::Flush(std::string* error) {
  ++flushCount_;
  if (!flushError_) return true;
  if (error) *error = *flushError_;
  return false;
}

}  // namespace gh

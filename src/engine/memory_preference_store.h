// A preference store that lives in memory only: the tests' store, and the cache in front of the
// SQLite store. Same reading rules as every store.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/preference_store.h"

namespace gh {

class MemoryPreferenceStore : public PreferenceStore {
 public:
  using Value = std::variant<int32_t, double, std::string>;

  bool HasKey(const std::string& key) const override;
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  double GetFloat(const std::string& key, double fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, double value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  bool Flush(std::string* error = nullptr) override;
  size_t UnsavedCount() const override { return unsaved_.size(); }
  std::string SaveProblem() const override {
    return unsaved_.empty() ? "" : writeError_.value_or("");
  }
  void RetryUnsaved() override;

  // Every key with its value, in key order.
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }
  void Set(const std::string& key, Value value) { values_[key] = std::move(value); }
  // How often Flush was called; tests of writers that must flush read it.
  int flushCount() const { return flushCount_; }
  // While set, every Flush fails with this message (the values stay), as a full disk would.
  void SetFlushError(std::optional<std::string> message) { flushError_ = std::move(message); }
  // While set, every change stays unsaved with this reason, as on a disk that refuses writes;
  // once cleared, the next retry or flush saves them.
  void SetWriteError(std::optional<std::string> message) { writeError_ = std::move(message); }
  // How often RetryUnsaved was called.
  int retryCount() const { return retryCount_; }

 private:
  template <class T>
  const T* Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }

  std::map<std::string, Value, std::less<>> values_;
  int flushCount_ = 0;
  void Changed(const std::string& key);

  std::optional<std::string> flushError_;
  std::optional<std::string> writeError_;
  std::set<std::string, std::less<>> unsaved_;
  int retryCount_ = 0;
};

}  // namespace gh

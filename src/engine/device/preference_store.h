#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile;

/// The saved state: integers, reals and texts by key. Reads and writes touch only memory; `Flush` saves.
/// A read gives its `fallback` when the key is missing or holds another type or an unusable number.
class PreferenceStore {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  /// A store that lives in memory only.
  PreferenceStore();
  /// Loads the save at `databasePath`, or starts one. A damaged save is set aside under another name.
  explicit PreferenceStore(const std::string& databasePath);
  PreferenceStore(PreferenceStore&&) noexcept;
  /// Flushes.
  ~PreferenceStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return entries.contains(key); }
  /// In key order.
  const Entries& All() const { return entries; }

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Saves the changes in one transaction; free when there are none, and never waits for a lock.
  /// After a failure, which is logged once, the changes are kept and every call tries again.
  void Flush();

 private:
  void Set(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  Entries entries;
  Keys changed;
  std::unique_ptr<PreferenceFile> file;
};

}  // namespace engine

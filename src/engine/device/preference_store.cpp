/*
 * Answers reads from a map in memory and notes the keys whose entries changed. `Flush` hands the
 * map and those keys to the file, which writes or deletes each one. The keys are forgotten only
 * once that succeeds, so a failed save loses nothing while the store lives.
 */
#include "engine/device/preference_store.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/device/preference_file.h"

namespace engine {

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& databasePath)
    : file(std::make_unique<PreferenceFile>(databasePath)) {
  entries = file->Load();
}

// The moved-from store has no file, so its destructor writes nothing.
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;

PreferenceStore::~PreferenceStore() { Flush(); }

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  // A stored 3000000000 does not fit a 32-bit int and gives the fallback, not a wrapped number.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  // NaN fails this comparison too, so it gives the fallback just as infinity does.
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                        : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = entries.find(key);
  // The comparison includes the type, so replacing the integer 1 with the real 1.0 counts as a
  // change.
  if (found != entries.end() && found->second == value) return;
  entries.insert_or_assign(std::string(key), std::move(value));
  changed.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return;
  // Noted before the erase, because `key` may point into the very entry that is removed.
  changed.emplace(key);
  entries.erase(found);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : entries) changed.insert(key);
  entries.clear();
}

void PreferenceStore::Flush() {
  if (changed.empty()) return;
  // A store without a file has nowhere to write and simply forgets its changes.
  if (!file || file->Save(entries, changed)) changed.clear();
}

}  // namespace engine

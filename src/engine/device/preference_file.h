#pragma once

#include <memory>
#include <string>

#include "engine/device/preference_store.h"

struct sqlite3;

namespace engine {

/// The SQLite database behind a `PreferenceStore`. It never throws: a spell of trouble is one logged error.
class PreferenceFile {
 public:
  explicit PreferenceFile(std::string path) : path(std::move(path)) {}

  /// Empty when the save is new, damaged or unreadable.
  PreferenceStore::Entries Load();
  /// Writes the `changed` keys, all or none, and deletes those that `entries` lacks. False if that failed.
  bool Save(const PreferenceStore::Entries& entries, const PreferenceStore::Keys& changed);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void Open();
  void SetAside(std::string_view reason);
  void LeaveAlone(std::string_view reason);

  std::string path;
  std::unique_ptr<sqlite3, Closer> database;
  bool isReadyForWriting = false;
  bool isFailingToWrite = false;
  /// Set when a save exists that could not be read: a fresh game must not be written over it.
  bool isOffLimits = false;
};

}  // namespace engine

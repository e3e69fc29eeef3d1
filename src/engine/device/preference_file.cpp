/*
 * Reads the whole save at once and later writes only changed keys, over one SQLite connection that
 * `Save` reopens when needed. Failures travel as `DatabaseError` up to `Load` and `Save`, which
 * catch them. Damage found by `Load` moves the save aside to make room for a new one, while other
 * read failures bar writing from then on. A failed `Save` drops the connection, so that the next
 * call starts afresh.
 */
#include "engine/device/preference_file.h"

#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

#include "engine/base/log.h"

namespace engine {
namespace {

/// Only at launch, where another copy's commit is worth a short wait.
constexpr int kLoadPatienceMilliseconds = 500;

struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  // Code and message describe the connection's latest call, so this must be built before anything
  // else uses the connection.
  explicit DatabaseError(sqlite3* database)
      : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

  /// Our statements are fixed, so a plain error means that the table is not the one we wrote.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

// Owns one prepared statement. Its destructor also runs while an error unwinds, so the statement
// is gone before the connection closes.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &handle, nullptr) != SQLITE_OK) throw DatabaseError(database);
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }

  // Parameters count from 1, while the columns read below count from 0.
  void Bind(int index, std::int64_t value) { sqlite3_bind_int64(handle, index, value); }
  void Bind(int index, double value) { sqlite3_bind_double(handle, index, value); }
  void Bind(int index, const std::string& value) {
    // SQLITE_STATIC makes no copy: the text must stay alive and unchanged until the last `Step`.
    sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  /// True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(handle);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(database);
    return result == SQLITE_ROW;
  }

  int Type(int column) const { return sqlite3_column_type(handle, column); }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(handle, column); }
  double Real(int column) const { return sqlite3_column_double(handle, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    // The text is fetched before its length, because the fetch may convert the value and change
    // its size. The explicit length keeps embedded zero characters.
    return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
  }

 private:
  sqlite3* database;
  sqlite3_stmt* handle = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

void CheckIntegrity(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check(1)");
  // A healthy database gives the single row "ok"; otherwise the row describes the first problem.
  if (!check.Step() || check.Text(0) != "ok")
    throw DatabaseError(SQLITE_CORRUPT, "it fails the integrity check");
}

PreferenceStore::Entries ReadEntries(sqlite3* database) {
  PreferenceStore::Entries entries;
  // A database without the table is an empty save. Without this test the query below would fail
  // with SQLITE_ERROR, which counts as damage.
  if (!Statement(database, "SELECT 1 FROM sqlite_master WHERE name = 'preferences'").Step()) return entries;
  Statement rows(database, "SELECT key, value FROM preferences");
  while (rows.Step()) {
    // Nulls and blobs match none of the three types and are skipped, so their keys read as
    // missing.
    const int type = rows.Type(1);
    if (type == SQLITE_INTEGER) entries[rows.Text(0)] = rows.Integer(1);
    if (type == SQLITE_FLOAT) entries[rows.Text(0)] = rows.Real(1);
    if (type == SQLITE_TEXT) entries[rows.Text(0)] = rows.Text(1);
  }
  return entries;
}

void PrepareForWriting(sqlite3* database) {
  // Replaces the patience set by `Load`: a save that meets a lock fails at once and is tried again
  // later, instead of stalling the frame.
  sqlite3_busy_timeout(database, 0);
  // With a write-ahead log, NORMAL keeps the save whole through a power cut without a disk sync in every
  // frame.
  Execute(database,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void WriteEntry(sqlite3* database, const std::string& key, const PreferenceStore::Entries& entries) {
  const auto found = entries.find(key);
  const bool exists = found != entries.end();
  Statement statement(database, exists ? "REPLACE INTO preferences(key, value) VALUES(?, ?)"
                                       : "DELETE FROM preferences WHERE key = ?");
  statement.Bind(1, key);
  // Picks the `Bind` for the stored type. The value column declares no type, so SQLite keeps
  // integers, reals and texts apart for the next load.
  if (exists) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
  statement.Step();
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

// sqlite3_close refuses while a statement is still open, so no `Statement` may outlive the
// connection.
void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceStore::Entries PreferenceFile::Load() {
  // Opening would create the file; this way a new game has none until its first save.
  if (!Exists(path)) return {};
  try {
    Open();
    sqlite3_busy_timeout(database.get(), kLoadPatienceMilliseconds);
    // Closing a damaged save must not fold its log into it.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(database.get());
    auto entries = ReadEntries(database.get());
    // The save was read whole, so closing may fold the log into it again.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return entries;
  } catch (const DatabaseError& error) {
    // Closed before the files are renamed. The error holds its own copy of the message, so it can
    // still be read.
    database.reset();
    if (error.MeansDamage()) {
      SetAside(error.what());
    } else {
      LeaveAlone(error.what());
    }
    return {};
  }
}

bool PreferenceFile::Save(const PreferenceStore::Entries& entries, const PreferenceStore::Keys& changed) {
  if (isOffLimits) return false;
  try {
    if (!database) Open();
    // Runs once per connection, as `Open` clears the flag, and before BEGIN, because the journal
    // mode cannot change inside a transaction. If it throws, the flag stays false.
    if (!isReadyForWriting) PrepareForWriting(database.get());
    isReadyForWriting = true;
    // Takes the write lock up front, so a lock held elsewhere shows here, before any entry is
    // written.
    Execute(database.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : changed) WriteEntry(database.get(), key, entries);
    Execute(database.get(), "COMMIT");
    // Ends the spell of trouble, so that a later one is logged again.
    isFailingToWrite = false;
  } catch (const DatabaseError& error) {
    if (!isFailingToWrite) {
      Log::Error("Cannot write the save {} ({}). Progress will be saved once that is possible.", path,
                 error.what());
    }
    isFailingToWrite = true;
    // Closing rolls back, and only a new connection notices that a read-only file has become writable.
    database.reset();
  }
  return !isFailingToWrite;
}

void PreferenceFile::Open() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // SQLite usually gives a handle even when opening fails. Taking it over first means that it gets
  // closed.
  database.reset(opened);
  isReadyForWriting = false;
  if (result != SQLITE_OK) throw DatabaseError(opened);
}

void PreferenceFile::SetAside(std::string_view reason) {
  std::string aside = path + ".damaged";
  // Earlier damaged saves are kept: the names tried are .damaged, .damaged2, .damaged3 and so on.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  // A save that cannot be moved must not be overwritten, so it is barred from writing instead.
  if (error) return LeaveAlone(reason);
  // The log moves under the matching name, so it stays with its database and the fresh one does
  // not meet it. Either file may be absent, so errors are ignored.
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path + suffix, aside + suffix, error);
  Log::Error("The save {} is damaged ({}). It is kept as {}, and a fresh game starts.", path, reason, aside);
}

void PreferenceFile::LeaveAlone(std::string_view reason) {
  isOffLimits = true;
  Log::Error("Cannot read the save {} ({}). It is left as it is, and this game will not be saved.", path,
             reason);
}

}  // namespace engine

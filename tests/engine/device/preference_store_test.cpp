/*
 * Checks that saved preferences survive what can happen to a file on disk: restarts, foreign
 * values, damage, another program's lock, a missing folder and a killed process. The tests write
 * through one PreferenceStore and read through a fresh one, so the answer comes from the file and
 * not from memory. A second, raw SQLite connection plays the other program. Logged messages are
 * collected throughout, because a lasting problem must be reported once and not at each attempt.
 */
#include "engine/device/preference_store.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavedState : public testing::Test {
 protected:
  SavedState() {
    std::filesystem::create_directories(folder);
    // The listener holds `this`, so the destructor has to take it away again.
    Log::SetListener(
        [this](LogLevel, std::string_view message, std::string_view) { errors.emplace_back(message); });
  }
  ~SavedState() override {
    // The raw connection is closed before its file is deleted.
    sqlite3_close(other);
    Log::SetListener({});
    std::filesystem::remove_all(folder);
  }

  void AsAnotherProgram(const char* sql) {
    // The connection opens on first use and stays open, so a transaction begun in one call holds
    // its lock until a later call ends it.
    if (!other) sqlite3_open(path.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
  }
  // Gives -1 when the key is missing, which no test here saves as a level.
  int Saved(std::string_view key) const { return PreferenceStore(path).GetInt(key, -1); }

  // The process id keeps test programs that run at the same time apart. `path` is built from this
  // member and must stay below it.
  const std::string folder = fmt::format("{}plainsight-save-{}", testing::TempDir(), getpid());
  const std::string path = folder + "/preferences.db";
  std::vector<std::string> errors;
  sqlite3* other = nullptr;
};

TEST_F(SavedState, ValuesAndDeletionsOutliveTheStore) {
  {
    PreferenceStore store(path);
    store.SetInt("Old", 1);
    store.Flush();
    // The deletion follows a flush, so "Old" has to be removed from the file and not just from
    // pending changes.
    store.DeleteAll();
    store.SetInt("Level", -7);
    store.SetFloat("Progress", 2);
    store.SetString("Name", "12");
    store.SetInt("Gone", 1);
    store.Flush();
    // Nothing flushes this deletion; the store has to write it as it goes out of scope.
    store.DeleteKey("Gone");
  }
  const PreferenceStore store(path);
  EXPECT_THAT(store.All(),
              ElementsAre(testing::Key("Level"), testing::Key("Name"), testing::Key("Progress")));
  EXPECT_EQ(store.GetInt("Level"), -7);
  EXPECT_EQ(store.GetFloat("Progress"), 2);
  EXPECT_EQ(store.GetString("Name"), "12");
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SavedState, AWrongTypeOrAnUnusableNumberReadsAsTheDefault) {
  PreferenceStore(path).SetInt("Whole", 3);
  AsAnotherProgram(
      "INSERT INTO preferences VALUES ('Text', '5'), ('Huge', 4294967297), ('Endless', 9e999), ('Vast', "
      "1e300),"
      "('Blob', x'01'), ('Null', NULL)");
  const PreferenceStore store(path);
  for (const char* key : {"Text", "Huge", "Endless", "Vast", "Blob", "Null", "Missing"}) {
    EXPECT_EQ(store.GetInt(key, 9), 9) << key;
    EXPECT_EQ(store.GetFloat(key, 9), 9) << key;
  }
  EXPECT_EQ(store.GetString("Whole", "none"), "none");
}

TEST_F(SavedState, EveryDamagedSaveIsKeptAsideAndAFreshGameIsSaved) {
  for (const char* junk : {"the first ruined save", "the second ruined save"}) {
    std::ofstream(path) << junk;
    PreferenceStore(path).SetInt("Level", 1);
    EXPECT_EQ(Saved("Level"), 1);
  }
  // The third damage is a real database cut in half, which still begins like a proper one.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  EXPECT_EQ(Saved("Level"), -1);

  EXPECT_EQ(ReadFile(path + ".damaged"), "the first ruined save");
  EXPECT_EQ(ReadFile(path + ".damaged2"), "the second ruined save");
  EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged"), HasSubstr("damaged2"), HasSubstr("damaged3")));
}

TEST_F(SavedState, ChangesWaitOutAnotherCopysLockWithOneError) {
  PreferenceStore(path).SetInt("Level", 1);
  // This takes SQLite's write lock but still lets others read, so the store can load the level
  // while its own save has to wait.
  AsAnotherProgram("BEGIN IMMEDIATE");
  PreferenceStore store(path);
  store.SetInt("Level", store.GetInt("Level") + 1);
  // A hundred failed attempts may log only one error, and the change must stay pending for the
  // flush after the commit.
  for (int frame = 0; frame < 100; ++frame) store.Flush();
  EXPECT_EQ(Saved("Level"), 1);

  AsAnotherProgram("COMMIT");
  store.Flush();
  EXPECT_EQ(Saved("Level"), 2);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("locked")));
}

TEST_F(SavedState, ChangesAreWrittenOnceTheFolderIsBack) {
  // This works only because the folder is still empty; `remove` does not delete a folder with
  // files in it.
  std::filesystem::remove(folder);
  PreferenceStore store(path);
  store.SetInt("Level", 4);
  store.Flush();
  store.Flush();
  std::filesystem::create_directory(folder);
  store.Flush();
  EXPECT_EQ(Saved("Level"), 4);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot write")));
}

/// Saves one rising number under many keys, for ever, and tells `pipe` when the first save is done.
[[noreturn]] void KeepSaving(const std::string& path, int pipe) {
  PreferenceStore store(path);
  for (int count = 1;; ++count) {
    // All 50 keys get the same number in one flush, so a save that was only partly written would
    // show as a mixture.
    for (int key = 0; key < 50; ++key) store.SetInt(std::to_string(key), count);
    store.Flush();
    if (count == 1) close(pipe);
  }
}

TEST_F(SavedState, AProcessKilledWhileWritingLeavesAWholeSave) {
  for (int round = 0; round < 8; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child never comes back from this call, so it cannot run on into the parent's checks.
    if (writer == 0) KeepSaving(path, ends[1]);
    // The parent must close its own copy of the writing end. Otherwise the read below would wait
    // for ever, as it returns 0 only once no writing end is open.
    close(ends[1]);
    char unused;
    EXPECT_EQ(read(ends[0], &unused, 1), 0);
    close(ends[0]);
    // The delay grows from 0 to 11.9 ms, so the kills strike at different moments of a save.
    usleep(round * 1700);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that no lock or late write of its own meets the
    // store opened next.
    waitpid(writer, nullptr, 0);

    const PreferenceStore store(path);
    ASSERT_EQ(store.All().size(), 50u);
    for (const auto& [key, value] : store.All()) ASSERT_EQ(store.GetInt(key), store.GetInt("0"));
  }
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace engine

/*
 * Checks the saved cash, settings and progress, first through the preferences the base fixture
 * supplies and then through a real file. Cash changes are announced through OnCashChanged, and the
 * tests record what listeners get and what is on disk at that moment.
 */
#include <climits>
#include <filesystem>

#include <unistd.h>

#include "game/core/player_prefs_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SavedProgress = EngineTest;
using Saved = PlayerPrefsController;

TEST_F(SavedProgress, CreditsAreExactNeverOverflowAndAreAnnounced) {
  std::vector<int> announced;
  CashManager::OnCashChanged.Add(engine::ThisRun(), [&](int cash) { announced.push_back(cash); });
  // Too large for a float to hold exactly, so adding in float would lose the last digits. The
  // credit of 12.5 adds 12, and 3e9 exceeds an int, so the balance stops at INT_MAX.
  CashManager::SetCash(100'000'001);
  CashManager::Credit(12.5f);
  CashManager::Credit(3e9f);
  CashManager::Credit(1);
  EXPECT_THAT(announced, testing::ElementsAre(100'000'001, 100'000'013, INT_MAX, INT_MAX));
}

TEST_F(SavedProgress, KeysKeepTheSpellingOfExistingSavesAndDeletingRestoresDefaults) {
  Saved::SetIsMetaBasesComplete();
  // This call stores 1 under its key, as the loop below expects.
  Saved::isGameRated();
  Saved::SetWeaponUnlocked(12);
  Saved::SetScannerUnlocked(-1);
  Saved::SetMusicVolume(1);
  Saved::SetSfxVolume(1);
  Saved::SetMusicVolumeLastBase(1);
  Saved::SetThievesFound(1);
  for (const char* key : {"IsMetaBsesComplete", "IsGameRated", "WeaponUnlocked12", "ScannerUnlocked-1",
                          "MusicVolume", "SfxVolume", "MusicVolumeLastBase", "ThievesFound"}) {
    EXPECT_EQ(prefs.GetInt(key), 1) << key;
  }
  Saved::DeleteKey("SfxVolume");
  EXPECT_FALSE(Saved::HasKey("SfxVolume"));
  EXPECT_TRUE(Saved::HasKey("MusicVolume"));
  Saved::DeleteAll();
  // The sum of the three volumes' defaults.
  EXPECT_EQ(Saved::GetMusicVolume() + Saved::GetSfxVolume() + Saved::GetMusicVolumeLastBase(), 300);
  EXPECT_EQ(Saved::GetThievesFound(), 0);
}

/// The game on a save in a file, as it is played.
class SavedOnDisk : public EngineTest {
 protected:
  SavedOnDisk() {
    std::filesystem::create_directories(folder);
    platform.preferences = &save;
    Launch();
  }
  // The application goes first, as it uses the store and the folder.
  ~SavedOnDisk() override {
    app.reset();
    std::filesystem::remove_all(folder);
  }

  // Opens a second store on the same file, so it sees only what was really written; -1 means the
  // key is missing.
  int OnDisk(std::string_view key) const { return engine::PreferenceStore(path).GetInt(key, -1); }

  // The process number keeps test runs side by side apart. The order of these members matters,
  // since each is built from the one before.
  const std::string folder = fmt::format("{}plainsight-cash-{}", testing::TempDir(), getpid());
  const std::string path = folder + "/preferences.db";
  engine::PreferenceStore save{path};
};

TEST_F(SavedOnDisk, ABalanceIsOnDiskBeforeItIsAnnouncedEvenWhenItIsUnchanged) {
  std::vector<int> saved;
  CashManager::OnCashChanged.Add(engine::ThisRun(), [&](int) { saved.push_back(OnDisk("Cash")); });
  CashManager::SetCash(40);
  CashManager::SetCash(40);
  CashManager::Credit(2);
  // The repeated 40 shows that setting an unchanged balance is still announced.
  EXPECT_THAT(saved, testing::ElementsAre(40, 40, 42));
}

}  // namespace
}  // namespace game

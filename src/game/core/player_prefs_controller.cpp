/*
 * Reads and writes the game's saved values as integers in the preference store, one key for each.
 * Fixed keys go through SavedInt, which pairs a key with the value to use when nothing is saved;
 * weapon and scanner unlocks build their keys from an index. Cash has its own path: a credit is
 * limited to the range of int, then saved, flushed and announced through OnCashChanged. The other
 * setters only store their value, without a flush or an event.
 */
#include "game/core/player_prefs_controller.h"

#include <algorithm>
#include <limits>

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"

namespace game {
namespace {

using engine::Prefs;

struct SavedInt {
  std::string_view key;
  int fallback = 0;

  int Get() const { return Prefs().GetInt(key, fallback); }
  void Set(int value) const { Prefs().SetInt(key, value); }
};

// These spellings are the save format.
constexpr SavedInt kCash{"Cash"};
constexpr SavedInt kCurrentLevel{"CurrentLevel"};
// Falls back to 1, so a new install counts as a first launch until 0 is saved.
constexpr SavedInt kIsFirstLaunch{"IsFirstLaunch", 1};
// The key differs from the constant's name. Bringing the two in line would make existing saves
// read as not complete.
constexpr SavedInt kIsMetaBasesComplete{"IsMetaBsesComplete"};
constexpr SavedInt kIsGameRated{"IsGameRated"};
constexpr SavedInt kThievesFound{"ThievesFound"};
constexpr SavedInt kSelectedWeapon{"SelectedWeapon"};
constexpr SavedInt kSelectedScanner{"SelectedScanner"};
constexpr SavedInt kMusicEnabled{"MusicEnabled", 1};
constexpr SavedInt kSoundEnabled{"SoundEnabled", 1};
constexpr SavedInt kVibrationEnabled{"VibrationEnabled", 1};
constexpr SavedInt kMusicVolume{"MusicVolume", 100};
constexpr SavedInt kSfxVolume{"SfxVolume", 100};
constexpr SavedInt kMusicVolumeLastBase{"MusicVolumeLastBase", 100};

// Index 3 gives "WeaponUnlocked3". The numbers are part of the saved data, so renumbering weapons
// would hand players the wrong ones.
std::string WeaponKey(int index) { return "WeaponUnlocked" + std::to_string(index); }
std::string ScannerKey(int index) { return "ScannerUnlocked" + std::to_string(index); }

}  // namespace

int CashManager::Cash() { return kCash.Get(); }

void CashManager::SetCash(int value) {
  kCash.Set(value);
  Prefs().Flush();
  // Raised last, so a listener that calls Cash() already gets the new balance.
  OnCashChanged.Raise(value);
}

CashManager::Gain CashManager::Credit(double amount) {
  // Worked out before SetCash() because it needs the old balance. Listeners have run by the time
  // the gain is returned.
  const Gain gain = Plus(Cash(), amount);
  SetCash(gain.Balance());
  return gain;
}

CashManager::Gain CashManager::Plus(int balance, double amount) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in double, so it cannot overflow int before it is clamped: 2147483000 plus
  // 1000 ends at 2147483647. A negative amount is allowed and is held at the lower limit in the
  // same way.
  return {balance, std::clamp<double>(balance + amount, Limits::min(), Limits::max())};
}

int PlayerPrefsController::GetCurrentLevel() { return kCurrentLevel.Get(); }
void PlayerPrefsController::SetCurrentLevel(int value) { kCurrentLevel.Set(value); }
int PlayerPrefsController::GetIsFirstLaunch() { return kIsFirstLaunch.Get(); }
void PlayerPrefsController::SetIsFirstLaunch(int value) { kIsFirstLaunch.Set(value); }
int PlayerPrefsController::GetIsMetaBasesComplete() { return kIsMetaBasesComplete.Get(); }
// The flag can only be switched on through this class; deleting its key is the way back.
void PlayerPrefsController::SetIsMetaBasesComplete() { kIsMetaBasesComplete.Set(1); }
int PlayerPrefsController::GetIsGameRated() { return kIsGameRated.Get(); }
void PlayerPrefsController::isGameRated() { kIsGameRated.Set(1); }
int PlayerPrefsController::GetThievesFound() { return kThievesFound.Get(); }
void PlayerPrefsController::SetThievesFound(int value) { kThievesFound.Set(value); }

int PlayerPrefsController::GetSelectedWeapon() { return kSelectedWeapon.Get(); }
void PlayerPrefsController::SetSelectedWeapon(int value) { kSelectedWeapon.Set(value); }
int PlayerPrefsController::GetSelectedScanner() { return kSelectedScanner.Get(); }
void PlayerPrefsController::SetSelectedScanner(int value) { kSelectedScanner.Set(value); }
int PlayerPrefsController::GetWeaponUnlocked(int index) { return Prefs().GetInt(WeaponKey(index)); }
void PlayerPrefsController::SetWeaponUnlocked(int index) { Prefs().SetInt(WeaponKey(index), 1); }
int PlayerPrefsController::GetScannerUnlocked(int index) { return Prefs().GetInt(ScannerKey(index)); }
void PlayerPrefsController::SetScannerUnlocked(int index) { Prefs().SetInt(ScannerKey(index), 1); }

int PlayerPrefsController::GetMusicEnabled() { return kMusicEnabled.Get(); }
void PlayerPrefsController::SetMusicEnabled(int value) { kMusicEnabled.Set(value); }
int PlayerPrefsController::GetSoundEnabled() { return kSoundEnabled.Get(); }
void PlayerPrefsController::SetSoundEnabled(int value) { kSoundEnabled.Set(value); }
int PlayerPrefsController::GetVibrationEnabled() { return kVibrationEnabled.Get(); }
void PlayerPrefsController::SetVibrationEnabled(int value) { kVibrationEnabled.Set(value); }

int PlayerPrefsController::GetMusicVolume() { return kMusicVolume.Get(); }
void PlayerPrefsController::SetMusicVolume(int value) { kMusicVolume.Set(value); }
int PlayerPrefsController::GetSfxVolume() { return kSfxVolume.Get(); }
void PlayerPrefsController::SetSfxVolume(int value) { kSfxVolume.Set(value); }
int PlayerPrefsController::GetMusicVolumeLastBase() { return kMusicVolumeLastBase.Get(); }
void PlayerPrefsController::SetMusicVolumeLastBase(int value) { kMusicVolumeLastBase.Set(value); }

bool PlayerPrefsController::HasKey(std::string_view key) { return Prefs().HasKey(key); }

// Takes the stored spelling, not the name of a getter. Once "MusicVolume" is deleted,
// GetMusicVolume() returns its fallback of 100.
void PlayerPrefsController::DeleteKey(std::string_view key) {
  Prefs().DeleteKey(key);
  Prefs().Flush();
}

// Every fallback applies again afterwards: cash reads 0, the level index 0 and the first-launch
// flag 1, so the intro plays at the next scene load.
void PlayerPrefsController::DeleteAll() {
  Prefs().DeleteAll();
  Prefs().Flush();
}

}  // namespace game
